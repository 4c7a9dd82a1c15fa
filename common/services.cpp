#include "common/services.h"

#include "common/form.h"
#include "common/program.h"
#include "common/sound.h"

#include <QApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace kv {
namespace {

class SystemClock final : public Clock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

// Message and input boxes belong to no window: a window unloaded (and
// deleted) while a box is open must not take the box with it. They are
// placed over the window they were opened from, show their texts as plain
// text whatever they hold, and are modal to the whole program.
// The width a box needs for its whole title on the title bar: the title in
// the bold face title bars use, and room for the window's icon, its close
// button and the bar's margins. A narrower box shortens its title with "…".
int TitleBarWidth(const QString& title)
{
    constexpr int IconButtonsAndMargins = 96; // pixels
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + IconButtonsAndMargins;
}

void PlaceOver(QDialog& box, QWidget* over)
{
    box.setWindowModality(Qt::ApplicationModal);
    if (!over || !over->isVisible())
        return;
    box.adjustSize();
    const QRect area = over->frameGeometry();
    box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
}

// A box sizes itself when it is shown, from its texts and buttons alone (a
// message box fixes that size): then it grows to its title's width, on
// both sides, keeping its centre.
template <class Box> class Titled final : public Box {
protected:
    void showEvent(QShowEvent* e) override
    {
        Box::showEvent(e);
        const int need = TitleBarWidth(this->windowTitle());
        const int width = this->width();
        if (width >= need)
            return;
        if (this->minimumWidth() == this->maximumWidth())
            this->setFixedWidth(need);
        else
            this->resize(need, this->height());
        this->move(this->x() - (need - width) / 2, this->y());
    }
};

// Line breaks as the designs write them (CR LF) become plain line feeds.
QString PlainLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

class QtDialogs final : public Dialogs {
public:
    int MsgBox(QWidget* over, const QString& prompt, int buttons, const QString& title) override
    {
        Titled<QMessageBox> box;
        box.setWindowTitle(title);
        box.setTextFormat(Qt::PlainText);
        box.setText(PlainLines(prompt));
        switch (buttons & 0x70) {
        case mb::Critical: box.setIcon(QMessageBox::Critical); break;
        case mb::Question: box.setIcon(QMessageBox::Question); break;
        case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case mb::Information: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        struct B { QMessageBox::StandardButton qt; int vb; const char* text; };
        std::vector<B> set;
        switch (buttons & 0x0F) {
        case mb::OKCancel: set = {{QMessageBox::Ok, mb::OK, "Aceptar"}, {QMessageBox::Cancel, mb::Cancel, "Cancelar"}}; break;
        case mb::AbortRetryIgnore: set = {{QMessageBox::Abort, mb::Abort, "&Anular"}, {QMessageBox::Retry, mb::Retry, "&Reintentar"}, {QMessageBox::Ignore, mb::Ignore, "&Omitir"}}; break;
        case mb::YesNoCancel: set = {{QMessageBox::Yes, mb::Yes, "&Sí"}, {QMessageBox::No, mb::No, "&No"}, {QMessageBox::Cancel, mb::Cancel, "Cancelar"}}; break;
        case mb::YesNo: set = {{QMessageBox::Yes, mb::Yes, "&Sí"}, {QMessageBox::No, mb::No, "&No"}}; break;
        case mb::RetryCancel: set = {{QMessageBox::Retry, mb::Retry, "&Reintentar"}, {QMessageBox::Cancel, mb::Cancel, "Cancelar"}}; break;
        default: set = {{QMessageBox::Ok, mb::OK, "Aceptar"}}; break;
        }
        const int def = (buttons & mb::DefaultButton3) ? 2 : (buttons & mb::DefaultButton2) ? 1 : 0;
        for (std::size_t i = 0; i < set.size(); ++i) {
            QPushButton* b = box.addButton(set[i].qt);
            b->setText(QString::fromUtf8(set[i].text));
            if (int(i) == def)
                box.setDefaultButton(b);
        }
        PlaceOver(box, over);
        const int pressed = box.exec();
        for (const B& b : set)
            if (b.qt == pressed)
                return b.vb;
        // Closed without a button: the cancel button, or the only one.
        return set.size() == 1 ? set[0].vb : mb::Cancel;
    }

    QString InputBox(QWidget* over, const QString& prompt, const QString& title,
                     const QString& defaultText) override
    {
        Titled<QInputDialog> dlg;
        dlg.setWindowTitle(title);
        // The prompt's label gives its "&" a meaning of its own: "&&"
        // shows each one.
        QString label = PlainLines(prompt);
        dlg.setLabelText(label.replace(u'&', QStringLiteral("&&")));
        dlg.setTextValue(defaultText);
        dlg.setOkButtonText(QStringLiteral("Aceptar"));
        dlg.setCancelButtonText(QStringLiteral("Cancelar"));
        for (QLabel* l : dlg.findChildren<QLabel*>())
            l->setTextFormat(Qt::PlainText);
        PlaceOver(dlg, over);
        return dlg.exec() == QDialog::Accepted ? dlg.textValue() : QString();
    }

    void Beep() override { PlayBeepTone(); }
};

void RunModalLoop(Form& form)
{
    QEventLoop loop;
    QObject::connect(&form, &Form::Closed, &loop, &QEventLoop::quit);
    if (form.IsLoaded() && form.Visible())
        loop.exec();
}

std::unique_ptr<Clock>& clockSlot()
{
    static std::unique_ptr<Clock> c = std::make_unique<SystemClock>();
    return c;
}
std::unique_ptr<Dialogs>& dialogsSlot()
{
    static std::unique_ptr<Dialogs> d = std::make_unique<QtDialogs>();
    return d;
}
std::unique_ptr<RandomSource>& randomSlot()
{
    static std::unique_ptr<RandomSource> r = std::make_unique<SystemRandom>();
    return r;
}
ModalRunner& runnerSlot()
{
    static ModalRunner r = RunModalLoop;
    return r;
}

} // namespace

Clock& CurrentClock() { return *clockSlot(); }
Dialogs& dialogs() { return *dialogsSlot(); }
RandomSource& CurrentRandom() { return *randomSlot(); }
void SetClock(std::unique_ptr<Clock> c) { clockSlot() = c ? std::move(c) : std::make_unique<SystemClock>(); }
void SetDialogs(std::unique_ptr<Dialogs> d) { dialogsSlot() = d ? std::move(d) : std::make_unique<QtDialogs>(); }
void SetRandom(std::unique_ptr<RandomSource> r) { randomSlot() = r ? std::move(r) : std::make_unique<SystemRandom>(); }
void SetModalRunner(ModalRunner runner) { runnerSlot() = runner ? std::move(runner) : ModalRunner(RunModalLoop); }
const ModalRunner& modalRunner() { return runnerSlot(); }

QDateTime Now() { return CurrentClock().Now(); }
QTime Time() { return CurrentClock().Now().time(); }
double TimerSeconds() { return Time().msecsSinceStartOfDay() / 1000.0; }
void Randomize(double seed) { CurrentRandom().Randomize(seed); }
double Rnd() { return CurrentRandom().Rnd(); }

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    BoxScope box;
    return dialogs().MsgBox(QApplication::activeWindow(), prompt, buttons,
                            title.isEmpty() ? Program::CurrentTitle() : title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    BoxScope box;
    return dialogs().InputBox(QApplication::activeWindow(), prompt,
                              title.isEmpty() ? Program::CurrentTitle() : title, defaultText);
}

void Beep() { dialogs().Beep(); }

} // namespace kv
