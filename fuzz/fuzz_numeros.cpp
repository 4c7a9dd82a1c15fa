// Every reader and writer of numbers as text. The first eight bytes of the
// input are also a double (and the first four a single) for the writers; the
// whole input is the text for the readers.
// Properties of the readers: the leading number skips blanks anywhere and
// stops at the first other character; the grouped reader is the leading
// number without "."; the decimal converter is it with "," as the mark; the
// comma reader is it with both marks; the exact reading is the number the
// leading number rounds; what the system reader accepts, the converter reads
// to the same value.
// Properties of the writers: the system text reads back to a value that is
// written the same (15 significant digits; 7 for singles, read back within
// half a unit of the seventh); a whole number grouped in thousands reads
// back exactly; a decimal grouped reads back to a value written the same;
// grouping digits only inserts "."; the rounding to whole numbers either
// gives the even-rounded value or refuses.

#include "common/core/numbers.h"
#include "fuzz/fuzz.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

bool Same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QString WithoutBlanks(const QString& s)
{
    QString out;
    for (QChar c : s)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            out += c;
    return out;
}

// Whether the 15-digit rounding of x still fits a double (the system text
// of the largest doubles rounds beyond it and cannot be read back).
bool Writable(double x)
{
    return std::isfinite(x) && std::fabs(x) <= 1.79769313486231e308;
}

void Readers(const QString& text)
{
    bool overflow = false;
    const double v = kv::Val(text, &overflow);
    kvfuzz::Check(!std::isnan(v) && (overflow == std::isinf(v)), "the leading number is a number or overflows", text);
    kvfuzz::Check(Same(kv::Val(WithoutBlanks(text)), v), "blanks anywhere are skipped", text);
    kvfuzz::Check(Same(kv::Val(text + QStringLiteral("x")), v), "reading stops at the first other character", text);

    QString noPoints = text;
    noPoints.remove(u'.');
    kvfuzz::Check(Same(kv::LeeNumero(text), kv::Val(noPoints)), "the grouped reader drops every .", text);
    QString decimal = noPoints;
    for (qsizetype i = 0, j = 0; i < text.size(); ++i)
        if (text[i] != u'.')
            decimal[j++] = text[i] == u',' ? QChar(u'.') : text[i];
    const double converted = kv::ConvierteNumero(text);
    kvfuzz::Check(Same(converted, kv::Val(decimal)), "the converter reads , as the decimal mark", text);
    QString commas = text;
    commas.replace(u',', u'.');
    kvfuzz::Check(Same(kv::ValorConComa(text), kv::Val(commas)), "the comma reader reads , and . as marks", text);

    // The exact reading is the number Val rounds.
    const kv::NumeroExacto exacto = kv::ValExacto(text);
    const std::string& d = exacto.Digits;
    kvfuzz::Check(d.empty() || (d.front() != '0' && d.back() != '0'), "exact digits without outer zeros", text);
    if (exacto.Completo && !overflow) {
        const QString written = QString::fromStdString((exacto.Negativo ? "-" : "") + (d.empty() ? std::string("0") : d))
            + QStringLiteral("e%1").arg(exacto.Exponent);
        kvfuzz::Check(kv::Val(written) == v, "Val is the exact number rounded", text + QStringLiteral(" / ") + written);
    }
    const kv::NumeroExacto conComa = kv::ValorConComaExacto(text), deComas = kv::ValExacto(commas);
    kvfuzz::Check(conComa.Digits == deComas.Digits && conComa.Exponent == deComas.Exponent
                      && conComa.Negativo == deComas.Negativo && conComa.Hay == deComas.Hay,
                  "the exact comma reader reads , and . as marks", text);

    if (const std::optional<double> s = kv::ParseSystemNumber(text)) {
        kvfuzz::Check(std::isfinite(*s), "the system reader gives finite values", text);
        kvfuzz::Check(*s == converted, "what the system reader accepts, the converter reads the same", text);
    }
}

void Writers(double x, float f)
{
    const QString s = kv::Str(x);
    if (Writable(x)) {
        const std::optional<double> back = kv::ParseSystemNumber(s);
        kvfuzz::Check(back && kv::Str(*back) == s, "the system text reads back to a value written the same", s);
        kvfuzz::Check(kv::ConvierteNumero(s) == *back, "the converter reads the system text too", s);
        const QString grouped = kv::FormateaNumeroDecimal(x);
        const double g = kv::ConvierteNumero(grouped);
        kvfuzz::Check(kv::FormateaNumeroDecimal(g) == grouped, "a grouped decimal reads back to the same text", grouped);
    } else if (!std::isfinite(x)) {
        kvfuzz::Check(!kv::ParseSystemNumber(s) && kv::Val(s) == 0, "NaN and the infinities read as 0", s);
    }

    if (std::isfinite(f) && std::fabs(f) <= 3.402823e38f) {
        const QString t = kv::StrSingle(f);
        const std::optional<double> back = kv::ParseSystemNumber(t);
        kvfuzz::Check(back.has_value(), "a single's text reads back", t);
        if (f != 0) {
            const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(double(f)))) - 6);
            kvfuzz::Check(std::fabs(*back - double(f)) <= unit / 2 + 1e-15 * std::fabs(double(f)),
                          "a single's text is within half a unit of its seventh digit", t);
        }
    }

    if (std::isfinite(x) && std::fabs(x) < 9.2e18) {
        const QString whole = kv::FormateaNumero(x);
        bool overflow = true;
        kvfuzz::Check(kv::LeeNumero(whole, &overflow) == std::nearbyint(x) && !overflow,
                      "a whole number grouped reads back exactly", whole);
    }

    const int n = int(std::uint32_t(std::bit_cast<std::uint64_t>(x) >> 56) % 27) - 4;
    kvfuzz::Check(kv::PowerOfTen(n) == (n <= 0 ? 1.0 : kv::Val(QStringLiteral("1e%1").arg(n))),
                  "powers of ten are exact", QString::number(n));

    const std::optional<std::int16_t> i16 = kv::CInt(x);
    const std::optional<std::int32_t> i32 = kv::CLng(x);
    const double r = std::nearbyint(x);
    const bool fits16 = std::isfinite(x) && r >= -32768 && r <= 32767;
    const bool fits32 = std::isfinite(x) && r >= -2147483648.0 && r <= 2147483647.0;
    kvfuzz::Check(i16.has_value() == fits16 && (!i16 || *i16 == r), "CInt rounds halves to even or refuses",
                  kv::Str(x));
    kvfuzz::Check(i32.has_value() == fits32 && (!i32 || *i32 == r), "CLng rounds halves to even or refuses",
                  kv::Str(x));
}

void Grouping(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
    const QString grouped = kv::AgrupaMiles(digits);
    QString back = grouped;
    back.remove(u'.');
    kvfuzz::Check(back == digits, "grouping only inserts .", digits);
    for (qsizetype i = grouped.size() - 4; i >= 0; i -= 4)
        kvfuzz::Check(grouped[i] == u'.', "a . before every three digits from the right", grouped);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = kvfuzz::Text(data, size);
    Readers(text);
    kvfuzz::Bytes in(data, size);
    const double x = in.Raw<double>();
    float f;
    std::memcpy(&f, &x, sizeof f);
    Writers(x, f);
    Grouping(text);
    return 0;
}
