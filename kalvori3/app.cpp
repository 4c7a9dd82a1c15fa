#include "kalvori3/app.h"

#include "kalvori3/divisiones.h"
#include "kalvori3/menuprincipal.h"
#include "kalvori3/multiplicaciones.h"
#include "kalvori3/problemas.h"

namespace kalvori3 {

kv::Program& App()
{
    static kv::Program program(QStringLiteral("kalvori3"));
    return program;
}

void DeclareWindows()
{
    kv::Program& p = App();
    if (!p.WindowNames().isEmpty())
        return;
    p.Declare<Form1>(QStringLiteral("Form1"));
    p.Declare<Form3>(QStringLiteral("Form3"));
    p.Declare<Dialog>(QStringLiteral("Dialog"));
    p.Declare<Form6>(QStringLiteral("Form6"));
    p.Declare<FormProblemas>(QStringLiteral("FormProblemas"));
    p.Declare<DLGProblemas>(QStringLiteral("DLGProblemas"));
    p.Declare<DLGSelProb>(QStringLiteral("DLGSelProb"));
}

} // namespace kalvori3
