/*
 * Ties the shared word-problem player, bank editor and selection dialog to kalvori7's
 * configuration. Each window reaches its partners through the program's Get, so every window finds
 * the one shared instance of the others. The editor ticks its type boxes from the words it finds
 * in a statement.
 */
#include "kalvori7/problemas.h"

#include "common/program.h"
#include "kalvori7/core/tiposproblema.h"

namespace kalvori7 {

FormProblemas::FormProblemas(kv::Program& program) : kv::problemas::FormProblemas(program, kv::problemas::ConfigKalvori7()) {}
kv::problemas::DLGProblemas* FormProblemas::Editor() { return &program().Get<DLGProblemas>(); }
kv::problemas::DLGSelProb* FormProblemas::Seleccion() { return &program().Get<DLGSelProb>(); }

DLGProblemas::DLGProblemas(kv::Program& program) : kv::problemas::DLGProblemas(program, kv::problemas::ConfigKalvori7()) {}
kv::problemas::FormProblemas* DLGProblemas::Reproductor() { return &program().Get<FormProblemas>(); }

void DLGProblemas::MarcaTiposEnunciado(const QString& texto)
{
    const kv::problemas::TiposProblema tipos = TiposDelEnunciado(texto);
    // Box i is ticked (1) or cleared (0) from entry i of the types found in the text.
    for (int i : CHOpera.Indexes())
        CHOpera[i]->SetValue(tipos[std::size_t(i)] ? 1 : 0);
}

DLGSelProb::DLGSelProb(kv::Program& program) : kv::problemas::DLGSelProb(program, kv::problemas::ConfigKalvori7()) {}
kv::problemas::FormProblemas* DLGSelProb::Reproductor() { return &program().Get<FormProblemas>(); }

} // namespace kalvori7
