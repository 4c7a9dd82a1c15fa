#include "kalvori3/app.h"

#include "kalvori3/form1.h"
#include "kalvori3/form3.h"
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
    p.DeclareWindow(QStringLiteral("Form1"), [&p]() -> kv::Form& { return p.Get<Form1>(); });
    p.DeclareWindow(QStringLiteral("Form3"), [&p]() -> kv::Form& { return p.Get<Form3>(); });
    p.DeclareWindow(QStringLiteral("Dialog"), [&p]() -> kv::Form& { return p.Get<Dialog>(); });
    p.DeclareWindow(QStringLiteral("FormProblemas"), [&p]() -> kv::Form& { return p.Get<FormProblemas>(); });
    p.DeclareWindow(QStringLiteral("DLGProblemas"), [&p]() -> kv::Form& { return p.Get<DLGProblemas>(); });
    p.DeclareWindow(QStringLiteral("DLGSelProb"), [&p]() -> kv::Form& { return p.Get<DLGSelProb>(); });
}

} // namespace kalvori3
