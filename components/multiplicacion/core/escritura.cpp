#include "components/multiplicacion/core/escritura.h"

namespace kv::multiplicacion {

int CursorTrasTeclaFila(int cursor, int codigoTecla)
{
    const bool avanza = codigoTecla == 32 || codigoTecla >= 48;
    return avanza && cursor > 0 ? cursor - 1 : cursor;
}

int CursorTrasTeclaResultado(int cursor, int codigoTecla)
{
    const bool avanza = (codigoTecla >= 48 && codigoTecla <= 57)
        || (codigoTecla >= 96 && codigoTecla <= 105) || codigoTecla == 188;
    return avanza && cursor > 0 ? cursor - 1 : cursor;
}

bool EsAltF4(int codigoTecla, int estadoMayus)
{
    return codigoTecla == 115 && (estadoMayus & 4) != 0;
}

} // namespace kv::multiplicacion
