#include "kalvori2/restas.h"

namespace kalvori2 {

Form3::Form3(kv::Program& program)
    : VentanaCuentaEntera(program, {kv::sumas::Cuenta::Resta, QStringLiteral("RESTAS"), QStringLiteral("MnuOpcMin"),
                                    QStringLiteral("&Introducir minuendo"), QStringLiteral("MnuOpcSus"),
                                    QStringLiteral("I&ntroducir sustraendo"), QStringLiteral("&Salir (Alt-F4)")})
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
