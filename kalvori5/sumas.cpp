/*
 * Configures the shared decimal counting window as a sum. It sets the SUMAS caption, the first and
 * second addend entries named MnuOpcIn1 and MnuOpcIn2, and a 4875 by 7695 client area, 705 taller
 * than the subtractions'. It starts with three whole digits and writes the operands in Courier at
 * 11.25 points, their digits starting at 1155 beside a sign 150 wide. The counter box is named
 * tbResultados.
 */
#include "kalvori5/sumas.h"

namespace kalvori5 {

Form2::Form2(kv::Program& program)
    : VentanaCuentaDecimal(program, {.cuenta = kv::sumas::Cuenta::Suma,
                                     .caption = QStringLiteral("SUMAS"),
                                     .nombreEntrada1 = QStringLiteral("MnuOpcIn1"),
                                     .textoEntrada1 = QStringLiteral("&Introducir primer sumando"),
                                     .nombreEntrada2 = QStringLiteral("MnuOpcIn2"),
                                     .textoEntrada2 = QStringLiteral("I&ntroducir segundo sumando"),
                                     .textoSalir = QStringLiteral("&Salir (Alt - F4)"),
                                     .clientWidth = 4875,
                                     .clientHeight = 7695,
                                     .cifrasIniciales = 3,
                                     .fuenteOperandos = QStringLiteral("Courier"),
                                     // Seven digits and six decimals, with their
                                     // group points, fit beside the sign.
                                     .puntosOperandos = 11.25,
                                     .izquierdaCifras = 1155,
                                     .anchoSigno = 150,
                                     .nombreContador = QStringLiteral("tbResultados")})
{
}

} // namespace kalvori5
