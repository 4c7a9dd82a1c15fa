#pragma once
// The story problems of kalvori6: five generators, one per magnitude, each
// with a few fixed sentence templates filled with random data in mixed
// units, and what the window needs of a problem to judge and show it.

#include "common/core/random.h"

#include <QString>
#include <cstdint>

namespace kalvori6 {

// A problem as a generator leaves it. The window copies these into its
// fields of the same names.
struct Problema {
    QString Texto;
    // The two data, in the units the text shows them in.
    double DatoA = 0, DatoB = 0;
    std::int16_t UnidadDatoA = 0, UnidadDatoB = 0, UnidadPregunta = 0;
    // The answer in the base unit of the magnitude, or the count itself.
    double RespuestaBase = 0;
    std::int16_t Magnitud = 0;
    // The unit of the answer; 8 is a count of things named by UnidadCuenta.
    std::int16_t UnidadRespuesta = 0;
    QString UnidadCuenta; // the counted word without its final "s"
    // The caption of both answer labels (lbRespuesta and Label1).
    QString Etiqueta;
    // What the answer counts, for the templates that store a count in a
    // unit of factor 1 ("botellas", "viajes", "vueltas"); empty otherwise.
    QString CosaContada;
    // The template number (1 to 5).
    std::int16_t Enunciado = 0;
};

// Magnitude 0 to 4: Longitud, Capacidad, Masa, Superficie, Tiempo.
constexpr int Longitud = 0, Capacidad = 1, Masa = 2, Superficie = 3;

// Each generator draws its template number t = Int(Rnd * K) + 1 again while
// it equals `UltimoEnunciado`, then the data of template t in the order the
// template gives. The fields a template does not set keep the values of
// `anterior` (the problem before). The unit tables must be loaded.
Problema GeneraProblemaLongitud(kv::RandomSource& rnd, std::int16_t UltimoEnunciado, const Problema& anterior = {});
Problema GeneraProblemaCapacidad(kv::RandomSource& rnd, std::int16_t UltimoEnunciado, const Problema& anterior = {});
Problema GeneraProblemaMasa(kv::RandomSource& rnd, std::int16_t UltimoEnunciado, const Problema& anterior = {});
Problema GeneraProblemaSuperficie(kv::RandomSource& rnd, std::int16_t UltimoEnunciado, const Problema& anterior = {});
Problema GeneraProblemaTiempo(kv::RandomSource& rnd, std::int16_t UltimoEnunciado, const Problema& anterior = {});
// The generator of magnitude m.
Problema GeneraProblema(int m, kv::RandomSource& rnd, std::int16_t UltimoEnunciado, const Problema& anterior = {});

// The plural names of the surface units 0 to 6 ("metros cuadrados").
QString PluralesSuperficie(int u);

// The answer expected in the asked unit.
double RespuestaEsperada(const Problema& p);
// The solution as F5 shows it: the answer, a blank, then the unit: two
// blanks and the plural name ("250  metros. ", "250  metros cuadrados. "),
// or one blank and the counted thing ("7 carteles. ", "12 botellas. ").
QString MensajeSolucion(const Problema& p);
// Whether a typed answer is right: the system reading of the text (no
// number reads as 0) within 10^-8 of the expected answer.
bool RespuestaCorrecta(const Problema& p, const QString& tecleado);

} // namespace kalvori6
