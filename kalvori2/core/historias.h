#pragma once
// The stories of "Más o menos": short word problems built at random from
// sentence templates, first names, object nouns, containers and numbers from
// 1 to 20, each solved either by a sum or by a subtraction.
//
// A story draws, in this order: its kind (a single-precision Rnd below 0.5
// gives a sum); two numbers p and q; the characters (a Rnd below 0.5 makes
// the first a boy and the second a girl, otherwise the other way round) and
// their two names; the object (a Rnd below 0.5 gives a masculine noun) and
// its noun; the template 1 to 3, drawn again while it is the last template of
// the same kind; and, for the third sum template only, the container.

#include "common/core/random.h"

#include <QString>
#include <array>
#include <cstdint>

namespace kalvori2 {

// The kind of a story, as `TipoProblema` holds it: the index of the button
// that answers it ("&SUMAR" 0, "&RESTAR" 1).
inline constexpr std::int16_t HistoriaSuma = 0;
inline constexpr std::int16_t HistoriaResta = 1;

struct Historia {
    std::int16_t tipo = HistoriaSuma;
    QString texto;
};

// The word lists, each drawn as Int(Rnd * n) + 1 over its n entries.
int NumeroAlAzar(kv::RandomSource& rnd); // 1 to 20
QString NombreChico(kv::RandomSource& rnd);
QString NombreChica(kv::RandomSource& rnd);
QString ObjetoMasculino(kv::RandomSource& rnd);
QString ObjetoFemenino(kv::RandomSource& rnd);

// The story maker of the window: it remembers the last template of each kind
// (so that two stories of one kind in a row never share a template) and the
// gender of the last container drawn.
class Historias {
public:
    // (0) the template of the last sum story, (1) that of the last
    // subtraction story; 0 before the first.
    std::array<std::int16_t, 2> UltimaPlantilla{0, 0};
    // The container drawn last is one of the masculine ones.
    bool LugarMasculino = false;

    Historia GeneraHistoria(kv::RandomSource& rnd);
    QString ProblemaSuma(kv::RandomSource& rnd);
    QString ProblemaResta(kv::RandomSource& rnd);
    // A container with its indefinite article; sets LugarMasculino.
    QString Lugar(kv::RandomSource& rnd);

private:
    struct Reparto;
    Reparto SorteoComun(kv::RandomSource& rnd, std::int16_t tipo);
};

} // namespace kalvori2
