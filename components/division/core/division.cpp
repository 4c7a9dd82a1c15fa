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

QString TextoOperacion(double dividendo, double divisor)
{
    return Str(dividendo) + QStringLiteral(" ÷ ") + Str(divisor);
}

QString ResuelveDivision(QString& rejilla, const FormaDivision& forma, std::int64_t divisor, bool restasIntermedias,
                         ColumnaComa& coma)
{
    if (divisor < 1)
        return {};
    // Every solution starts afresh: its first text right of the comma moves
    // past it, whatever an earlier division left.
    coma.DesplazaComa = true;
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
            // Until the first work row exists the digit brought down already
            // stands in the dividend, which is never written over.
            if (fila > 0)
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
    // Each 0 that ends the decimals is a step that writes no remainder of
    // its own (the solution writes them so): the last row then holds the
    // remainder from before those steps, worth ten times as much after each.
    // A pupil who writes the remainder with its 0s is right as well.
    const Entero objetivo = Entero(dividendo) * escala;
    Entero r = *resto;
    for (qsizetype i = texto.size() - 1;; --i) {
        if (*q * divisor + r == objetivo)
            return Veredicto::Correcto;
        if (coma < 0 || i <= coma || texto[i] != u'0')
            return Veredicto::Incorrecto;
        r *= 10;
    }
}

QString MensajeFaltanDecimales(int decimales)
{
    return QStringLiteral("Debe sacar al menos %1 decimales.").arg(decimales);
}

OperandosDecimales SorteaDivisionDecimal(RandomSource& rnd, int cifrasDividendo, int decimales, int cifrasDivisor)
{
    cifrasDividendo = std::clamp(cifrasDividendo, 1, 9);
    decimales = std::clamp(decimales, 0, 5);
    cifrasDivisor = std::clamp(cifrasDivisor, 1, 9);
    const int n = cifrasDividendo + decimales;
    const double minimo = PowerOfTen(n - 1);
    double x = DrawDigits(rnd, n, [&](double v) { return v > minimo; });
    // 10^n would give the dividend one more whole digit than chosen.
    if (x == PowerOfTen(n))
        --x;
    if (decimales >= 1 && std::fmod(x, 10.0) == 0)
        x += Draw(rnd, 8, 1);
    OperandosDecimales o;
    o.Dividendo = x / PowerOfTen(decimales);
    const double minimoDivisor = PowerOfTen(cifrasDivisor - 1);
    o.Divisor = std::int64_t(DrawDigits(rnd, cifrasDivisor, [&](double v) { return v > minimoDivisor; }));
    if (o.Divisor == std::int64_t(PowerOfTen(cifrasDivisor)))
        --o.Divisor;
    return o;
}

namespace {

// A number as a whole number of 10^-decimales: n * 10^decimales, when that
// is whole and fits.
std::optional<Entero> Escalado(const NumeroExacto& n, int decimales)
{
    if (!n.Completo)
        return std::nullopt;
    const long long potencia = n.Exponent + decimales;
    if (potencia < 0 || n.Digits.size() + potencia > 36)
        return std::nullopt;
    Entero v = 0;
    for (char c : n.Digits)
        v = v * 10 + (c - '0');
    for (long long i = 0; i < potencia; ++i)
        v *= 10;
    return n.Negativo ? -v : v;
}

// The decimals a number needs to be whole (0 for whole numbers).
int DecimalesDe(const NumeroExacto& n)
{
    return n.Exponent < 0 ? int(std::min<long long>(-n.Exponent, 1000)) : 0;
}

} // namespace

bool CompruebaDivisionDecimal(QStringView rejilla, int ancho, QStringView cociente, double dividendo, int decimales,
                              std::int64_t divisor)
{
    if (ancho < 1 || divisor < 1 || !std::isfinite(dividendo))
        return false;
    // The dividend's digits: a whole number of 10^-decimales.
    const double unidades = std::nearbyint(dividendo * PowerOfTen(decimales));
    if (!(std::fabs(unidades) < 1e18))
        return false;
    NumeroExacto d;
    if (unidades != 0) {
        d.Digits = std::to_string(std::llabs(std::llround(unidades)));
        d.Negativo = unidades < 0;
        d.Exponent = -decimales;
    }

    // R: the last work row before the first blank one, or the dividend.
    NumeroExacto r = d;
    for (qsizetype inicio = ancho; inicio < rejilla.size(); inicio += ancho) {
        const QStringView fila = rejilla.sliced(inicio, std::min<qsizetype>(ancho, rejilla.size() - inicio));
        if (Trim(fila).isEmpty())
            break;
        r = ValExacto(fila);
        r.Exponent -= decimales;
    }
    const NumeroExacto q = ValorConComaExacto(cociente);
    if (!q.Hay)
        return false;

    const int escala = std::max({DecimalesDe(d), DecimalesDe(r), DecimalesDe(q)});
    const std::optional<Entero> dd = Escalado(d, escala), rr = Escalado(r, escala), qq = Escalado(q, escala);
    if (!dd || !rr || !qq)
        return false;
    Entero producto = 0;
    if (__builtin_mul_overflow(*qq, Entero(divisor), &producto))
        return false;
    Entero suma = 0;
    if (__builtin_add_overflow(producto, *rr, &suma))
        return false;
    return suma == *dd;
}

} // namespace kv::division
