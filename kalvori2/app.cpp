/*
 * App builds one Program named "kalvori2" on first call; DeclareWindows registers Form1 with it.
 */
#include "kalvori2/app.h"

#include "kalvori2/menuprincipal.h"

namespace kalvori2 {

kv::Program& App()
{
    static kv::Program program(QStringLiteral("kalvori2"));
    return program;
}

void DeclareWindows()
{
    kv::DeclaraVentanas<Form1>(App());
}

} // namespace kalvori2
