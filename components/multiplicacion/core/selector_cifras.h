#pragma once
// The digits picked for the second factor ("Tablas a usar") and the menu
// that chooses between any digit and the picked ones.

#include "components/multiplicacion/core/multiplicacion.h"

#include <QString>
#include <QStringView>
#include <array>

namespace kv::multiplicacion {

// The picked digits in ascending order, each once: boxes 8, 2 and 5 checked
// give "258"; none checked gives "". Box i stands for the digit i + 1.
QString TablasDesdeCasillas(const std::array<bool, 9>& marcadas);

// The choice in the menu list: item 0 ("&Cualquiera") draws freely and keeps
// the picked digits; item 1 ("&Seleccionar") takes the text the dialog hands
// back, and an empty text means any digit again. Any other index changes
// nothing.
void AplicaSeleccionCifras(OpcionesMultiplicacion& opciones, int indice, QStringView tablas);

// "&Seleccionar (258) ..." for the picked digits.
QString TextoMenuSeleccionar(QStringView cifrasElegidas);

// "&Ocultar ceros intermedios (Si)" when zeros are hidden, "... (no)" when not.
QString TextoMenuOcultarCeros(bool ocultarCeros);

} // namespace kv::multiplicacion
