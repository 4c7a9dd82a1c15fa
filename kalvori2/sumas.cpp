#include "kalvori2/sumas.h"

namespace kalvori2 {

Form2::Form2(kv::Program& program)
    : VentanaCuentaEntera(program, {kv::sumas::Cuenta::Suma, QStringLiteral("SUMAS"), QStringLiteral("MnuOpcPri"),
                                    QStringLiteral("&Introducir primer sumando"), QStringLiteral("MnuOpcSeg"),
                                    QStringLiteral("I&ntroducir Segundo sumando"),
                                    QStringLiteral("&Salir (Alt - F4)")})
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
