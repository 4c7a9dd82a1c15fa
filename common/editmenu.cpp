#include "common/editmenu.h"

#include "common/keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace kv {

QMenu* OpenEditMenu(QWidget* box, QPoint globalPos, const EditMenuState& state, std::function<void(EditEntry)> act)
{
    auto* menu = new QMenu(box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool clipboard = !state.locked && !PastedText(PasteSource::Clipboard).isEmpty();
    struct Entrada {
        EditEntry entry;
        const char* caption;
        bool enabled;
        bool separatorBefore;
    };
    const Entrada entradas[] = {
        {EditEntry::Undo, "&Deshacer", state.canUndo, false},
        {EditEntry::Cut, "Cor&tar", state.hasSelection, true},
        {EditEntry::Copy, "&Copiar", state.hasSelection, false},
        {EditEntry::Paste, "&Pegar", clipboard, false},
        {EditEntry::Delete, "&Eliminar", state.hasSelection, false},
        {EditEntry::SelectAll, "Seleccionar &todo", state.hasText, true},
    };
    for (const Entrada& e : entradas) {
        if (state.locked && e.entry != EditEntry::Copy && e.entry != EditEntry::SelectAll)
            continue;
        if (e.separatorBefore && !menu->isEmpty())
            menu->addSeparator();
        QAction* a = menu->addAction(QString::fromUtf8(e.caption));
        a->setEnabled(e.enabled);
        // The menu is gone by the time the entry acts: the box has its
        // focus and its keys back.
        QObject::connect(a, &QAction::triggered, box, [act, entry = e.entry] { act(entry); }, Qt::QueuedConnection);
    }
    menu->popup(globalPos);
    return menu;
}

void PressEditKey(QWidget* keys, EditEntry entry)
{
    Qt::Key key = Qt::Key_Delete;
    Qt::KeyboardModifiers mods = Qt::ControlModifier;
    switch (entry) {
    case EditEntry::Undo: key = Qt::Key_Z; break;
    case EditEntry::Cut: key = Qt::Key_X; break;
    case EditEntry::Copy: key = Qt::Key_C; break;
    case EditEntry::Paste: key = Qt::Key_V; break;
    case EditEntry::SelectAll: key = Qt::Key_A; break;
    case EditEntry::Delete: mods = Qt::NoModifier; break;
    }
    const QString text = mods ? QString(QChar(char16_t(key - Qt::Key_A + 1))) : QString();
    QPointer<QWidget> alive(keys);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(keys, &press);
    if (alive) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(keys, &release);
    }
}

namespace {

// The input box's line: the edit menu, and the redo keys of every box.
class LineEditMenu final : public QObject {
public:
    explicit LineEditMenu(QLineEdit* line) : QObject(line), line_(line) { line->installEventFilter(this); }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (obj != line_)
            return false;
        if (ev->type() == QEvent::ContextMenu) {
            const EditMenuState state{line_->isReadOnly(), line_->isUndoAvailable(), line_->hasSelectedText(),
                                      !line_->text().isEmpty()};
            QPointer<QLineEdit> line(line_);
            OpenEditMenu(line_, static_cast<QContextMenuEvent*>(ev)->globalPos(), state, [line](EditEntry e) {
                if (!line)
                    return;
                switch (e) {
                case EditEntry::Undo: line->undo(); break;
                case EditEntry::Cut: line->cut(); break;
                case EditEntry::Copy: line->copy(); break;
                case EditEntry::Paste: line->paste(); break;
                case EditEntry::Delete: line->del(); break;
                case EditEntry::SelectAll: line->selectAll(); break;
                }
            });
            return true;
        }
        if (ev->type() == QEvent::KeyPress || ev->type() == QEvent::ShortcutOverride) {
            auto* ke = static_cast<QKeyEvent*>(ev);
            if (!IsRedoKey(*ke))
                return false;
            if (ev->type() == QEvent::KeyPress)
                line_->redo();
            ke->accept();
            return true;
        }
        return false;
    }

private:
    QLineEdit* line_;
};

} // namespace

void GiveEditMenu(QLineEdit* line)
{
    if (line)
        new LineEditMenu(line);
}

} // namespace kv
