// The check and the reading of a typed fraction in the fraction operation
// windows. The first bytes give the operation and its four operands (2 to
// 100, as the draws give them); the rest is the typed answer, numerator and
// denominator split at the first "/".
// Properties: the solution of drawn operands has a denominator other than
// 0 and, written in figures, is a right answer; an answer is right only
// when both boxes hold text, the denominator reads as a finite number other
// than 0, the numerator as a finite number, and the two cross products are
// equal; every variant of the words reads any typed fraction into a text
// that is not empty; the reading of the operation starts with a blank only
// when its variant alternates and the box's text did not start with one.

#include "common/core/numbers.h"
#include "fuzz/fuzz.h"
#include "kalvori4/core/operacionesfracciones.h"

#include <cmath>

using namespace kalvori4;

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

    if (RespuestaCorrecta(numerador, denominador, s)) {
        bool desbordaN = false, desbordaD = false;
        const double n = kv::Val(numerador, &desbordaN);
        const double d = kv::Val(denominador, &desbordaD);
        kvfuzz::Check(!numerador.isEmpty() && !denominador.isEmpty(), "a right answer has both boxes", texto);
        kvfuzz::Check(!desbordaN && !desbordaD && std::isfinite(n) && std::isfinite(d) && d != 0,
                      "a right answer reads as finite numbers over a denominator other than 0", texto);
        kvfuzz::Check(n * s[1] == s[0] * d, "a right answer is equal in value", texto);
    }

    for (auto variante : {kv::VarianteFraccion::Operacion, kv::VarianteFraccion::ConSigno})
        kvfuzz::Check(!PalabrasCajas(numerador, denominador, variante).isEmpty(), "a fraction has words", texto);

    const VarianteOperacion& v = Variante(operacion);
    const QString lectura = LecturaOperacion(v, texto, QStringLiteral("a"), v.signo, QStringLiteral("b"),
                                             QStringLiteral("="), numerador);
    kvfuzz::Check(lectura.startsWith(u' ') == (v.blancoAlterno && !texto.startsWith(u' ')),
                  "the reading's leading blank alternates as its variant says", texto);
    return 0;
}
