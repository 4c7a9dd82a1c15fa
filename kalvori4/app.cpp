/*
 * Keeps one program object, built on its first use, and declares Form1's windows through it.
 */
#include "kalvori4/app.h"

#include "kalvori4/menuprincipal.h"

namespace kalvori4 {

kv::Program& App()
{
    static kv::Program program(QStringLiteral("kalvori4"));
    return program;
}

void DeclareWindows()
{
    kv::DeclaraVentanas<Form1>(App());
}

} // namespace kalvori4
