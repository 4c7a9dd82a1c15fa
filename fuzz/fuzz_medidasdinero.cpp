// The typed answers of kalvori6's lengths, notes and coins, and story
// problems. The first bytes draw a length (and give a raw one), a set of
// pieces and a story problem of each magnitude; the rest of the input is
// the text the pupil types.
// Properties of the lengths: the seven digits of a length make it up; the
// length written in any unit as the solution shows it is judged right in
// that unit; "," and "." read alike; a typed value judged right lies within
// half a millimetre of the length; an unknown unit is never right.
// Properties of the typed value of the pieces: the value written as the
// window writes an amount reads back to its cents; "," and "." read alike;
// a value read lies within half a cent of the number typed and fits in 32
// bits, and a number that does not fit gives no value.
// Properties of the story problems: the expected answer is a finite number;
// the solution the window shows, and the same number grouped in thousands,
// are judged right; the message of F5 starts with it; a typed answer judged
// right is the system reading of the text within 10^-8 of the expected one.

#include "common/core/numbers.h"
#include "common/core/random.h"
#include "fuzz/fuzz.h"
#include "kalvori6/core/billetesymonedas.h"
#include "kalvori6/core/complejaoincompleja.h"
#include "kalvori6/core/problemas.h"
#include "kalvori6/core/unidades.h"

#include <cmath>
#include <vector>

namespace {

using namespace kalvori6;

QString ConPunto(QString s)
{
    return s.replace(u',', u'.');
}

QString ConComa(QString s)
{
    return s.replace(u'.', u',');
}

void Longitudes(std::int32_t mm, int u, const QString& tecleado)
{
    const auto detalle = [&] { return QStringLiteral("%1 mm in unit %2, typed \"%3\"").arg(mm).arg(u).arg(tecleado); };
    if (mm <= 9999999) {
        const std::array<int, NumEscalas> cifras = CifrasMedida(mm);
        std::int64_t suma = 0;
        for (int c : cifras) {
            kvfuzz::Check(c >= 0 && c <= 9, "every place holds a digit", detalle);
            suma = suma * 10 + c;
        }
        kvfuzz::Check(suma == mm, "the digits make up the length", detalle);
    }
    for (int v = 0; v < NumEscalas; ++v) {
        const QString solucion = SolucionMedida(mm, v);
        kvfuzz::Check(MedidaCorrecta(mm, solucion, v) && MedidaCorrecta(mm, ConPunto(solucion), v),
                      "the solution shown is right in its unit",
                      [&] { return solucion + QStringLiteral(" / ") + detalle(); });
    }
    kvfuzz::Check(!MedidaCorrecta(mm, tecleado, -1) && !MedidaCorrecta(mm, tecleado, NumEscalas),
                  "an unknown unit is never right", detalle);
    const bool correcta = MedidaCorrecta(mm, tecleado, u);
    kvfuzz::Check(correcta == MedidaCorrecta(mm, ConPunto(tecleado), u)
                      && correcta == MedidaCorrecta(mm, ConComa(tecleado), u),
                  "\",\" and \".\" read alike", detalle);
    if (correcta) {
        const double leido = kv::Val(ConPunto(tecleado)) * kv::PowerOfTen(6 - u);
        kvfuzz::Check(std::fabs(leido - mm) <= 0.5, "a right length lies within half a millimetre", detalle);
    }
}

void Piezas(const CuentaPiezas& cuenta, const QString& tecleado)
{
    const std::int64_t total = TotalPiezas(cuenta);
    if (total <= INT32_MAX) {
        const QString escrito = TextoImporte(std::int32_t(total));
        kvfuzz::Check(LeeCentimos(escrito) == total && LeeCentimos(ConPunto(escrito)) == total,
                      "the amount written reads back to its cents", escrito);
    }
    const auto detalle = [&] { return QStringLiteral("typed \"%1\"").arg(tecleado); };
    const std::optional<std::int32_t> leido = LeeCentimos(tecleado);
    kvfuzz::Check(leido == LeeCentimos(ConPunto(tecleado)) && leido == LeeCentimos(ConComa(tecleado)),
                  "\",\" and \".\" read alike", detalle);
    bool overflow = false;
    const double centimos = kv::Val(ConPunto(tecleado), &overflow) * 100;
    if (leido)
        kvfuzz::Check(std::fabs(centimos - *leido) <= 0.5, "the cents read lie within half a cent of the number",
                      detalle);
    else
        kvfuzz::Check(overflow || !(std::fabs(centimos) < 2147483647.5), "only a number beyond 32 bits gives no value",
                      detalle);
}

std::vector<Problema> SorteaProblemas(kvfuzz::Bytes& bytes)
{
    std::vector<Problema> problemas;
    Problema anterior;
    for (int m = 0; m < NumMagnitudes; ++m) {
        kv::ScriptedRandom random;
        for (int i = 0; i < 12; ++i)
            random.Push(bytes.Byte() / 256.0);
        const std::int16_t ultimo = std::int16_t(bytes.Byte() % 6);
        anterior = GeneraProblema(m, random, ultimo, anterior);
        problemas.push_back(anterior);
    }
    return problemas;
}

void Problemas(const std::vector<Problema>& problemas, const QString& tecleado)
{
    for (const Problema& p : problemas) {
        const auto detalle = [&] {
            return QStringLiteral("magnitude %1 template %2: %3").arg(p.Magnitud).arg(p.Enunciado).arg(p.Texto);
        };
        const double esperada = RespuestaEsperada(p);
        kvfuzz::Check(std::isfinite(esperada), "the expected answer is a number", detalle);
        const QString solucion = kv::Str(esperada);
        kvfuzz::Check(RespuestaCorrecta(p, solucion), "the solution shown is right",
                      [&] { return solucion + u' ' + detalle(); });
        kvfuzz::Check(MensajeSolucion(p).startsWith(solucion + u' '), "F5 shows the solution", detalle);
        const QString agrupada = kv::FormateaNumeroDecimal(esperada);
        kvfuzz::Check(RespuestaCorrecta(p, agrupada), "the solution grouped in thousands is right",
                      [&] { return agrupada + u' ' + detalle(); });
        if (RespuestaCorrecta(p, tecleado))
            kvfuzz::Check(std::fabs(kv::ParseSystemNumber(tecleado).value_or(0.0) - esperada) < 1e-8,
                          "a right answer is within 10^-8", [&] { return tecleado + u' ' + detalle(); });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool cargadas = (CargaUnidades(), true);
    (void)cargadas;
    kvfuzz::Bytes bytes(data, size);

    kv::ScriptedRandom random;
    for (int i = 0; i < 3; ++i)
        random.Push(bytes.Byte() / 256.0);
    const Medida medida = GeneraMedida(random);
    const std::int32_t cruda = bytes.Raw<std::int32_t>() & 0x7fffffff;
    const int unidad = bytes.Byte() % NumEscalas;

    CuentaPiezas cuenta{};
    for (int k = 0; k < NumPiezas; ++k) {
        const std::uint8_t b = bytes.Byte();
        cuenta[std::size_t(k)] = std::int16_t(b < 250 ? b % 8 : MaximoPiezas - (b - 250));
    }

    const std::vector<Problema> problemas = SorteaProblemas(bytes);
    const QString tecleado = bytes.Rest();
    Longitudes(medida.Milimetros, medida.EscalaPedida, tecleado);
    Longitudes(cruda, unidad, tecleado);
    Piezas(cuenta, tecleado);
    Problemas(problemas, tecleado);
    return 0;
}
