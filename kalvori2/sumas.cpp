#include "kalvori2/sumas.h"

namespace kalvori2 {

Form2::Form2(kv::Program& program)
    // The operands typed on F2 and F3 take ten digits with their group
    // marks («2.147.483.647»), wider than the designed 2000 twips: the
    // operand and answer boxes grow leftwards to 1300, their right edge
    // staying at 3500, and the sign's label takes 300 of its 500.
    : VentanaCuentaEntera(program, {.cuenta = kv::sumas::Cuenta::Suma,
                                    .caption = QStringLiteral("SUMAS"),
                                    .nombreEntrada1 = QStringLiteral("MnuOpcPri"),
                                    .textoEntrada1 = QStringLiteral("&Introducir primer sumando"),
                                    .nombreEntrada2 = QStringLiteral("MnuOpcSeg"),
                                    .textoEntrada2 = QStringLiteral("I&ntroducir Segundo sumando"),
                                    .textoSalir = QStringLiteral("&Salir (Alt - F4)"),
                                    .izquierdaCifras = 1300,
                                    .anchoSigno = 300})
{
}

void Form2::Design()
{
    VentanaCuentaEntera::Design();
    MnuOpcPri = ItemEntrada(kv::sumas::CualOperando::Primero);
    MnuOpcSeg = ItemEntrada(kv::sumas::CualOperando::Segundo);
    MnuOpcPri->Click = [this] { MnuOpcPri_Click(); };
    MnuOpcSeg->Click = [this] { MnuOpcSeg_Click(); };
}

} // namespace kalvori2
