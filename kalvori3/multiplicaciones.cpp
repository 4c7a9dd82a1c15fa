/*
 * Form3 reuses the shared whole-number multiplication window, keeps its result and counter boxes
 * under its own names, and uses Dialog as its digit picker.
 */
#include "kalvori3/multiplicaciones.h"

#include "common/program.h"

namespace kalvori3 {

Form3::Form3(kv::Program& program) : FormMultiplicacion(program, kv::multiplicacion::OpcionesMultiplicacion::Enteros()) {}

void Form3::Design()
{
    FormMultiplicacion::Design();
    TBResultado = CajaResultado;
    Text2 = CajaContadores;
}

kv::multiplicacion::DialogoTablas& Form3::DialogoCifras()
{
    return program().Get<Dialog>();
}

} // namespace kalvori3
