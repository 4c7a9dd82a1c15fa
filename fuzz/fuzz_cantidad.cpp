// The values typed into the input boxes of kalvori4's quantity window and the
// answers typed into it, on an exercise taken from the first bytes; the rest
// of the input is lines typed alternately as a value and as an answer.
// Properties: a typed value is refused, too large, or a whole number from the
// box's minimum to 32767; the text "&Ver solución" shows for any exercise the
// values can make is a whole part with at most enough decimals for 5
// characters, never ends in a comma, and is itself taken as right; an answer
// is right only when it reads as the exact value or as that text.

#include "common/core/numbers.h"
#include "fuzz/fuzz.h"
#include "kalvori4/core/cantidad.h"

#include <QStringList>
#include <cmath>

namespace {

using kalvori4::ValorIntroducido;

QString Estado(int cantidad, int numerador, int denominador, const QString& tecleado)
{
    return QStringLiteral("%1 × %2 / %3, typed %4").arg(cantidad).arg(numerador).arg(denominador).arg(tecleado);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes bytes(data, size);
    int cantidad = bytes.Raw<std::uint16_t>() & 0x7FFF;
    int numerador = bytes.Raw<std::uint16_t>() & 0x7FFF;
    int denominador = std::max(2, bytes.Raw<std::uint16_t>() & 0x7FFF);

    const QStringList lineas = bytes.Rest().split(u'\n');
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString& tecleado = lineas[i];
        if (i % 2 == 0) {
            const int minimo = (i / 2) % 3 == 2 ? 2 : 0;
            const ValorIntroducido v = kalvori4::LeeValorIntroducido(tecleado, minimo);
            if (v.estado == ValorIntroducido::Valido) {
                kvfuzz::Check(v.valor >= minimo, "a value taken is at least the minimum",
                              Estado(cantidad, numerador, denominador, tecleado));
                kvfuzz::Check(std::nearbyint(kv::Val(tecleado)) == v.valor, "a value taken is the typed one rounded",
                              Estado(cantidad, numerador, denominador, tecleado));
                if ((i / 2) % 3 == 0)
                    cantidad = v.valor;
                else if ((i / 2) % 3 == 1)
                    numerador = v.valor;
                else
                    denominador = v.valor;
            } else if (v.estado == ValorIntroducido::DemasiadoGrande) {
                kvfuzz::Check(!(kv::Val(tecleado) < 32767.5), "only a value beyond 16 bits is too large",
                              Estado(cantidad, numerador, denominador, tecleado));
            }
        }
        const double valor = kalvori4::SolucionCantidad(cantidad, numerador, denominador);
        const QString solucion = kalvori4::TextoSolucionCantidad(valor);
        const qsizetype coma = solucion.indexOf(u',');
        kvfuzz::Check(!solucion.endsWith(u','), "no bare comma", Estado(cantidad, numerador, denominador, solucion));
        kvfuzz::Check(coma < 0 || solucion.size() <= 5, "decimals only within 5 characters",
                      Estado(cantidad, numerador, denominador, solucion));
        kvfuzz::Check(std::fabs(kv::ValorConComa(solucion) - valor) < 1e-3 * std::max(1.0, valor),
                      "the solution's text is the value cut", Estado(cantidad, numerador, denominador, solucion));
        kvfuzz::Check(kalvori4::CantidadCorrecta(solucion, valor), "the solution shown is right",
                      Estado(cantidad, numerador, denominador, solucion));
        if (i % 2 == 1 && kalvori4::CantidadCorrecta(tecleado, valor)) {
            const double leida = kv::ValorConComa(tecleado);
            kvfuzz::Check(leida == valor || leida == kv::ValorConComa(solucion),
                          "a right answer reads as the value or as the solution",
                          Estado(cantidad, numerador, denominador, tecleado));
        }
    }
    return 0;
}
