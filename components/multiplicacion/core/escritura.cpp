/*
 * Decides where the caret goes after a key while rows and the result are written right to left,
 * and recognises Alt+F4 from a key code and the shift state.
 */
#include "components/multiplicacion/core/escritura.h"

#include "common/core/keycodes.h"

namespace kv::multiplicacion {

int CursorTrasTeclaFila(int cursor, int codigoTecla)
{
    // Any code from Key0 up counts, letters and function keys included; at 0 the caret stays.
    const bool avanza = codigoTecla == keys::Space || codigoTecla >= keys::Key0;
    return avanza && cursor > 0 ? cursor - 1 : cursor;
}

int CursorTrasTeclaResultado(int cursor, int codigoTecla)
{
    const bool avanza = keys::IsDigitKey(codigoTecla) || codigoTecla == keys::Comma;
    return avanza && cursor > 0 ? cursor - 1 : cursor;
}

bool EsAltF4(int codigoTecla, int estadoMayus)
{
    return codigoTecla == keys::F4 && (estadoMayus & AltMask) != 0;
}

} // namespace kv::multiplicacion
