/*
 * Sets each type flag by a substring search in the statement; the fourth flag is always false.
 */
#include "kalvori7/core/tiposproblema.h"

namespace kalvori7 {

kv::problemas::TiposProblema TiposDelEnunciado(QStringView enunciado)
{
    return {enunciado.contains(u"erím"), enunciado.contains(u"uperfi") || enunciado.contains(u"rea"),
            enunciado.contains(u"olum"), false};
}

} // namespace kalvori7
