#include "kalvori5/app.h"

#include "kalvori5/form1.h"

namespace kalvori5 {

kv::Program& App()
{
    static kv::Program program(QStringLiteral("kalvori5"));
    return program;
}

void DeclareWindows()
{
    kv::Program& p = App();
    if (!p.WindowNames().isEmpty())
        return;
    p.DeclareWindow(QStringLiteral("Form1"), [&p]() -> kv::Form& { return p.Get<Form1>(); });
}

} // namespace kalvori5
