/*
 * Binds kalvori2's word-problem player and its bank editor to each other. Both use the kalvori2
 * configuration, and each reaches the other through the program's Get.
 */
#include "kalvori2/problemas.h"

#include "common/program.h"

namespace kalvori2 {

Form7::Form7(kv::Program& program) : kv::problemas::FormProblemas(program, kv::problemas::ConfigKalvori2()) {}
kv::problemas::DLGProblemas* Form7::Editor() { return &program().Get<DLGProblemas>(); }

DLGProblemas::DLGProblemas(kv::Program& program) : kv::problemas::DLGProblemas(program, kv::problemas::ConfigKalvori2()) {}
kv::problemas::FormProblemas* DLGProblemas::Reproductor() { return &program().Get<Form7>(); }

} // namespace kalvori2
