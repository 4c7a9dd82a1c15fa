/*
 * Builds the single kalvori6 Program on first use and declares its main window, Form1.
 */
#include "kalvori6/app.h"

#include "kalvori6/menuprincipal.h"

namespace kalvori6 {

kv::Program& App()
{
    static kv::Program program(QStringLiteral("kalvori6"));
    return program;
}

void DeclareWindows()
{
    kv::DeclaraVentanas<Form1>(App());
}

} // namespace kalvori6
