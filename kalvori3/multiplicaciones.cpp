#include "kalvori3/multiplicaciones.h"

#include "common/program.h"

namespace kalvori3 {

Form3::Form3(kv::Program& program) : FormMultiplicacion(program, kv::multiplicacion::OpcionesMultiplicacion::Enteros()) {}

kv::multiplicacion::DialogoTablas& Form3::DialogoCifras()
{
    return program().Get<Dialog>();
}

} // namespace kalvori3
