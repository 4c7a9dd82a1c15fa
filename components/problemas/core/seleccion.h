#pragma once
// Which bank lines take part in the player's current selection of types.

#include "components/problemas/core/lineaproblema.h"

#include <QStringList>
#include <QStringView>

namespace kv::problemas {

// Selection modes, as the selection dialog numbers its option buttons.
inline constexpr int ModoTodos = 0;     // every line
inline constexpr int ModoAlguno = 1;    // a line with at least one of the selected types
inline constexpr int ModoTodosLos = 2;  // a line with every selected type (every line when none is selected)
inline constexpr int ModoNinguno = -1;  // no option button selected: no line

// Mask of the selection dialog: bit 2^i for MarcasTipo[i] (1 "*", 2 "/",
// 4 "+", 8 "-"); other bits are ignored.
TiposProblema TiposDeMascara(int mascara);
int MascaraDeTipos(const TiposProblema& tipos);

// Whether a line matches: mode 0 always; 1 when some selected type has its
// mark in the line's Tipos (ExtraeTipos); 2 when every selected type has; any
// other mode never.
bool CumpleSeleccion(int modo, const TiposProblema& tipos, QStringView linea);

// The selection dialog's count: the lines of the bank as the windows hold it
// (Banco::Textos(), a single empty line for an empty bank) that match.
int CuentaDisponibles(int modo, const TiposProblema& tipos, const QStringList& lineas);

// The player's selection, set by CargaDatos.
struct Seleccion {
    int modo = ModoTodos;
    TiposProblema tipos{};

    bool Cumple(QStringView linea) const { return CumpleSeleccion(modo, tipos, linea); }
};

} // namespace kv::problemas
