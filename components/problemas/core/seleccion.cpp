/*
 * Converts the selection dialog's bit mask to per-type flags and back, and decides whether a bank
 * line matches the chosen mode by comparing the selected types with the marks found in the line;
 * the count of matching lines is built on that test.
 */
#include "components/problemas/core/seleccion.h"

namespace kv::problemas {

TiposProblema TiposDeMascara(int mascara)
{
    TiposProblema tipos{};
    for (std::size_t i = 0; i < tipos.size(); ++i)
        tipos[i] = (mascara >> i) & 1;
    return tipos;
}

int MascaraDeTipos(const TiposProblema& tipos)
{
    int mascara = 0;
    for (std::size_t i = 0; i < tipos.size(); ++i) {
        if (tipos[i])
            mascara |= 1 << i;
    }
    return mascara;
}

bool CumpleSeleccion(int modo, const TiposProblema& tipos, QStringView linea)
{
    if (modo == ModoTodos)
        return true;
    // ModoNinguno and any unknown mode match nothing.
    if (modo != ModoAlguno && modo != ModoTodosLos)
        return false;
    const TiposProblema presentes = MarcasPresentes(ExtraeTipos(linea));
    for (std::size_t i = 0; i < tipos.size(); ++i) {
        if (!tipos[i])
            continue;
        if (modo == ModoAlguno && presentes[i])
            return true;
        if (modo == ModoTodosLos && !presentes[i])
            return false;
    }
    // Reached with no early exit: under ModoTodosLos every selected type was present (trivially so
    // with none selected); under ModoAlguno none was.
    return modo == ModoTodosLos;
}

int CuentaDisponibles(int modo, const TiposProblema& tipos, const QStringList& lineas)
{
    if (lineas.isEmpty()) // an empty bank is held as one empty line
        return CumpleSeleccion(modo, tipos, QStringView()) ? 1 : 0;
    int cuenta = 0;
    for (const QString& linea : lineas) {
        if (CumpleSeleccion(modo, tipos, linea))
            ++cuenta;
    }
    return cuenta;
}

} // namespace kv::problemas
