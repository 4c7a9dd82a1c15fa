#pragma once
// Expansion of problem templates and the problem a line gives.
//
// A template line holds random data "[min_max]", computed values "{...}"
// whose "&N" stands for datum N, and inline computed values "(...)". The
// expansion runs three passes over the whole text, in this order:
//  1. random data: the text between the first "[" and the first "]" is
//     min "_" max (max = min without "_"); the k-th one becomes datum k,
//     Int((max - min + 1) * Rnd) + min, and replaces the first occurrence of
//     that exact template;
//  2. computed values: between the first "{" and the first "}", every "&N"
//     becomes datum N, the expression is evaluated and rounded to a whole
//     number (16-bit, or 32-bit where the program asks for it), and every
//     occurrence of the template replaced;
//  3. inline computed values (not in every program): the text between the
//     first "(" and the first ")" is evaluated as it stands, rounded as the
//     computed values are, and every occurrence of the template replaced.
// A pass ends when its opening or closing delimiter is missing; what is left
// stays as text. Whatever else cannot be worked out makes the whole
// expansion fail with a reason, and the caller's data stay as they were.
// So does a text longer than LongitudMaximaLinea (lineaproblema.h), as
// written or as the passes make it: each pass stops as soon as its text
// grows past the bound, so no expansion ever builds more than that.

#include "common/core/random.h"
#include "components/problemas/core/lineaproblema.h"
#include "components/problemas/core/variante.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace kv::problemas {

// Data 1 to 9 of a line; index 0 is not used. A window keeps its data from
// one expansion to the next: a reference to a datum the line does not draw
// takes the value left by an earlier expansion (0 at first).
using DatosVariables = std::array<std::int32_t, 10>;

enum class FalloPlantilla {
    Ninguno,
    ReferenciaNoValida,    // "&" inside braces not followed by a digit 1 to 9
    DemasiadosDatos,       // a tenth random datum
    DatoFueraDeRango,      // a datum bound, or the width of its range, outside 16 bits
    ValorFueraDeRango,     // a computed value outside its range (16 or 32 bits)
    CierreAntesDeApertura, // a closing delimiter before the opening one
    ExpresionNoValida,     // the evaluator refused an expression
    SinRespuesta,          // a problem line without "|"
    RespuestaFueraDeRango, // an answer outside 32 bits
    LineaDemasiadoLarga,   // longer than LongitudMaximaLinea, as written or expanded
};

struct ResultadoExpansion {
    QString texto;
    FalloPlantilla fallo = FalloPlantilla::Ninguno;
    QString motivo; // Spanish reason of a failure

    bool Valido() const { return fallo == FalloPlantilla::Ninguno; }
};

// Expands every template of `texto`. On success the data drawn are left in
// `datos`; on failure `datos` is not changed. One Rnd per random datum, in
// order.
ResultadoExpansion ExpandePlantilla(QStringView texto, DatosVariables& datos, RandomSource& rnd,
                                    bool expresionesDirectas = true,
                                    AnchoCalculo anchoCalculos = AnchoCalculo::Bits16);

// The editor's test text: "Enunciado " CR LF statement CR LF "Respuesta"
// CR LF result CR LF unit, expanded like a line (data numbered through the
// statement first, then the result). Its bound is that of a line plus the
// words and line breaks the test text adds.
QString TextoDePrueba(QStringView enunciado, QStringView resultado, QStringView unidad);
ResultadoExpansion ExpandePrueba(QStringView enunciado, QStringView resultado, QStringView unidad,
                                 DatosVariables& datos, RandomSource& rnd,
                                 bool expresionesDirectas = true,
                                 AnchoCalculo anchoCalculos = AnchoCalculo::Bits16);

// A problem ready to be shown.
struct Problema {
    QString enunciado;         // the text before the first "|"
    std::int32_t resultado = 0; // leading number after the first "|", halves to even
    QString unidad;            // between the second and the third "|" (see VarianteBanco)
    DatosVariables datos{};    // the data after the expansion
};

struct ResultadoProblema {
    Problema problema;
    FalloPlantilla fallo = FalloPlantilla::Ninguno;
    QString motivo;

    bool Valido() const { return fallo == FalloPlantilla::Ninguno; }
};

// Expands a bank line and takes its fields. The unit runs to the third "|"
// when the variant has types, to the end of the line otherwise.
ResultadoProblema PreparaProblema(QStringView linea, DatosVariables& datos, RandomSource& rnd,
                                  const VarianteBanco& variante);

} // namespace kv::problemas
