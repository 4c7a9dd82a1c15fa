/*
 * Draws the whole number for the reading and writing exercise and checks both directions of
 * answer: digits typed for words, and words typed for digits. GeneraNumero uses either a single
 * draw filtered by size or a digit-by-digit draw, then may zero one inner digit. EsElNumero and
 * ComparaLectura are independent of it and keep no state.
 */
#include "kalvori1/core/lecturaescritura.h"

#include "common/core/numbers.h"
#include "common/core/text.h"

#include <algorithm>
#include <cmath>

namespace kalvori1 {

namespace {
// Every digit of a double draw is exact up to this many digits.
constexpr int CifrasExactas = 15;

std::uint64_t Potencia10(int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

QString SinBlancos(QStringView s)
{
    QString out;
    out.reserve(s.size());
    // Only the space character is removed; a tab stays and so makes the texts differ.
    for (const QChar c : s)
        if (c != u' ')
            out += c;
    return out;
}
} // namespace

std::uint64_t GeneraNumero(int cifras, bool fuerzaCeros, kv::RandomSource& rnd)
{
    cifras = std::clamp(cifras, 1, 19);
    std::uint64_t x = 0;
    if (cifras <= CifrasExactas) {
        const double m = kv::PowerOfTen(cifras - 1);
        x = static_cast<std::uint64_t>(kv::DrawDigits(rnd, cifras, [m](double v) { return v >= m; }));
    } else {
        x = static_cast<std::uint64_t>(kv::Draw(rnd, 9, 1));
        for (int i = 1; i < cifras; ++i)
            x = x * 10 + static_cast<std::uint64_t>(kv::Draw(rnd, 10, 0));
    }
    if (fuerzaCeros && cifras > 2) {
        // p runs from 2 to cifras - 1; with 40758 and p = 2, lugar is 10, the tens digit 5 is
        // read, and 40758 - 50 gives 40708.
        const int p = kv::Draw(rnd, cifras - 2, 2);
        const std::uint64_t lugar = Potencia10(p - 1);
        x -= (x / lugar % 10) * lugar;
    }
    return x;
}

bool EsElNumero(QStringView respuesta, std::uint64_t numero)
{
    QString sinPuntos = respuesta.toString();
    sinPuntos.remove(u'.');
    return kv::ValExacto(sinPuntos) == kv::ValExacto(QString::number(numero));
}

ComparaPalabras ComparaLectura(QStringView respuesta, QStringView palabras)
{
    const QString a = SinBlancos(kv::Trim(respuesta));
    const QString b = SinBlancos(palabras);
    const qsizetype corta = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < corta && a[i].toLower() == b[i].toLower())
        ++i;
    ComparaPalabras r;
    r.iguales = i == a.size() && i == b.size();
    if (!r.iguales) {
        r.posicion = int(i) + 1;
        r.resto = a.mid(i, 7);
    }
    return r;
}

} // namespace kalvori1
