#pragma once
// The input box's line, edited as every box of the windows is.

class QLineEdit;

namespace kv {

// Makes `line` the input box's line, offering the text it holds now:
// - text that is not typed (the paste keys, the edit menu's "Pegar", the
//   middle button, an input method's committed text, an assistive tool's
//   writing) comes in by one path, as one edit, with each line break as a
//   blank and no character that a key cannot type; the text offered keeps
//   to the same rule;
// - it takes no drops;
// - Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z go over a history of the pupil's edits
//   that starts at the text offered;
// - the same edit menu opens on a right click, the menu key and Shift+F10;
// - Alt with a letter types nothing.
void MakeInputLine(QLineEdit* line);

} // namespace kv
