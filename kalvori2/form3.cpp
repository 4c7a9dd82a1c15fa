/*
 * Builds the subtraction window on the shared whole-number operation window. The constructor
 * passes the operation kind, the caption and the names and texts of both operand entry items.
 * Design then fetches those items and wires them to their click handlers.
 */
#include "kalvori2/form3.h"

namespace kalvori2 {

Form3::Form3(kv::Program& program)
    : VentanaCuentaEntera(program, {kv::Cuenta::Resta, QStringLiteral("RESTAS"), QStringLiteral("MnuOpcMin"),
                                    QStringLiteral("&Introducir minuendo"), QStringLiteral("MnuOpcSus"),
                                    QStringLiteral("I&ntroducir sustraendo"), QStringLiteral("&Salir (Alt-F4)")})
{
}

void Form3::Design()
{
    VentanaCuentaEntera::Design();
    MnuOpcMin = ItemEntrada(kv::CualOperando::Primero);
    MnuOpcSus = ItemEntrada(kv::CualOperando::Segundo);
    MnuOpcMin->Click = [this] { MnuOpcMin_Click(); };
    MnuOpcSus->Click = [this] { MnuOpcSus_Click(); };
}

} // namespace kalvori2
