#include "kalvori2/app.h"

#include "kalvori2/colocaysuma.h"
#include "kalvori2/menuprincipal.h"
#include "kalvori2/sumas.h"
#include "kalvori2/restas.h"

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
    p.Declare<Form1>(QStringLiteral("Form1"));
    p.Declare<Form2>(QStringLiteral("Form2"));
    p.Declare<Form3>(QStringLiteral("Form3"));
    p.Declare<FormColoSuma>(QStringLiteral("FormColoSuma"));
}

} // namespace kalvori2
