/*
 * Computes the race's geometry and pacing as plain numbers in twips and milliseconds, and keeps
 * one race's score in Marcador, whose counters saturate instead of wrapping.
 */
#include "components/carrera/core/carrera.h"

#include <limits>

namespace kv::carrera {

namespace {
void Suma(std::int16_t& n)
{
    // Stops at the int16 maximum, so a long race never wraps a counter to a negative value.
    if (n < std::numeric_limits<std::int16_t>::max())
        ++n;
}
} // namespace

Medida AjustaAlAlto(Medida natural, double alto, Medida sinImagen)
{
    if (natural.Vacia())
        return sinImagen;
    // E.g. 3600 × 1800 brought to 1000 high keeps ratio 2 and becomes 2000 × 1000.
    const double r = natural.Ancho / natural.Alto;
    return {alto * r, alto};
}

Medida AjustaEnCaja(Medida natural, Medida caja)
{
    if (natural.Vacia())
        return caja;
    const double r = natural.Alto / natural.Ancho;
    // 4000 × 1000 into 2000 × 1000: 0.25 is below 0.5, so it takes the box's width and becomes
    // 2000 × 500.
    if (r < caja.Alto / caja.Ancho)
        return {caja.Ancho, caja.Ancho * r};
    return {caja.Alto / r, caja.Alto};
}

double Carril(double altoPista, double altoCoche, int carril)
{
    return (altoPista / 2 - altoCoche) / 2 + carril * (altoPista / 2);
}

double Posicion(double salida, int sentido, double longitud, int pasos, int paso)
{
    return salida + sentido * (longitud / pasos) * paso;
}

int IntervaloCoches(int tipo, int rival)
{
    return tipo * 20 + 450 + (10 - rival) * 150;
}

int IndiceValido(int indice, int cuantos)
{
    return indice >= 0 && indice < cuantos ? indice : 0;
}

QString MensajeVictoria(int segundos)
{
    return QStringLiteral("Has ganado la carrera. Has tardado ") + QString::number(segundos)
        + QStringLiteral(" segundos.");
}

QString MensajeDerrota(int segundos)
{
    return QStringLiteral("tu adversario ha ganado la carrera. Ha tardado ") + QString::number(segundos)
        + QStringLiteral(" segundos.");
}

void Marcador::Reinicia()
{
    Aciertos = 0;
    Segundos = 0;
    PasosRival = 0;
    Terminada = false;
}

bool Marcador::Acierta()
{
    Suma(Aciertos);
    // Equality, not at least: only the answer that reaches the goal returns true.
    return Aciertos == reglas_.AciertosMeta;
}

void Marcador::CuentaSegundo() { Suma(Segundos); }

bool Marcador::AvanzaRival()
{
    Suma(PasosRival);
    return PasosRival == reglas_.PasoGanaRival;
}

} // namespace kv::carrera
