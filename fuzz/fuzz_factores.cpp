// The factors typed on F2 and F3 of the multiplication windows, whole and
// with decimals, read from the input as one reply.
// Properties: an accepted whole factor is a whole number from 0 to the
// largest allowed and has as many digits as it says, and typed again gives
// itself; an accepted decimal factor is written in plain digits (1 to 10
// before the comma, 0 to 5 after it, no trailing zero after it), agrees
// with its counts, and typed again gives itself.

#include "components/multiplicacion/core/factor_introducido.h"
#include "fuzz/fuzz.h"

#include <QRegularExpression>
#include <cmath>

using namespace kv::multiplicacion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString respuesta = kvfuzz::Text(data, size);

    const FactorIntroducido f = LeeFactorIntroducido(respuesta);
    if (f.resultado == FactorIntroducido::Estado::Aceptado) {
        kvfuzz::Check(f.valor >= 0 && f.valor <= kMaximoFactorIntroducido && f.valor == std::floor(f.valor),
                      "an accepted factor is whole and in range", respuesta);
        const QString escrito = QString::number(f.valor, 'f', 0);
        kvfuzz::Check(f.cifras == escrito.size(), "an accepted factor has the digits it says", respuesta);
        const FactorIntroducido otra = LeeFactorIntroducido(escrito);
        kvfuzz::Check(otra.resultado == FactorIntroducido::Estado::Aceptado && otra.valor == f.valor,
                      "an accepted factor typed again gives itself", respuesta);
    }

    const FactorDecimalIntroducido d = LeeFactorDecimal(respuesta);
    if (d.resultado == FactorDecimalIntroducido::Estado::Aceptado) {
        static const QRegularExpression forma(QStringLiteral("^([0-9]{1,10})(,([0-9]{0,4}[1-9]))?$"));
        const QRegularExpressionMatch m = forma.match(d.texto);
        kvfuzz::Check(m.hasMatch(), "an accepted decimal factor is plain digits", respuesta + u'|' + d.texto);
        kvfuzz::Check(d.cifras == m.capturedLength(1) && d.decimales == m.capturedLength(3),
                      "an accepted decimal factor agrees with its counts", respuesta + u'|' + d.texto);
        const FactorDecimalIntroducido otra = LeeFactorDecimal(d.texto);
        kvfuzz::Check(otra.resultado == FactorDecimalIntroducido::Estado::Aceptado && otra.texto == d.texto,
                      "an accepted decimal factor typed again gives itself", respuesta + u'|' + d.texto);
    }
    return 0;
}
