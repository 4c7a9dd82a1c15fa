#include "kalvori5/app.h"

#include "kalvori5/menuprincipal.h"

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
    p.Declare<Form1>(QStringLiteral("Form1"));
}

} // namespace kalvori5
