/*
 * Keeps one Program object, built on the first call to App, and declares its windows through
 * Form1.
 */
#include "kalvori7/app.h"

#include "kalvori7/menuprincipal.h"

namespace kalvori7 {

kv::Program& App()
{
    static kv::Program program(QStringLiteral("kalvori7"));
    return program;
}

void DeclareWindows()
{
    kv::DeclaraVentanas<Form1>(App());
}

} // namespace kalvori7
