#pragma once
// What the word-problem banks of the programs do differently.

#include <QString>

namespace kv::problemas {

// The whole numbers that computed values ("{...}", "(...)") are rounded to,
// halves to even; a value outside the range fails the line.
enum class AnchoCalculo {
    Bits16, // -32768 to 32767
    Bits32, // -2147483648 to 2147483647, for volumes such as 40 cm x 40 cm x 40 cm
};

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
    // The random data's "[min_max]" bounds stay 16-bit in every program.
    AnchoCalculo anchoCalculos = AnchoCalculo::Bits16;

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
    return {QStringLiteral("Problemas7.dat"), QStringLiteral("Problemas7.bak"), 3, true, AnchoCalculo::Bits32};
}

} // namespace kv::problemas
