// Fractions in words: a numerator and a denominator from the first sixteen
// bytes (any doubles: infinities, not-a-number, huge and tiny values) and
// the variant from the next byte.
// Properties: the words are never empty; a value of 10^15 or more in
// absolute value, or not finite, is written in figures as the system writes
// it; a value below that is written in letters only; one fraction's words
// are the numerator's words, a blank and the denominator's words, with an
// "s" exactly when the numerator is not one.

#include "common/core/letras.h"
#include "common/core/numbers.h"
#include "fuzz/fuzz.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes bytes(data, size);
    const double n = bytes.Raw<double>();
    const double d = bytes.Raw<double>();
    const auto variante = kv::VarianteFraccion(bytes.Byte() % 3);
    const bool conSigno = variante == kv::VarianteFraccion::ConSigno;
    const QString detalle = QStringLiteral("%1 / %2, variant %3").arg(n).arg(d).arg(int(variante));

    for (double v : {n, d})
        for (bool ordinal : {false, true}) {
            const QString w = kv::ConvierteEnLetras(v, ordinal, variante);
            kvfuzz::Check(!w.isEmpty(), "the words are never empty", detalle);
            if (!std::isfinite(v) || std::fabs(v) >= 1e15) {
                kvfuzz::Check(w == kv::Str(v), "a value the words do not serve is written in figures", detalle);
            } else {
                bool letras = true;
                for (QChar c : w)
                    letras = letras && !c.isDigit();
                kvfuzz::Check(letras, "a value the words serve is written in letters", detalle + u' ' + w);
            }
        }

    const QString fraccion = kv::PalabrasFraccion(n, d, variante);
    const QString numerador = kv::ConvierteEnLetras(n, false, variante);
    const QString denominador = kv::ConvierteEnLetras(d, true, variante);
    const bool uno = conSigno ? std::fabs(n) == 1 : n == 1;
    kvfuzz::Check(fraccion == numerador + u' ' + denominador + (uno ? QString() : QStringLiteral("s")),
                  "a fraction is its numerator, a blank and its denominator, plural unless one", detalle);
    return 0;
}
