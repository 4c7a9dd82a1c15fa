#include "kalvori3/app.h"

#include "kalvori3/form1.h"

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
}

} // namespace kalvori3
