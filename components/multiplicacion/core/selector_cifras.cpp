/*
 * Turns the checked boxes into the picked-digit text, applies the menu choice to the options in
 * place, and builds both menu captions from the options' current values.
 */
#include "components/multiplicacion/core/selector_cifras.h"

namespace kv::multiplicacion {

QString TablasDesdeCasillas(const std::array<bool, 9>& marcadas)
{
    QString r;
    for (int i = 0; i < 9; ++i) {
        if (marcadas[i])
            r += QChar(u'1' + i);
    }
    return r;
}

void AplicaSeleccionCifras(OpcionesMultiplicacion& opciones, int indice, QStringView tablas)
{
    if (indice == 0) {
        opciones.CualquierCifra = true;
    } else if (indice == 1) {
        opciones.CifrasElegidas = tablas.toString();
        // An empty pick turns free drawing back on, but the empty text is still stored, so the
        // caption then reads "&Seleccionar () ...".
        opciones.CualquierCifra = tablas.isEmpty();
    }
}

QString TextoMenuSeleccionar(QStringView cifrasElegidas)
{
    return QStringLiteral("&Seleccionar (") + cifrasElegidas.toString() + QStringLiteral(") ...");
}

QString TextoMenuOcultarCeros(bool ocultarCeros)
{
    return QStringLiteral("&Ocultar ceros intermedios ")
        + (ocultarCeros ? QStringLiteral("(Si)") : QStringLiteral("(no)"));
}

} // namespace kv::multiplicacion
