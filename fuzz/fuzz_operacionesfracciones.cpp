// The check and the reading of a typed fraction in the fraction operation
// windows. The first bytes give the operation and its four operands (2 to
// 100, as the draws give them); the rest is the typed answer, numerator and
// denominator split at the first "/".
// Properties: the solution of drawn operands has a denominator other than
// 0 and, written in figures, is a right answer; an answer is right only
// when both boxes hold text, both read as finite numbers and the
// denominator's value is not 0; when both numbers, as written, are whole
// numbers of a common power of ten below 10^30, the answer is right exactly
// when the two cross products worked out in 128-bit integers are equal;
// every variant of the words reads any typed fraction into a text that is
// not empty; the reading of the operation starts with a blank only when its
// variant alternates and the box's text did not start with one.

#include "common/core/numbers.h"
#include "fuzz/fuzz.h"
#include "kalvori4/core/operacionesfracciones.h"

#include <algorithm>
#include <optional>

using namespace kalvori4;

namespace {

__extension__ using Entero = __int128;

// Two numbers as written, as whole multiples of their common power of ten,
// when both have every digit and fit in 30 digits so.
struct Escalados {
    Entero n, d;
};
std::optional<Escalados> AEscalaComun(const kv::NumeroExacto& n, const kv::NumeroExacto& d)
{
    if (!n.Completo || !d.Completo)
        return std::nullopt;
    const long long escala = std::min(n.Digits.empty() ? d.Exponent : n.Exponent,
                                      d.Digits.empty() ? n.Exponent : d.Exponent);
    const auto entero = [escala](const kv::NumeroExacto& x) -> std::optional<Entero> {
        if (x.Digits.empty())
            return Entero(0);
        const long long ceros = x.Exponent - escala;
        if (ceros < 0 || static_cast<long long>(x.Digits.size()) + ceros > 30)
            return std::nullopt;
        Entero v = 0;
        for (char c : x.Digits)
            v = v * 10 + (c - '0');
        for (long long i = 0; i < ceros; ++i)
            v *= 10;
        return x.Negativo ? -v : v;
    };
    const std::optional<Entero> en = entero(n), ed = entero(d);
    if (!en || !ed)
        return std::nullopt;
    return Escalados{*en, *ed};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes bytes(data, size);
    const auto operacion = static_cast<Operacion>(bytes.Byte() % 4);
    int o[4];
    for (int& v : o)
        v = 2 + bytes.Byte() % 99;
    const QString texto = bytes.Rest();
    const qsizetype barra = texto.indexOf(u'/');
    const QString numerador = barra < 0 ? texto : texto.left(barra);
    const QString denominador = barra < 0 ? QString() : texto.mid(barra + 1);

    const SolucionFraccion s = CalculaSolucion(operacion, o[0], o[1], o[2], o[3]);
    kvfuzz::Check(s[1] != 0, "a drawn operation has a denominator", texto);
    kvfuzz::Check(RespuestaCorrecta(QString::number(s[0]), QString::number(s[1]), s),
                  "the solution in figures is right", texto);

    const bool correcta = RespuestaCorrecta(numerador, denominador, s);
    const kv::NumeroExacto n = kv::ValExacto(numerador), d = kv::ValExacto(denominador);
    bool desbordaN = false, desbordaD = false;
    kv::Val(numerador, &desbordaN);
    kv::Val(denominador, &desbordaD);
    const bool juzgable = !numerador.isEmpty() && !denominador.isEmpty() && !desbordaN && !desbordaD;
    if (correcta)
        kvfuzz::Check(juzgable && n.Completo && d.Completo && !d.Digits.empty(),
                      "a right answer has both boxes, finite numbers and a denominator other than 0", texto);
    const std::optional<Escalados> e = AEscalaComun(n, d);
    if (e && juzgable)
        kvfuzz::Check(correcta == (!d.Digits.empty() && e->n * s[1] == s[0] * e->d),
                      "an answer is right exactly when the cross products are equal", texto);

    for (auto variante : {kv::VarianteFraccion::Operacion, kv::VarianteFraccion::ConSigno})
        kvfuzz::Check(!PalabrasCajas(numerador, denominador, variante).isEmpty(), "a fraction has words", texto);

    const VarianteOperacion& v = Variante(operacion);
    const QString lectura = LecturaOperacion(v, texto, QStringLiteral("a"), v.signo, QStringLiteral("b"),
                                             QStringLiteral("="), numerador);
    kvfuzz::Check(lectura.startsWith(u' ') == (v.blancoAlterno && !texto.startsWith(u' ')),
                  "the reading's leading blank alternates as its variant says", texto);
    return 0;
}
