#include "kalvori3/problemas.h"

#include "common/program.h"

namespace kalvori3 {

FormProblemas::FormProblemas(kv::Program& program) : kv::FormProblemas(program, kv::ConfigKalvori3()) {}
kv::DLGProblemas* FormProblemas::Editor() { return &program().Get<DLGProblemas>(); }
kv::DLGSelProb* FormProblemas::Seleccion() { return &program().Get<DLGSelProb>(); }

DLGProblemas::DLGProblemas(kv::Program& program) : kv::DLGProblemas(program, kv::ConfigKalvori3()) {}
kv::FormProblemas* DLGProblemas::Reproductor() { return &program().Get<FormProblemas>(); }

DLGSelProb::DLGSelProb(kv::Program& program) : kv::DLGSelProb(program, kv::ConfigKalvori3()) {}
kv::FormProblemas* DLGSelProb::Reproductor() { return &program().Get<FormProblemas>(); }

} // namespace kalvori3
