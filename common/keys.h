#pragma once
// Key codes as the windows' key handlers know them: letters 65-90, digits
// 48-57, keypad digits 96-105, F1-F12 112-123, Enter 13 and so on, and the
// shift state as bits (1 Shift, 2 Ctrl, 4 Alt).

#include <QKeyEvent>

namespace kv {

namespace keys {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18,
              Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
              Key0 = 48, Key9 = 57, A = 65, Z = 90, Numpad0 = 96, Numpad9 = 105,
              Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111,
              F1 = 112, F2 = 113, F3 = 114, F4 = 115, F12 = 123, Plus = 187, Comma = 188,
              Minus = 189, Period = 190;
}
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;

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
