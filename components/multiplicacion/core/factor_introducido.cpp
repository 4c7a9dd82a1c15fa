#include "components/multiplicacion/core/factor_introducido.h"

#include "common/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace kv::multiplicacion {

FactorIntroducido LeeFactorIntroducido(QStringView respuesta)
{
    FactorIntroducido r;
    const std::optional<double> numero = ParseSystemNumber(respuesta);
    // A negative value is ignored like a text that is not a number: its "-"
    // would otherwise stand in the factor box and be taken for a digit.
    if (!numero || !std::isfinite(*numero) || *numero < 0)
        return r;
    const double x = Int(*numero) + 0.0; // + 0.0 turns -0 into 0
    if (x > kMaximoFactorIntroducido) {
        r.resultado = FactorIntroducido::Estado::DemasiadoGrande;
        return r;
    }
    r.resultado = FactorIntroducido::Estado::Aceptado;
    r.valor = x;
    r.cifras = int(Str(x).size());
    return r;
}

QString MensajeFactorDemasiadoGrande()
{
    return QStringLiteral("El valor introducido es demasiado grande.");
}

FactorDecimalIntroducido LeeFactorDecimal(QStringView respuesta)
{
    using Estado = FactorDecimalIntroducido::Estado;
    FactorDecimalIntroducido r;
    bool desborde = false;
    const std::optional<double> numero = ParseSystemNumber(respuesta, &desborde);
    if (!numero) {
        if (desborde)
            r.resultado = Estado::DemasiadoGrande;
        return r;
    }
    if (*numero < 0)
        return r;
    // The same number without rounding: the system's group marks dropped,
    // its decimal comma read as the decimal mark.
    QString texto = respuesta.toString();
    texto.remove(u'.');
    const NumeroExacto exacto = ValorConComaExacto(texto);
    const long long enteras = std::max(0LL, static_cast<long long>(exacto.Digits.size()) + exacto.Exponent);
    const long long decimales = std::max(0LL, -exacto.Exponent);
    if (enteras > 10) {
        r.resultado = Estado::DemasiadoGrande;
        return r;
    }
    if (decimales > 5) {
        r.resultado = Estado::NoValido;
        return r;
    }
    // Every digit written out: the whole part (zeros added after the digits
    // when the exponent asks for them), then the decimals.
    const QString cifras = QString::fromStdString(exacto.Digits);
    const qsizetype n = cifras.size();
    QString entera = enteras == 0 ? QStringLiteral("0") : cifras.left(qsizetype(enteras));
    if (exacto.Exponent > 0)
        entera += QString(qsizetype(exacto.Exponent), u'0');
    r.texto = entera;
    if (decimales > 0) {
        const qsizetype ceros = qsizetype(decimales) - n;
        r.texto += u',' + (ceros > 0 ? QString(ceros, u'0') + cifras : cifras.right(qsizetype(decimales)));
    }
    r.resultado = Estado::Aceptado;
    r.cifras = int(entera.size());
    r.decimales = int(decimales);
    return r;
}

QString MensajeDatoNoValido()
{
    return QStringLiteral("El dato introducido no es válido");
}

} // namespace kv::multiplicacion
