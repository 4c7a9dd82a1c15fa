#include "common/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

namespace kv {
namespace {

// How many spoken notices a window keeps: a reader that is still busy with
// the latest ones finds them there.
constexpr int kNoticesKept = 8;

// One sentence for assistive tools: a child of the window that paints
// nothing, takes no focus and lets the mouse through. It goes when its
// window hides, so that showing the window again repeats nothing.
class Notice final : public QWidget {
public:
    Notice(QWidget* window, const QString& sentence) : QWidget(window), sentence_(sentence)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        window->installEventFilter(this);
    }
    const QString& Sentence() const { return sentence_; }

protected:
    void paintEvent(QPaintEvent*) override {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == parent() && e->type() == QEvent::Hide) {
            // Hidden at once: a window shown again before the notice is
            // gone does not show it.
            hide();
            deleteLater();
        }
        return false;
    }

private:
    const QString sentence_;
};

// Assistive tools meet a notice as a notification named by its sentence
// (given here rather than as the widget's accessible name, which would tell
// them of a change of name before it shows).
class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Notice*>(widget())->Sentence() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* NoticeInterface(const QString& className, QObject* object)
{
    // A notice has no class name of its own: it is a plain widget to the
    // toolkit.
    if (className == QLatin1StringView("QWidget"))
        if (auto* notice = dynamic_cast<Notice*>(object))
            return new NoticeAccessible(notice);
    return nullptr;
}

} // namespace

void Announce(QWidget* near, const QString& sentence)
{
    if (!QAccessible::isActive() || !near || sentence.trimmed().isEmpty())
        return;
    // Installed once the application is there (it is, with a tool
    // listening): the toolkit asks the factories installed last first, and
    // the application installs the widgets' own factory when it starts.
    static const bool installed = [] {
        QAccessible::installFactory(&NoticeInterface);
        return true;
    }();
    Q_UNUSED(installed);

    QWidget* window = near->window();
    // The window's notices, oldest first (children keep the order they
    // were made in).
    QList<Notice*> older;
    for (QObject* child : window->children())
        if (auto* notice = dynamic_cast<Notice*>(child))
            older.append(notice);
    // Those of a hidden window were never heard: only the last sentence
    // waits for the window to show.
    const qsizetype kept = window->isVisible() ? kNoticesKept - 1 : 0;
    for (qsizetype i = 0; i + kept < older.size(); ++i)
        delete older.at(i);
    (new Notice(window, sentence))->show();
}

} // namespace kv
