/*
 * Configures the shared decimal counting window as a subtraction. It sets the RESTAS caption, the
 * minuend and subtrahend entries named MnuOpcIn1 and MnuOpcIn2, and a 4875 by 6990 client area. It
 * starts with three whole digits and writes the operands in Courier at 11.25 points, their digits
 * starting at 1155 beside a sign 150 wide. The counter box is named tbResultados.
 */
#include "kalvori5/restas.h"

namespace kalvori5 {

Form3::Form3(kv::Program& program)
    : VentanaCuentaDecimal(program, {.cuenta = kv::sumas::Cuenta::Resta,
                                     .caption = QStringLiteral("RESTAS"),
                                     .nombreEntrada1 = QStringLiteral("MnuOpcIn1"),
                                     .textoEntrada1 = QStringLiteral("&Introducir minuendo"),
                                     .nombreEntrada2 = QStringLiteral("MnuOpcIn2"),
                                     .textoEntrada2 = QStringLiteral("I&ntroducir sustraendo"),
                                     .textoSalir = QStringLiteral("&Salir (Alt-F4)"),
                                     .clientWidth = 4875,
                                     .clientHeight = 6990,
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
