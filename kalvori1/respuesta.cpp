/*
 * Reads answer boxes as doubles with the chosen reader. LeeRespuesta is LeeRespuestas called on a
 * list of one box, and it takes that list's only value.
 */
#include "kalvori1/respuesta.h"

#include "common/controls_text.h"
#include "common/core/numbers.h"
#include "common/services.h"

namespace kalvori1 {

std::optional<double> LeeRespuesta(kv::TextBox& caja, Lector lector)
{
    const std::optional<std::vector<double>> valores = LeeRespuestas({&caja}, lector);
    if (!valores)
        return std::nullopt;
    return valores->front();
}

std::optional<std::vector<double>> LeeRespuestas(const std::vector<kv::TextBox*>& cajas, Lector lector)
{
    std::vector<double> valores;
    std::vector<kv::TextBox*> desbordadas;
    for (kv::TextBox* caja : cajas) {
        bool overflow = false;
        const QString texto = caja->Text();
        // A value is stored even when it overflowed. The overflowing boxes are gathered so that
        // all of them are emptied and one message covers them.
        valores.push_back(lector == Lector::LeeNumero ? kv::LeeNumero(texto, &overflow) : kv::Val(texto, &overflow));
        if (overflow)
            desbordadas.push_back(caja);
    }
    if (desbordadas.empty())
        return valores;
    // Emptied before the message: the window may be closed while it shows.
    for (kv::TextBox* caja : desbordadas)
        caja->SetText(QString());
    kv::MsgBox(QStringLiteral("El valor introducido no es válido."), kv::mb::OKOnly);
    return std::nullopt;
}

} // namespace kalvori1
