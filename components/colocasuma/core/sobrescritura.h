#pragma once
// Typing in the rows of a column addition: overwrite mode, so that each
// character lands in its column. A row never holds more characters than it
// was made for.

#include "components/colocasuma/core/colocacion.h"

#include <QString>

namespace kv::colocasuma {

// A row's text and its selection (the caret at SelStart when SelLength is 0).
struct Fila {
    QString Texto;
    int SelStart = 0;
    int SelLength = 0;
    friend bool operator==(const Fila&, const Fila&) = default;
};

// What one key press does to a row.
struct Pulsacion {
    Fila Resultado;
    // The system beep sounds.
    bool Pitido = false;
    // The clipboard commands (copy, cut, paste), select all, undo and redo
    // are left to the box: a paste types its characters one by one through
    // this same rule, and what undo brings back was typed under it.
    bool ParaLaCaja = false;
};

// The characters typed like a digit: the digits and the blank, and the
// comma when the numbers have decimals.
bool EsDeColumna(Clase clase, QChar c);

// A key press typing `tecla` (control keys by their codes: Backspace is 8)
// in a row of at most `maximo` characters:
//  - Backspace types a blank;
//  - a digit or a blank (or, with decimals, a comma) replaces the character
//    right of the caret and the caret moves one place right; at the end of
//    the row it is added while the row holds fewer than `maximo` characters;
//  - any other character beeps and is then typed as the box types it: over
//    the selection or at the caret, only when it fits; control characters
//    type nothing.
Pulsacion Sobrescribe(Clase clase, const Fila& fila, QChar tecla, int maximo);

// Delete: the character right of the caret becomes a blank and the caret
// stays; at the end of a row with room a blank is added there.
Fila Suprime(const Fila& fila, int maximo);

} // namespace kv::colocasuma
