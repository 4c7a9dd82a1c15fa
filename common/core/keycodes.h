#pragma once
// Key codes as the windows' key handlers receive them (the Windows virtual
// key codes): letters 65-90, main-row digits 48-57, keypad digits 96-105,
// F1-F12 112-123, and the shift state as bits. Character codes (KeyAscii)
// are the characters themselves: 13 Enter, 8 Backspace, '0'..'9'.

namespace kv {

namespace keys {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18,
              Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
              Key0 = 48, Key9 = 57, A = 65, Z = 90, Numpad0 = 96, Numpad9 = 105,
              Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111,
              F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F12 = 123, Plus = 187, Comma = 188,
              Minus = 189, Period = 190;

// A digit key of the main row or of the keypad.
constexpr bool IsDigitKey(int code)
{
    return (code >= Key0 && code <= Key9) || (code >= Numpad0 && code <= Numpad9);
}
} // namespace keys

// The shift state's bits.
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;

// Character codes of a key press.
namespace ascii {
constexpr int Back = 8, LineFeed = 10, Return = 13;
// The characters of the editing keys: Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X,
// Ctrl+Y and Ctrl+Z (Ctrl+Shift+Z too).
constexpr int SelectAll = 1, Copy = 3, Paste = 22, Cut = 24, Redo = 25, Undo = 26;
}

} // namespace kv
