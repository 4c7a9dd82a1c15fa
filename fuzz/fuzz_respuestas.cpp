// The typed answers of kalvori3's exercise windows, read as the windows read
// them (the leading number of each box) and checked by their own rules.
// The first bytes choose the exercise; the rest of the input, split at
// line feeds, gives the boxes.
// Properties of multiples and divisors: answers below 1 (an empty box among
// them) are refused and nothing else is; a right answer keeps every rule of
// its kind; the check of the same answers gives the same verdict; the
// window's own solution is right.
// Properties of the quick tables' limit: every typed limit is read without
// overflow; an accepted limit of modes 1 to 3 lies between 1 and the mode's
// largest, and "Al pulsar Salir" accepts anything.

#include "common/core/numbers.h"
#include "fuzz/fuzz.h"
#include "kalvori3/core/multiplosydivisores.h"
#include "kalvori3/core/tablasrapidas.h"

#include <QStringList>
#include <cmath>

namespace {

using kalvori3::EjercicioMultidivi;
using kalvori3::VeredictoMultidivi;

void Multidivi(kvfuzz::Bytes& bytes)
{
    EjercicioMultidivi e;
    if (bytes.Byte() % 2 == 0) {
        e.TipoEjercicio = kalvori3::Multiplos;
        e.NumeroDado = 2 + bytes.Byte() % 9;
    } else {
        e.TipoEjercicio = kalvori3::Divisores;
        int f[3];
        for (int& x : f)
            x = 1 + bytes.Byte() % 10;
        if (f[0] == f[1] || f[0] == f[2] || f[1] == f[2])
            return; // the draw never gives equal factors
        e.Factores = {f[0], f[1], f[2]};
        e.NumeroDado = f[0] * f[1] * f[2];
    }
    const QStringList cajas = bytes.Rest().split(u'\n');
    std::array<double, 3> v{};
    for (int i = 0; i < 3; ++i)
        v[std::size_t(i)] = kv::Val(i < cajas.size() ? cajas[i] : QString());
    const VeredictoMultidivi r = e.Comprueba(v);
    const QString detalle = cajas.join(u'|');

    const bool bajo = !(v[0] >= 1) || !(v[1] >= 1) || !(v[2] >= 1);
    kvfuzz::Check(bajo == (r == VeredictoMultidivi::NoValidos), "exactly the answers below 1 are refused", detalle);
    kvfuzz::Check(e.Comprueba(v) == r, "the same answers, the same verdict", detalle);
    if (r == VeredictoMultidivi::Correcto) {
        for (double x : v) {
            const std::optional<std::int32_t> n = kv::CLng(x);
            kvfuzz::Check(n.has_value(), "a right answer fits a whole number", detalle);
            if (e.TipoEjercicio == kalvori3::Multiplos)
                kvfuzz::Check(x > e.NumeroDado && *n % e.NumeroDado == 0, "a right multiple", detalle);
            else
                kvfuzz::Check(x != e.NumeroDado && x != 1 && e.NumeroDado % *n == 0, "a right divisor", detalle);
        }
        if (e.TipoEjercicio == kalvori3::Multiplos)
            kvfuzz::Check(v[0] != v[1] && v[0] != v[2] && v[1] != v[2], "three different multiples", detalle);
    }
    const std::array<int, 3> s = e.Solucion();
    kvfuzz::Check(e.Comprueba({double(s[0]), double(s[1]), double(s[2])}) == VeredictoMultidivi::Correcto,
                  "the solution shown is right", detalle);
}

void LimiteRapidas(const QString& texto)
{
    static constexpr int Maximos[4] = {0, 60, 500, 100};
    const double valor = kv::Val(texto);
    for (int modo = 0; modo < 4; ++modo) {
        const kalvori3::LimiteLeido l = kalvori3::CompruebaLimite(modo, valor);
        if (modo == kalvori3::AlPulsarSalir)
            kvfuzz::Check(l.estado == kalvori3::Limite::Aceptado, "Al pulsar Salir accepts any limit", texto);
        else if (l.estado == kalvori3::Limite::Aceptado)
            kvfuzz::Check(l.valor >= 1 && l.valor <= Maximos[modo], "an accepted limit lies in its range", texto);
        else
            kvfuzz::Check(l.estado == (valor <= 0.5 ? kalvori3::Limite::DemasiadoPequeno : kalvori3::Limite::DemasiadoGrande),
                          "a refused limit is too small when it rounds below 1, too large otherwise", texto);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes bytes(data, size);
    const std::uint8_t cual = bytes.Byte();
    if (cual % 2 == 0) {
        Multidivi(bytes);
    } else {
        LimiteRapidas(bytes.Rest());
    }
    return 0;
}
