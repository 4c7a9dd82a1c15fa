#pragma once
// Writing the rows and the result from right to left: after each key that
// counts the caret steps one place to the left, so that every digit lands in
// front of those already typed. Key codes are the Windows virtual-key codes
// (space 32, digits 48..57, keypad digits 96..105, comma 188, F4 115); the
// shift state has Shift 1, Ctrl 2 and Alt 4.

namespace kv::multiplicacion {

// Caret after a key released in a partial-product row: one place left after
// a blank or any key code from 48 up, unless it is at the start.
int CursorTrasTeclaFila(int cursor, int codigoTecla);

// Caret after a key released in the result box: one place left after a digit
// (main or keypad) or the comma key, unless it is at the start.
int CursorTrasTeclaResultado(int cursor, int codigoTecla);

// Alt+F4, which closes the whole-number window from its own key handling.
bool EsAltF4(int codigoTecla, int estadoMayus);

} // namespace kv::multiplicacion
