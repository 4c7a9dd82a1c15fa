#include "components/division/core/division.h"

#include "common/core/numbers.h"
#include "common/core/text.h"

#include <algorithm>
#include <cmath>

namespace kv::division {

namespace {

// Wide enough for the exact check of a quotient of up to kMaxCifrasCociente
// digits: 10^28 * 2^31 + 2^63 stays below 2^127.
__extension__ using Entero = __int128;
constexpr int kMaxCifrasCociente = 28;

std::int32_t SorteaNumero(RandomSource& rnd, int cifras)
{
    const double minimo = PowerOfTen(cifras - 1);
    return static_cast<std::int32_t>(DrawDigits(rnd, cifras, [&](double x) { return x > minimo; }));
}

// Halves to the even neighbour, in 64 bits; nothing out of range.
std::optional<std::int64_t> Redondea64(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    const double r = std::nearbyint(x);
    if (r < -0x1p63 || r >= 0x1p63)
        return std::nullopt;
    return static_cast<std::int64_t>(r);
}

// The quotient's digits without its comma (and group marks), with its sign;
// nothing for a text the system reading refuses, one in exponent form, or
// one too long for the exact check.
std::optional<Entero> CifrasCociente(QStringView texto)
{
    if (!ParseSystemNumber(texto) || texto.contains(u'E', Qt::CaseInsensitive))
        return std::nullopt;
    Entero valor = 0;
    int cifras = 0;
    for (QChar c : texto) {
        if (!c.isDigit())
            continue;
        if (++cifras > kMaxCifrasCociente)
            return std::nullopt;
        valor = valor * 10 + (c.unicode() - u'0');
    }
    return texto.startsWith(u'-') ? -valor : valor;
}

} // namespace

int FormaDivision::Pasos() const
{
    return CifrasDividendo + std::max(DecimalesDividendo, DecimalesCociente);
}

Operandos SorteaDivision(RandomSource& rnd, int cifrasDividendo, int cifrasDivisor, bool forzarCeros)
{
    cifrasDividendo = std::clamp(cifrasDividendo, 1, 6);
    cifrasDivisor = std::clamp(cifrasDivisor, 1, 6);
    Operandos o;
    for (;;) {
        o.Dividendo = SorteaNumero(rnd, cifrasDividendo);
        o.Divisor = SorteaNumero(rnd, cifrasDivisor);
        if (o.Dividendo == PowerOfTen(cifrasDividendo))
            --o.Dividendo;
        if (o.Divisor == PowerOfTen(cifrasDivisor))
            --o.Divisor;
        if (!forzarCeros)
            return o;
        const float q = float(double(o.Dividendo) / o.Divisor);
        if (q < 10 || StrSingle(q).contains(u'0'))
            return o;
    }
}

int CifrasDe(std::int64_t valor)
{
    int n = 1;
    for (; valor >= 10; valor /= 10)
        ++n;
    return n;
}

QString TextoOperacion(std::int64_t dividendo, std::int64_t divisor)
{
    return QString::number(dividendo) + QStringLiteral(" ÷ ") + QString::number(divisor);
}

QString ResuelveDivision(QString& rejilla, const FormaDivision& forma, std::int64_t divisor, bool restasIntermedias,
                         ColumnaComa& coma)
{
    if (divisor < 1)
        return {};
    const int ancho = forma.AnchoFila();
    const int pasos = forma.Pasos();
    const int cifrasDividendo = forma.CifrasDividendo + forma.DecimalesDividendo;
    // D: the dividend's digits from column 1 of row 0, its comma taken out,
    // followed by the blanks of the decimal steps.
    QString d = FilaRejilla(rejilla, ancho, 0).mid(1);
    if (const qsizetype c = d.indexOf(u','); c >= 0)
        d.remove(c, 1);
    d.truncate(pasos);
    auto caracter = [&d](int i) { return i <= d.size() ? d.mid(i - 1, 1) : QString(); }; // i from 1
    auto escribe = [&](const QString& texto, int columna, int fila) {
        EscribeEnPosicion(rejilla, ancho, texto, columna, fila, coma);
    };

    QString cociente;
    std::int64_t r = 0;
    int fila = 0;      // the last work row written
    bool cero = false; // the last quotient digit was 0
    for (int i = 1; i <= pasos; ++i) {
        const QChar c = d.at(i - 1);
        r = r * 10 + (c.isDigit() ? c.unicode() - u'0' : 0);
        const std::int64_t q = r / divisor;
        if (q >= 1 || !cociente.isEmpty()) {
            cociente += QString::number(q);
            cero = q == 0;
            if (q >= 1 && restasIntermedias)
                escribe(QStringLiteral("-") + QString::number(q * divisor), i, ++fila);
        }
        if (cero) {
            escribe(caracter(i + 1), i + 1, fila);
        } else if (q >= 1) {
            const QString resto = QString::number(r % divisor);
            if (i < cifrasDividendo)
                escribe(resto + caracter(i + 1), i + 1, ++fila);
            else
                escribe(resto, i, ++fila);
        }
        r %= divisor;
        if (i == forma.CifrasDividendo) {
            if (cociente.isEmpty())
                cociente = QStringLiteral("0");
            if (forma.DecimalesDividendo + forma.DecimalesCociente >= 1)
                cociente += u',';
        }
    }
    return cociente;
}

QString ResuelveDivision(QString& rejilla, const FormaDivision& forma, std::int64_t divisor, bool restasIntermedias)
{
    ColumnaComa sinComa;
    return ResuelveDivision(rejilla, forma, divisor, restasIntermedias, sinComa);
}

Veredicto CompruebaDivision(QStringView rejilla, int ancho, QStringView cociente, std::int64_t dividendo,
                            std::int64_t divisor, int decimalesCociente)
{
    if (divisor < 1)
        return Veredicto::Incorrecto;
    const std::optional<double> ultima = ValorUltimaFila(rejilla, ancho);
    const std::optional<std::int64_t> resto = ultima ? Redondea64(*ultima) : std::nullopt;
    if (!resto)
        return Veredicto::Incorrecto;

    if (decimalesCociente <= 0) {
        const bool correcto = Val(cociente) == double(dividendo / divisor) && *resto == dividendo % divisor;
        return correcto ? Veredicto::Correcto : Veredicto::Incorrecto;
    }

    const QStringView texto = Trim(cociente);
    const qsizetype coma = texto.indexOf(u',');
    const qsizetype p = coma < 0 ? texto.size() : texto.size() - coma - 1;
    if (p < decimalesCociente && *resto > 0)
        return Veredicto::FaltanDecimales;
    const std::optional<Entero> q = CifrasCociente(texto);
    if (!q || p > kMaxCifrasCociente)
        return Veredicto::Incorrecto;
    Entero escala = 1;
    for (qsizetype i = 0; i < p; ++i)
        escala *= 10;
    return *q * divisor + *resto == Entero(dividendo) * escala ? Veredicto::Correcto : Veredicto::Incorrecto;
}

QString MensajeFaltanDecimales(int decimales)
{
    return QStringLiteral("Debe sacar al menos %1 decimales.").arg(decimales);
}

} // namespace kv::division
