#pragma once
// The edit menu that a right click (or the menu key) opens in a box where
// text is written, in Spanish: "&Deshacer", "Cor&tar", "&Copiar",
// "&Pegar", "&Eliminar" and "Seleccionar &todo".

#include <QPoint>

#include <functional>

class QLineEdit;
class QMenu;
class QWidget;

namespace kv {

enum class EditEntry { Undo, Cut, Copy, Paste, Delete, SelectAll };

// What the box can do now.
struct EditMenuState {
    bool locked = false; // offers only "Copiar" and "Seleccionar todo"
    bool canUndo = false;
    bool hasSelection = false;
    bool hasText = false;
};

// Opens the menu of `box` at `globalPos` and returns at once: the chosen
// entry reaches `act` once the menu has closed. An entry that cannot act
// now (nothing to take back, nothing selected, an empty clipboard, an empty
// box) is shown greyed out.
QMenu* OpenEditMenu(QWidget* box, QPoint globalPos, const EditMenuState& state,
                    std::function<void(EditEntry)> act);

// Presses the key that does what `entry` does (Ctrl+Z, Ctrl+X, Ctrl+C,
// Ctrl+V, Delete; Ctrl+A), with the character it types, on `keys`: the
// entry then goes the key's way through the window's key handlers.
void PressEditKey(QWidget* keys, EditEntry entry);

// Gives a toolkit line (the input box's) the same edit menu, and Ctrl+Y
// and Ctrl+Shift+Z to bring back what Ctrl+Z took.
void GiveEditMenu(QLineEdit* line);

} // namespace kv
