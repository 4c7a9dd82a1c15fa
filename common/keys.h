#pragma once
// Key codes and character codes of Qt's key events, as the windows' key
// handlers know them (the codes themselves: common/core/keycodes.h).

#include "common/core/keycodes.h"

#include <QKeyEvent>

namespace kv {


// The key code of a Qt key event (0 for keys without one).
int KeyCodeOf(const QKeyEvent& e);
// The shift bits of a set of modifiers.
int ShiftStateOf(Qt::KeyboardModifiers m);
// The character code a key press delivers (0 when it delivers none):
// Windows-1252 for the characters of that code page, 13 for Enter, 8 for
// Backspace, control codes for Ctrl+letter.
int KeyAsciiOf(const QKeyEvent& e);

// The access key that "&" marks in a caption, in capitals ("&&" is a plain
// "&"); null when the caption has none.
QChar AccessKeyOf(const QString& caption);
// A caption as shown: the "&" markers dropped, "&&" shown as one "&".
QString CaptionText(const QString& caption);

// Character code <-> character through Windows-1252.
QChar CharOfAscii(int keyAscii);
int AsciiOfChar(QChar c);

} // namespace kv
