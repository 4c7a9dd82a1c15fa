/*
 * Gives one program object, built on first use, and registers the Form1 window with it.
 */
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
    kv::DeclaraVentanas<Form1>(App());
}

} // namespace kalvori5
