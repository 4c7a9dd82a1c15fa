#pragma once
// The edit menu that a right click (or the menu key) opens in a box where
// text is written, in Spanish: "&Deshacer", "Cor&tar", "&Copiar",
// "&Pegar", "&Eliminar" and "&Seleccionar todo", each with a letter of its
// own.

#include <QPoint>

#include <functional>

class QContextMenuEvent;
class QMenu;
class QWidget;

namespace kv {

// What the box can do now.
struct EditMenuState {
    bool locked = false; // offers only "Copiar" and "Seleccionar todo"
    bool canUndo = false;
    bool hasSelection = false;
    bool hasText = false;
};

// What the entries that no key stands for do in the box.
struct EditMenuActions {
    std::function<void()> copy;
    std::function<void()> paste;
    std::function<void()> selectAll;
};

// Opens the menu of the box whose keys `keys` takes, at `globalPos`, and
// returns at once: the chosen entry acts once the menu has closed, unless
// the box or its window has gone. "Deshacer", "Cortar" and "Eliminar" press
// Ctrl+Z, Ctrl+X and Delete (with the character each types) on `keys`, so
// that they go the keys' way through the window's key handlers and a box
// that refuses a key refuses its entry; "Copiar", "Pegar" and "Seleccionar
// todo" run `actions`. An entry that cannot act now (nothing to take back,
// nothing selected, an empty clipboard, an empty box) is greyed out.
QMenu* OpenEditMenu(QWidget* keys, QPoint globalPos, const EditMenuState& state, EditMenuActions actions);

// The keys that the menu's "Deshacer", "Cortar" and "Eliminar" press.
enum class EditKey { Undo, Cut, Delete };
// Presses `key` on `keys`, with the character it types (Ctrl+Z, Ctrl+X,
// Delete), as the keyboard does: through the window's key handlers.
void PressEditKey(QWidget* keys, EditKey key);

// Asks `w` for its menu as the menu key does, at its caret: Shift+F10.
void RequestKeyboardMenu(QWidget* w);
// Where the edit menu of `editor` opens for `request`: at the mouse, or,
// asked from the keyboard, below the caret.
QPoint EditMenuPoint(QWidget* editor, const QContextMenuEvent& request);

} // namespace kv
