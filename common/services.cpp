#include "common/services.h"

#include "common/accessibleeditors.h"
#include "common/form.h"
#include "common/inputline.h"
#include "common/program.h"
#include "common/sound.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEventLoop>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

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
//
// A window manager shortens a title that its title bar cannot hold. A box is
// made as wide as a usual desktop's bar needs for its whole title: the title
// in a bold face of at least 10 points (the application's face), and the
// window's icon and three buttons, with the title centred on the bar, so
// that either side of it may take the room of all three buttons.
int TitleBarWidth(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setPointSizeF(std::max(bold.pointSizeF(), 10.0));
    bold.setBold(true);
    const QFontMetrics fm(bold);
    // The window manager draws the face at the display's own resolution and
    // hinting: up to a tenth wider than measured here.
    const int text = fm.horizontalAdvance(title) * 11 / 10;
    // Each side of the title: three buttons a line and a half wide, and a
    // margin of half a line.
    const int side = 3 * fm.height() * 3 / 2 + fm.height() / 2;
    return text + 2 * side;
}

// A box sizes itself from its texts and buttons when it is shown, and a
// message box fixes that size again whenever its layout changes, so a width
// set from outside does not last. The room the title needs lives in the
// box's own layout instead, as an empty item spanning it, and every sizing
// keeps it (never wider than the screen).
void KeepTitleWhole(QDialog& box)
{
    int need = TitleBarWidth(box.windowTitle());
    if (const QScreen* screen = box.screen())
        need = std::min(need, screen->availableGeometry().width() * 9 / 10);
    QLayout* layout = box.layout();
    if (!layout) {
        box.setMinimumWidth(need);
        return;
    }
    const QMargins margins = layout->contentsMargins();
    auto* room = new QSpacerItem(std::max(0, need - margins.left() - margins.right()), 0,
                                 QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(room, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    else if (auto* line = qobject_cast<QBoxLayout*>(layout))
        line->addItem(room);
    else {
        delete room;
        box.setMinimumWidth(need);
    }
}

void PlaceOver(QDialog& box, QWidget* over)
{
    KeepTitleWhole(box);
    box.setWindowModality(Qt::ApplicationModal);
    if (!over || !over->isVisible())
        return;
    box.adjustSize();
    const QRect area = over->frameGeometry();
    box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
}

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
        QMessageBox box;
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
        // Before the line is made, so that assistive tools meet it through
        // its tracker.
        ServeEditorsToAssistiveTools();
        QInputDialog dlg;
        dlg.setInputMode(QInputDialog::TextInput);
        dlg.setWindowTitle(title);
        // The prompt's label gives its "&" a meaning of its own: "&&"
        // shows each one.
        QString label = PlainLines(prompt);
        dlg.setLabelText(label.replace(u'&', QStringLiteral("&&")));
        dlg.setTextValue(defaultText);
        MakeInputLine(dlg.findChild<QLineEdit*>());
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
