#pragma once
// Every program built in this tree, by name, for the tools that load any of
// their windows (kvshot, the benchmark's probe). The build defines
// KV_HAS_KALVORIn for each program library it links.

#include "common/program.h"

#include <QString>

#ifdef KV_HAS_KALVORI2
#include "kalvori2/app.h"
#endif
#ifdef KV_HAS_KALVORI3
#include "kalvori3/app.h"
#endif
#ifdef KV_HAS_KALVORI5
#include "kalvori5/app.h"
#endif

namespace kvtools {

// The program called `name` with its windows declared, or null.
inline kv::Program* ProgramByName(const QString& name)
{
#ifdef KV_HAS_KALVORI2
    if (name == u"kalvori2") {
        kalvori2::DeclareWindows();
        return &kalvori2::App();
    }
#endif
#ifdef KV_HAS_KALVORI3
    if (name == u"kalvori3") {
        kalvori3::DeclareWindows();
        return &kalvori3::App();
    }
#endif
#ifdef KV_HAS_KALVORI5
    if (name == u"kalvori5") {
        kalvori5::DeclareWindows();
        return &kalvori5::App();
    }
#endif
    Q_UNUSED(name);
    return nullptr;
}

} // namespace kvtools
