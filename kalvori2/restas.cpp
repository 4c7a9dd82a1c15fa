#include "kalvori2/restas.h"

namespace kalvori2 {

Form3::Form3(kv::Program& program)
    // The operands typed on F2 and F3 take ten digits with their group
    // marks («2.147.483.647»), wider than the designed 2000 twips: the
    // operand and answer boxes grow leftwards to 1300, their right edge
    // staying at 3500, and the sign's label takes 300 of its 500.
    : VentanaCuentaEntera(program, {.cuenta = kv::sumas::Cuenta::Resta,
                                    .caption = QStringLiteral("RESTAS"),
                                    .nombreEntrada1 = QStringLiteral("MnuOpcMin"),
                                    .textoEntrada1 = QStringLiteral("&Introducir minuendo"),
                                    .nombreEntrada2 = QStringLiteral("MnuOpcSus"),
                                    .textoEntrada2 = QStringLiteral("I&ntroducir sustraendo"),
                                    .textoSalir = QStringLiteral("&Salir (Alt-F4)"),
                                    .izquierdaCifras = 1300,
                                    .anchoSigno = 300})
{
}

void Form3::Design()
{
    VentanaCuentaEntera::Design();
    MnuOpcMin = ItemEntrada(kv::sumas::CualOperando::Primero);
    MnuOpcSus = ItemEntrada(kv::sumas::CualOperando::Segundo);
    MnuOpcMin->Click = [this] { MnuOpcMin_Click(); };
    MnuOpcSus->Click = [this] { MnuOpcSus_Click(); };
}

} // namespace kalvori2
