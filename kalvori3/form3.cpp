/*
 * Whole-number multiplication window whose digits dialog is the program's Dialog.
 */
#include "kalvori3/form3.h"

#include "common/program.h"

namespace kalvori3 {

Form3::Form3(kv::Program& program) : FormMultiplicacion(program, kv::OpcionesMultiplicacion::Enteros()) {}

kv::DialogoTablas& Form3::DialogoCifras()
{
    return program().Get<Dialog>();
}

} // namespace kalvori3
