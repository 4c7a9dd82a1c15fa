#include "kalvori3/app.h"

#include "kalvori3/completaelhueco.h"
#include "kalvori3/divisiones.h"
#include "kalvori3/lluviadenumeros.h"
#include "kalvori3/menuprincipal.h"
#include "kalvori3/multiplicaciones.h"
#include "kalvori3/multiplosydivisores.h"
#include "kalvori3/operacionescombinadas.h"
#include "kalvori3/problemas.h"
#include "kalvori3/sumarepetida.h"
#include "kalvori3/tablasdemultiplicar.h"
#include "kalvori3/tablasrapidas.h"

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
    p.Declare<Form4>(QStringLiteral("Form4"));
    p.Declare<FrmMultHuecos>(QStringLiteral("FrmMultHuecos"));
    p.Declare<FRMCombi>(QStringLiteral("FRMCombi"));
    p.Declare<FrmMultidivi>(QStringLiteral("FrmMultidivi"));
    p.Declare<Form2>(QStringLiteral("Form2"));
    p.Declare<Form8>(QStringLiteral("Form8"));
    p.Declare<Form5>(QStringLiteral("Form5"));
}

} // namespace kalvori3
