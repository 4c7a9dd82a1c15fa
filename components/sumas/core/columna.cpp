/*
 * Builds the Shift/Ctrl column hint: PosicionPista turns key and caret into a position,
 * ColumnaPista turns that into a column counted from the answer's right end, and TextoPista takes
 * that column's character from each operand and the answer.
 */
#include "components/sumas/core/columna.h"

#include "common/core/keycodes.h"

namespace kv::sumas {

namespace {

// The character of `texto` in column c from its right end, or nothing.
QStringView CaracterColumna(QStringView texto, int c)
{
    if (c < 0 || c >= texto.size())
        return {};
    return texto.mid(texto.size() - 1 - c, 1);
}

} // namespace

int PosicionPista(TeclaPista tecla, int selStart)
{
    return tecla == TeclaPista::Mayusculas ? selStart : selStart - 1;
}

int ColumnaPista(int posicion, int longitudRespuesta)
{
    // With an answer of length 5, position 0 gives k = -5, then -4: column 4; position 5 gives
    // column 0; a position past the end gives a negative column, whose places all stay empty.
    int k = posicion - longitudRespuesta;
    if (k < 0)
        ++k;
    return -k;
}

QString TextoPista(Cuenta cuenta, QStringView operando1, QStringView operando2,
                   QStringView respuesta, int posicion)
{
    const int c = ColumnaPista(posicion, int(respuesta.size()));
    QString pista;
    pista += CaracterColumna(operando1, c);
    pista += QLatin1Char(' ') + SignoCuenta(cuenta) + QLatin1Char(' ');
    pista += CaracterColumna(operando2, c);
    pista += QStringLiteral(" = ");
    pista += CaracterColumna(respuesta, c);
    return pista;
}

bool TeclaRetrocedeCursor(int codigoTecla, bool decimales)
{
    if (keys::IsDigitKey(codigoTecla))
        return true;
    return codigoTecla == (decimales ? keys::Comma : keys::Period);
}

} // namespace kv::sumas
