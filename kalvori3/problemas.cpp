/*
 * Binds the shared word-problem player, its bank editor and its selection dialog to kalvori3's
 * configuration. Each window reaches the others by fetching them from the program with Get.
 */
#include "kalvori3/problemas.h"

#include "common/program.h"

namespace kalvori3 {

FormProblemas::FormProblemas(kv::Program& program) : kv::problemas::FormProblemas(program, kv::problemas::ConfigKalvori3()) {}
kv::problemas::DLGProblemas* FormProblemas::Editor() { return &program().Get<DLGProblemas>(); }
kv::problemas::DLGSelProb* FormProblemas::Seleccion() { return &program().Get<DLGSelProb>(); }

DLGProblemas::DLGProblemas(kv::Program& program) : kv::problemas::DLGProblemas(program, kv::problemas::ConfigKalvori3()) {}
kv::problemas::FormProblemas* DLGProblemas::Reproductor() { return &program().Get<FormProblemas>(); }

DLGSelProb::DLGSelProb(kv::Program& program) : kv::problemas::DLGSelProb(program, kv::problemas::ConfigKalvori3()) {}
kv::problemas::FormProblemas* DLGSelProb::Reproductor() { return &program().Get<FormProblemas>(); }

} // namespace kalvori3
