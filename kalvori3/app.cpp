/*
 * Holds the one kalvori3 program object, created on the first call to App, and declares Form1 with
 * it.
 */
#include "kalvori3/app.h"

#include "kalvori3/menuprincipal.h"

namespace kalvori3 {

kv::Program& App()
{
    static kv::Program program(QStringLiteral("kalvori3"));
    return program;
}

void DeclareWindows()
{
    kv::DeclaraVentanas<Form1>(App());
}

} // namespace kalvori3
