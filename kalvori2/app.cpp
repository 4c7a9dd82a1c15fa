#include "kalvori2/app.h"

#include "kalvori2/form1.h"
#include "kalvori2/form2.h"
#include "kalvori2/form3.h"

namespace kalvori2 {

kv::Program& App()
{
    static kv::Program program(QStringLiteral("kalvori2"));
    return program;
}

void DeclareWindows()
{
    kv::Program& p = App();
    if (!p.WindowNames().isEmpty())
        return;
    p.DeclareWindow(QStringLiteral("Form1"), [&p]() -> kv::Form& { return p.Get<Form1>(); });
    p.DeclareWindow(QStringLiteral("Form2"), [&p]() -> kv::Form& { return p.Get<Form2>(); });
    p.DeclareWindow(QStringLiteral("Form3"), [&p]() -> kv::Form& { return p.Get<Form3>(); });
}

} // namespace kalvori2
