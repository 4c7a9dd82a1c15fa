#include "kalvori1/respuesta.h"

#include "common/controls_text.h"
#include "common/core/numbers.h"
#include "common/services.h"

namespace kalvori1 {

std::optional<double> LeeRespuesta(kv::TextBox& caja, Lector lector)
{
    bool overflow = false;
    const QString texto = caja.Text();
    const double valor = lector == Lector::LeeNumero ? kv::LeeNumero(texto, &overflow) : kv::Val(texto, &overflow);
    if (!overflow)
        return valor;
    kv::MsgBox(QStringLiteral("El valor introducido no es válido."), kv::mb::OKOnly);
    caja.SetText(QString());
    return std::nullopt;
}

} // namespace kalvori1
