#pragma once
// What the word-problem banks of the programs do differently.

#include <QString>

namespace kv::problemas {

struct VarianteBanco {
    QString archivo;          // bank file in the data folder
    QString copia;            // its backup
    // Number of type marks the lines carry, from "*", "/", "+", "-" in this
    // order: 4 in kalvori3, 3 in kalvori7 (perimeter, area, volume), 0 in
    // kalvori2, whose lines have no Tipos field at all.
    int numeroTipos = 4;
    // Whether parentheses are computed (third expansion pass); kalvori2 shows
    // them as written.
    bool expresionesDirectas = true;

    bool ConTipos() const { return numeroTipos > 0; }
};

inline VarianteBanco VarianteKalvori3()
{
    return {QStringLiteral("Problemas3.dat"), QStringLiteral("Problemas3.bak"), 4, true};
}

inline VarianteBanco VarianteKalvori2()
{
    return {QStringLiteral("Problemas.dat"), QStringLiteral("Problemas.bak"), 0, false};
}

inline VarianteBanco VarianteKalvori7()
{
    return {QStringLiteral("Problemas7.dat"), QStringLiteral("Problemas7.bak"), 3, true};
}

} // namespace kv::problemas
