/*
 * Works on a length held as whole millimetres. GeneraMedida draws it, and CifrasMedida splits it
 * into one decimal digit per unit. MedidaCorrecta and SolucionMedida scale it by 10^(6 - u) to and
 * from unit u. Outside units 0 to 6 the two label tables give an empty text.
 */
#include "kalvori6/core/complejaoincompleja.h"

#include "common/core/numbers.h"

namespace kalvori6 {

QString CabeceraEscala(int u)
{
    static const char* const cabeceras[] = {"KMs", "HMs", "DAM", "Mts", "DMs", "CMs", "MMs"};
    return u >= 0 && u < NumEscalas ? QString::fromLatin1(cabeceras[u]) : QString();
}

QString EntradaEscala(int u)
{
    static const char* const entradas[] = {" Km", " Hm", " Dam", " M", " Dm", " Cm", " Mm"};
    return u >= 0 && u < NumEscalas ? QString::fromLatin1(entradas[u]) : QString();
}

Medida GeneraMedida(kv::RandomSource& rnd)
{
    // From 1, so that a length is never 0 (which any text would match).
    const int x = kv::Draw(rnd, 10000, 1);
    int d = kv::Draw(rnd, 3, 4);
    // d takes 4, 5 or 6, and 6 becomes 5, so the factor is 100 mm with chance 1/3 and 10 mm with
    // chance 2/3.
    if (d == 6)
        d = 5;
    Medida m;
    m.Milimetros = x * std::int32_t(kv::PowerOfTen(6 - d));
    m.EscalaPedida = std::int16_t(kv::Draw(rnd, NumEscalas, 0));
    return m;
}

std::array<int, NumEscalas> CifrasMedida(std::int32_t milimetros)
{
    std::array<int, NumEscalas> cifras{};
    for (int i = NumEscalas - 1; i >= 0; --i) {
        // Takes digits from the least significant end, so any digits above the seventh are
        // dropped.
        cifras[std::size_t(i)] = milimetros % 10;
        milimetros /= 10;
    }
    return cifras;
}

bool MedidaCorrecta(std::int32_t milimetros, QStringView respuesta, int u)
{
    if (u < 0 || u >= NumEscalas)
        return false;
    QString texto = respuesta.toString();
    texto.replace(u',', u'.');
    // Example: "1,5" in unit 3 gives 1.5 * 1000 = 1500 mm.
    const std::optional<std::int32_t> mm = kv::CLng(kv::Val(texto) * kv::PowerOfTen(6 - u));
    return mm && *mm == milimetros;
}

QString SolucionMedida(std::int32_t milimetros, int u)
{
    // Divides in double, e.g. 1234 mm in unit 0 gives 0.001234.
    return kv::Str(milimetros / kv::PowerOfTen(6 - u));
}

} // namespace kalvori6
