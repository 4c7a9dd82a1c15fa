/*
 * Configures the shared decimal long-multiplication window for kalvori5 with its layout, font
 * sizes, control names and entry captions, and plugs in this program's digit picker.
 */
#include "kalvori5/multiplicaciones.h"

#include "common/program.h"

namespace kalvori5 {

Form4::Form4(kv::Program& program)
    : FormMultiplicacionDecimal(program, {.tituloTop = 50,
                                          .factoresTop = 600,
                                          .puntosNumeros = 11.25,
                                          .puntosResultado = 9.75,
                                          .filasLeft = 750,
                                          .filasWidth = 3500,
                                          .altoCliente = 9700,
                                          .botonesLeft = 5000,
                                          .contadorTop = 3600,
                                          .contadorCentrado = true,
                                          .nombreResultado = QStringLiteral("TbResultado"),
                                          .nombreContador = QStringLiteral("tbResultados"),
                                          .textoEntrada1 = QStringLiteral("&Introducir Primer factor"),
                                          .textoEntrada2 = QStringLiteral("I&ntroducir segundo factor"),
                                          .cierraConAltF4 = false})
{
}

void Form4::Design()
{
    // The base builds the boxes first; only after that do CajaResultado and CajaContadores exist
    // to be exposed as TbResultado and tbResultados.
    FormMultiplicacionDecimal::Design();
    TbResultado = CajaResultado;
    tbResultados = CajaContadores;
}

kv::multiplicacion::DialogoTablas& Form4::DialogoCifras()
{
    // The digit picker is the program's Dialog window, obtained through program().Get.
    return program().Get<Dialog>();
}

} // namespace kalvori5
