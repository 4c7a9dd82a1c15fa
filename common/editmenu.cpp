/*
 * Builds the Spanish edit menu of a text box and the helpers that place it: OpenEditMenu fills a
 * self-deleting QMenu from a row table filtered by the box's state, and each entry, once the menu
 * has closed, either presses a key on the box through PressEditKey or runs one of the given
 * actions. BelowCaret places a keyboard-asked menu under the caret, for RequestKeyboardMenu, which
 * sends the request, and for EditMenuPoint, which answers it.
 */
#include "common/editmenu.h"

#include "common/control.h"
#include "common/keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace kv {

namespace {

// The six rows of the menu; Undo, Cut and Delete act as keys, the other three through
// EditMenuActions.
enum class Entrada { Undo, Cut, Copy, Paste, Delete, SelectAll };

} // namespace

void PressEditKey(QWidget* keys, EditKey which)
{
    const Qt::Key key = which == EditKey::Undo ? Qt::Key_Z : which == EditKey::Cut ? Qt::Key_X : Qt::Key_Delete;
    const Qt::KeyboardModifiers mods = key == Qt::Key_Delete ? Qt::NoModifier : Qt::ControlModifier;
    // With Ctrl held, the text is the letter's control character: Key_Z − Key_A + 1 = 26 for
    // Ctrl+Z, 24 for Ctrl+X; Delete gets no text.
    const QString text = mods ? QString(QChar(char16_t(key - Qt::Key_A + 1))) : QString();
    // A handler of the press may destroy the box, so the release is sent only if it is still
    // there.
    QPointer<QWidget> alive(keys);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(keys, &press);
    if (alive) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(keys, &release);
    }
}

QMenu* OpenEditMenu(QWidget* keys, QPoint globalPos, const EditMenuState& state, EditMenuActions actions)
{
    auto* menu = new QMenu(keys);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The clipboard is read only for a box that is not locked; a locked one drops the Paste row
    // anyway.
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
                // When `keys` has a Control that now refuses events, the entry does nothing.
                if (const Control* c = Control::Of(keys); c && !c->AcceptsEvents())
                    return;
                switch (entrada) {
                case Entrada::Copy: actions.copy(); break;
                case Entrada::Paste: actions.paste(); break;
                case Entrada::SelectAll: actions.selectAll(); break;
                case Entrada::Undo: PressEditKey(keys, EditKey::Undo); break;
                case Entrada::Cut: PressEditKey(keys, EditKey::Cut); break;
                case Entrada::Delete: PressEditKey(keys, EditKey::Delete); break;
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
    // With no valid caret rectangle, the centre of the widget.
    return caret.isValid() ? caret.bottomLeft() : w->rect().center();
}
} // namespace

void RequestKeyboardMenu(QWidget* w)
{
    const QPoint at = BelowCaret(w);
    // The Keyboard reason makes EditMenuPoint place the menu below the caret rather than at the
    // mouse.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &menu);
}

QPoint EditMenuPoint(QWidget* editor, const QContextMenuEvent& request)
{
    return request.reason() == QContextMenuEvent::Mouse ? request.globalPos()
                                                        : editor->mapToGlobal(BelowCaret(editor));
}

} // namespace kv
