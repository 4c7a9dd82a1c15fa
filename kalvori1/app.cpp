/*
 * Keeps one program object, built on the first call to App, and declares its windows through
 * Form1.
 */
#include "kalvori1/app.h"

#include "kalvori1/menuprincipal.h"

namespace kalvori1 {

kv::Program& App()
{
    static kv::Program program(QStringLiteral("kalvori1"));
    return program;
}

void DeclareWindows()
{
    kv::DeclaraVentanas<Form1>(App());
}

} // namespace kalvori1
