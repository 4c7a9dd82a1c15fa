#include "common/editmenu.h"

#include "common/control.h"
#include "common/edittracker.h"
#include "common/keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace kv {

namespace {

enum class Entrada { Undo, Cut, Copy, Paste, Delete, SelectAll };

// Presses the key of an entry that goes as its key does.
void PressEditKey(QWidget* keys, Entrada entrada)
{
    const Qt::Key key = entrada == Entrada::Undo ? Qt::Key_Z : entrada == Entrada::Cut ? Qt::Key_X : Qt::Key_Delete;
    const Qt::KeyboardModifiers mods = key == Qt::Key_Delete ? Qt::NoModifier : Qt::ControlModifier;
    const QString text = mods ? QString(QChar(char16_t(key - Qt::Key_A + 1))) : QString();
    QPointer<QWidget> alive(keys);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(keys, &press);
    if (alive) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(keys, &release);
    }
}

} // namespace

QMenu* OpenEditMenu(QWidget* keys, QPoint globalPos, const EditMenuState& state, EditMenuActions actions)
{
    auto* menu = new QMenu(keys);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool clipboard = !state.locked && !PastedText(PasteSource::Clipboard).isEmpty();
    struct Fila {
        Entrada entrada;
        const char* caption;
        bool enabled;
        bool separatorBefore;
    };
    const Fila filas[] = {
        {Entrada::Undo, "&Deshacer", state.canUndo, false},
        {Entrada::Cut, "Cor&tar", state.hasSelection, true},
        {Entrada::Copy, "&Copiar", state.hasSelection, false},
        {Entrada::Paste, "&Pegar", clipboard, false},
        {Entrada::Delete, "&Eliminar", state.hasSelection, false},
        {Entrada::SelectAll, "&Seleccionar todo", state.hasText, true},
    };
    for (const Fila& f : filas) {
        if (state.locked && f.entrada != Entrada::Copy && f.entrada != Entrada::SelectAll)
            continue;
        if (f.separatorBefore && !menu->isEmpty())
            menu->addSeparator();
        QAction* a = menu->addAction(QString::fromUtf8(f.caption));
        a->setEnabled(f.enabled);
        // The menu is gone by the time the entry acts: the box has its
        // focus and its keys back. A queued call dies with the box.
        QObject::connect(
            a, &QAction::triggered, keys,
            [keys, actions, entrada = f.entrada] {
                if (const Control* c = Control::Of(keys); c && !c->AcceptsEvents())
                    return;
                switch (entrada) {
                case Entrada::Copy: actions.copy(); break;
                case Entrada::Paste: actions.paste(); break;
                case Entrada::SelectAll: actions.selectAll(); break;
                case Entrada::Undo:
                case Entrada::Cut:
                case Entrada::Delete: PressEditKey(keys, entrada); break;
                }
            },
            Qt::QueuedConnection);
    }
    menu->popup(globalPos);
    return menu;
}

namespace {
// Below the caret of `w`, in its own coordinates.
QPoint BelowCaret(QWidget* w)
{
    const QRect caret = w->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return caret.isValid() ? caret.bottomLeft() : w->rect().center();
}
} // namespace

void RequestKeyboardMenu(QWidget* w)
{
    const QPoint at = BelowCaret(w);
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &menu);
}

QPoint EditMenuPoint(QWidget* editor, const QContextMenuEvent& request)
{
    return request.reason() == QContextMenuEvent::Mouse ? request.globalPos()
                                                        : editor->mapToGlobal(BelowCaret(editor));
}

namespace {

// The input box's line, edited as every box is: the edit menu, Ctrl+Z and
// Ctrl+Y over a history of the pupil's edits (a paste taken back whole,
// whatever the line cleaned of it), Shift+F10, and no free Alt+letter.
class LineEditMenu final : public QObject {
public:
    explicit LineEditMenu(QLineEdit* line) : QObject(line), line_(line), edits_(new EditTracker(line))
    {
        line->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (obj != line_)
            return false;
        switch (ev->type()) {
        case QEvent::ContextMenu: {
            const QPoint at = EditMenuPoint(line_, *static_cast<QContextMenuEvent*>(ev));
            const EditMenuState state{line_->isReadOnly(), edits_->CanUndo(), line_->hasSelectedText(),
                                      !line_->text().isEmpty()};
            QLineEdit* line = line_;
            OpenEditMenu(line, at, state,
                         {[line] { line->copy(); }, [this] { paste(PasteSource::Clipboard); },
                          [line] { line->selectAll(); }});
            return true;
        }
        case QEvent::ShortcutOverride: {
            // These keys come to the filter as keys rather than as the
            // line's own shortcuts.
            auto* ke = static_cast<QKeyEvent*>(ev);
            if (!IsUndoKey(*ke) && !IsRedoKey(*ke) && !PasteKeyOf(*ke))
                return false;
            ke->accept();
            return true;
        }
        case QEvent::KeyPress:
            return keyPress(*static_cast<QKeyEvent*>(ev));
        default:
            return false;
        }
    }

private:
    bool keyPress(const QKeyEvent& e)
    {
        if (IsRedoKey(e)) {
            if (!line_->isReadOnly())
                edits_->Redo();
            return true;
        }
        if (IsUndoKey(e)) {
            if (!line_->isReadOnly())
                edits_->Undo();
            return true;
        }
        if (const auto source = PasteKeyOf(e)) {
            paste(*source);
            return true;
        }
        if (IsMenuRequestKey(e)) {
            RequestKeyboardMenu(line_);
            return true;
        }
        if (IsAltCharacter(e))
            return true;
        edits_->KeyComing(e);
        return false;
    }

    // One edit, with the line's rule for what a paste lets in.
    void paste(PasteSource source)
    {
        if (line_->isReadOnly())
            return;
        const QString text = OneLinePasted(PastedText(source));
        if (!text.isEmpty())
            edits_->Edit(EditKind::Other, [&] { line_->insert(text); });
    }

    QLineEdit* line_;
    EditTracker* edits_;
};

} // namespace

void GiveEditMenu(QLineEdit* line)
{
    if (line)
        new LineEditMenu(line);
}

} // namespace kv
