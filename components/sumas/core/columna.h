#pragma once
// The answer box of a whole-number sum or subtraction: the column hint that
// Shift and Ctrl show, and the keys after which the caret steps left so that
// the answer is typed from right to left as on paper.

#include "components/sumas/core/cuenta.h"

#include <QString>
#include <QStringView>

namespace kv::sumas {

enum class TeclaPista { Mayusculas, Control };

// The position handed to the hint: the caret (SelStart) for Shift, one
// less for Ctrl. It may be -1.
int PosicionPista(TeclaPista tecla, int selStart);

// The column shown for that position, counted in characters from the right
// end of the answer (0 = its last character): Shift shows the character just
// right of the caret (the last one with the caret at the end), Ctrl the one
// just left of it (with the caret at the start, where the next digit goes).
int ColumnaPista(int posicion, int longitudRespuesta);

// The hint text for that position: the first operand's character of the
// column, " + " or " - ", the second operand's, " = ", the answer's; a text
// that does not reach the column leaves its place empty. Group points count
// as characters, so a column can show ".".
QString TextoPista(Cuenta cuenta, QStringView operando1, QStringView operando2,
                   QStringView respuesta, int posicion);

// Whether releasing the key with this key code (48 to 57 main-row digits,
// 96 to 105 keypad digits, 190 full stop, 188 comma) moves the caret one
// place to the left: the digits always; then the full stop for whole
// numbers, the comma for decimals. The caller also requires SelStart > 0.
bool TeclaRetrocedeCursor(int codigoTecla, bool decimales);

} // namespace kv::sumas
