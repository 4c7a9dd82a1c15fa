/*
 * Reads and writes decimal numbers by hand so that the process locale never affects them. Both
 * readers scan characters into a DecimalDigits, which keeps up to 800 significant digits plus a
 * sticky flag for the rest, and only at the end turn digits and exponent into a double through
 * std::from_chars; ValExacto hands out the same collected digits unrounded. The writers build on
 * SystemText, which rounds with std::to_chars in scientific form and lays out the mantissa with a
 * decimal comma, and AgrupaMiles inserts "." every three digits. Integer conversions round with
 * nearbyint and check the range before casting.
 */
#include "common/core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace kv {

namespace {

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Collects the digits of a decimal number as value = digits * 10^scale,
// without leading zeros. Beyond kMaxDigits significant digits the rest only
// matters as "something non-zero follows" (a sticky digit), which is enough to
// round correctly: no double needs more than 767 significant digits to be
// told from its neighbours. Memory and time stay linear in the input.
class DecimalDigits {
public:
    void AddWhole(char16_t c)
    {
        any_ = true;
        // Leading zeros of the whole part add nothing: "007" keeps "7" with scale 0.
        if (digits_.empty() && c == u'0')
            return;
        if (digits_.size() < kMaxDigits) {
            digits_.push_back(static_cast<char>(c));
        } else {
            // Once 800 digits are kept, each further whole digit multiplies the value by ten, so
            // the scale grows instead; 801 whole digits give scale 1.
            ++scale_;
            sticky_ = sticky_ || c != u'0';
        }
    }

    void AddFraction(char16_t c)
    {
        any_ = true;
        if (digits_.empty() && c == u'0') {
            // A leading fractional zero still shifts the value: ".05" keeps "5" with scale -2.
            --scale_;
            return;
        }
        if (digits_.size() < kMaxDigits) {
            digits_.push_back(static_cast<char>(c));
            --scale_;
        } else {
            // Past the kept digits a fraction digit changes neither digits nor scale, only the
            // sticky flag.
            sticky_ = sticky_ || c != u'0';
        }
    }

    // True after any digit, even when every digit is zero: "000" counts as a number while digits_
    // stays empty.
    bool Any() const { return any_; }

    // The digits exactly as collected: value = digits * 10^scale, and
    // whether non-zero digits were left out beyond the ones kept.
    const std::string& Digits() const { return digits_; }
    long long Scale() const { return scale_; }
    bool Sticky() const { return sticky_; }

    // The value times 10^exponent, with the sign applied. A result beyond the
    // range of a double sets *overflow and gives infinity; one too small for
    // a double gives 0.
    double Value(bool negative, long long exponent, bool* overflow) const
    {
        if (overflow)
            *overflow = false;
        // No kept digits means every digit was zero; the result is +0 whatever the sign, and
        // *overflow stays cleared.
        if (digits_.empty())
            return 0.0;
        std::string text = digits_;
        long long scale = scale_ + exponent;
        if (sticky_) {
            // A '1' one place below the kept digits makes the text slightly larger than the
            // truncated value, which stands in for the dropped non-zero digits when from_chars
            // rounds.
            text.push_back('1');
            --scale;
        }
        const auto count = static_cast<long long>(text.size());
        // The value lies in [10^(count-1+scale), 10^(count+scale)).
        const double sign = negative ? -1.0 : 1.0;
        // count - 1 + scale is the decimal exponent of the leading digit; above 308 the value is
        // at least 10^309, beyond any double.
        if (count - 1 + scale > 308)
            return Overflowed(sign, overflow);
        // Below 10^-325 the value is under half the smallest subnormal, so it rounds to zero (as
        // +0 for either sign).
        if (count + scale < -325)
            return 0.0;
        text.push_back('e');
        text += std::to_string(scale);
        double value = 0.0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        (void)end;
        if (ec == std::errc::result_out_of_range)
            return count + scale > 0 ? Overflowed(sign, overflow) : 0.0;
        if (ec != std::errc() || std::isinf(value))
            return Overflowed(sign, overflow);
        return sign * value;
    }

private:
    static double Overflowed(double sign, bool* overflow)
    {
        if (overflow)
            *overflow = true;
        return sign * std::numeric_limits<double>::infinity();
    }

    static constexpr std::size_t kMaxDigits = 800;
    std::string digits_;
    long long scale_ = 0;
    bool sticky_ = false;
    bool any_ = false;
};

// Adds one exponent digit, saturating far beyond any meaningful exponent.
void AddExponentDigit(long long& exponent, char16_t c)
{
    // The cap keeps exponent * 10 + 9 well inside a long long however many digits follow.
    if (exponent < 1'000'000'000'000LL)
        exponent = exponent * 10 + (c - u'0');
}

// The system text of a finite value rounded to `digits` significant digits,
// with the exponent form from 10^expLimit up and below 10^-4.
template <typename Float>
QString SystemText(Float value, int digits, int expLimit)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinito") : QStringLiteral("Infinito");
    if (value == 0)
        return QStringLiteral("0");

    char buffer[64];
    // With digits - 1 fraction digits the scientific form rounds to `digits` significant digits:
    // 1234.5 with 15 gives "1.23450000000000e+03".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, digits - 1);
    if (ec != std::errc())
        return QStringLiteral("0");
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const auto ePos = scientific.find('e');
    std::string mantissa;
    for (const char c : scientific.substr(0, ePos)) {
        if (c != '.')
            mantissa.push_back(c);
    }
    // The mantissa keeps at least one digit: "123450000000000" becomes "12345".
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    int exponent = 0;
    const auto expText = scientific.substr(ePos + 1);
    // The '+' is skipped because std::from_chars does not accept a leading plus.
    const char* expBegin = expText.data() + (expText.front() == '+' ? 1 : 0);
    std::from_chars(expBegin, expText.data() + expText.size(), exponent);

    QString out;
    if (value < 0)
        out += u'-';
    // Example: 1.2e17 with limit 15 gives "1,2E+17" and 0.00001 gives "1E-05", the exponent padded
    // to two digits.
    if (exponent >= expLimit || exponent < -4) {
        out += QLatin1Char(mantissa[0]);
        if (mantissa.size() > 1) {
            out += u',';
            out += QLatin1String(mantissa.data() + 1, static_cast<qsizetype>(mantissa.size() - 1));
        }
        out += u'E';
        out += exponent < 0 ? u'-' : u'+';
        out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
        return out;
    }
    if (exponent < 0) {
        // Exponents -1 to -4 write leading zeros: 0.00123 (exponent -3) gives "0," + "00" + "123".
        out += QStringLiteral("0,");
        out += QString(-exponent - 1, u'0');
        out += QLatin1String(mantissa.data(), static_cast<qsizetype>(mantissa.size()));
        return out;
    }
    // wholeCount is the number of digits before the comma: 1234.5 (mantissa "12345", exponent 3)
    // gives "1234,5", while 1200 (mantissa "12") is padded to "1200".
    const auto wholeCount = static_cast<std::size_t>(exponent) + 1;
    if (mantissa.size() <= wholeCount) {
        out += QLatin1String(mantissa.data(), static_cast<qsizetype>(mantissa.size()));
        out += QString(static_cast<qsizetype>(wholeCount - mantissa.size()), u'0');
        return out;
    }
    out += QLatin1String(mantissa.data(), static_cast<qsizetype>(wholeCount));
    out += u',';
    out += QLatin1String(mantissa.data() + wholeCount,
                         static_cast<qsizetype>(mantissa.size() - wholeCount));
    return out;
}

// The leading number of a text as Val reads it: sign, digits, exponent.
struct Leading {
    bool negative = false;
    DecimalDigits digits;
    long long exponent = 0;
};

Leading ScanLeading(QStringView text)
{
    Leading r;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // The next character that is not a blank, tab or line feed (0 at the end).
    auto peek = [&]() -> char16_t {
        while (i < n && IsBlank(text[i].unicode()))
            ++i;
        // The '\0' returned at the end matches no digit, sign or mark, so it ends every loop
        // below.
        return i < n ? text[i].unicode() : u'\0';
    };

    char16_t c = peek();
    if (c == u'+' || c == u'-') {
        r.negative = c == u'-';
        ++i;
    }

    bool seenPoint = false;
    // A second "." ends the number: "1.2.3" reads 1.2.
    for (c = peek(); IsDigit(c) || (c == u'.' && !seenPoint); c = peek()) {
        if (c == u'.')
            seenPoint = true;
        else if (seenPoint)
            r.digits.AddFraction(c);
        else
            r.digits.AddWhole(c);
        ++i;
    }
    // Without any digit no exponent is read: "." and "e5" both leave Any false.
    if (!r.digits.Any())
        return r;

    // An exponent counts only when digits follow the "E" and its sign.
    if (c == u'E' || c == u'e') {
        // If no digit follows the "E" and its sign, exponent stays 0 and "1e+" reads 1; the
        // advanced position no longer matters because nothing is read after this.
        ++i;
        bool negativeExponent = false;
        c = peek();
        if (c == u'+' || c == u'-') {
            negativeExponent = c == u'-';
            ++i;
        }
        for (c = peek(); IsDigit(c); c = peek()) {
            AddExponentDigit(r.exponent, c);
            ++i;
        }
        if (negativeExponent)
            r.exponent = -r.exponent;
    }
    return r;
}

} // namespace

double Val(QStringView text, bool* overflow)
{
    const Leading l = ScanLeading(text);
    // When the text does not start with a number, Value is never reached, so *overflow is cleared
    // here.
    if (!l.digits.Any()) {
        if (overflow)
            *overflow = false;
        return 0.0;
    }
    return l.digits.Value(l.negative, l.exponent, overflow);
}

NumeroExacto ValExacto(QStringView text)
{
    const Leading l = ScanLeading(text);
    NumeroExacto r;
    r.Hay = l.digits.Any();
    r.Digits = l.digits.Digits();
    // Exponent combines the scale of the kept digits with the typed exponent: "1.50e2" keeps "150"
    // with scale -2 and exponent 2, then trimming gives "15" with Exponent 1, i.e. 150.
    r.Exponent = l.digits.Scale() + l.exponent;
    r.Completo = !l.digits.Sticky();
    while (!r.Digits.empty() && r.Digits.back() == '0') {
        r.Digits.pop_back();
        ++r.Exponent;
    }
    // For zero, Exponent and Negativo stay at their defaults, so "-0", "0.00" and "" compare
    // equal.
    if (r.Digits.empty())
        r.Exponent = 0;
    else
        r.Negativo = l.negative;
    return r;
}

std::optional<double> ParseSystemNumber(QStringView text, bool* overflow)
{
    if (overflow)
        *overflow = false;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Reading '\0' beyond the end makes the look-ahead at(i + 1) safe for any i.
    auto at = [&](qsizetype k) -> char16_t { return k < n ? text[k].unicode() : u'\0'; };

    while (i < n && IsBlank(at(i)))
        ++i;
    bool negative = false;
    if (at(i) == u'+' || at(i) == u'-') {
        negative = at(i) == u'-';
        ++i;
    }

    DecimalDigits digits;
    // Whole part: digits, with "." group marks allowed between two digits.
    while (IsDigit(at(i)) || (at(i) == u'.' && digits.Any() && IsDigit(at(i + 1)))) {
        if (at(i) != u'.')
            digits.AddWhole(at(i));
        ++i;
    }
    // A "," with no digits after it is accepted ("12," is 12), and ",5" is 0.5 because the
    // fraction digit sets Any.
    if (at(i) == u',') {
        ++i;
        while (IsDigit(at(i)))
            digits.AddFraction(at(i++));
    }
    if (!digits.Any())
        return std::nullopt;

    long long exponent = 0;
    if (at(i) == u'E' || at(i) == u'e') {
        ++i;
        bool negativeExponent = false;
        if (at(i) == u'+' || at(i) == u'-') {
            negativeExponent = at(i) == u'-';
            ++i;
        }
        // Unlike Val, an "E" without digits makes the whole text invalid: "1e" gives nullopt.
        if (!IsDigit(at(i)))
            return std::nullopt;
        while (IsDigit(at(i)))
            AddExponentDigit(exponent, at(i++));
        if (negativeExponent)
            exponent = -exponent;
    }

    while (i < n && IsBlank(at(i)))
        ++i;
    // Any character left over other than blanks rejects the text.
    if (i != n)
        return std::nullopt;

    bool beyond = false;
    const double value = digits.Value(negative, exponent, &beyond);
    // Only a value too large sets beyond; one too small for a double comes back as 0, not nullopt.
    if (beyond) {
        if (overflow)
            *overflow = true;
        return std::nullopt;
    }
    return value;
}

QString Str(double value)
{
    return SystemText(value, 15, 15);
}

QString StrSingle(float value)
{
    return SystemText(value, 7, 7);
}

std::optional<std::int16_t> CInt(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    // The range is checked after rounding: 32767.4 gives 32767, while 32767.5 rounds to 32768 and
    // is rejected.
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int32_t> CLng(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    // Likewise 2147483647.5 rounds to 2147483648 and is rejected.
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

std::int32_t RedondeaAcotado(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);
    // The infinities also land on these ends, since they pass these comparisons.
    if (rounded <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    if (rounded >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

double Int(double x)
{
    // floor, not truncation: Int(-2.5) is -3.
    return std::floor(x);
}

double PowerOfTen(int n)
{
    double p = 1.0;
    // The loop does not run for n <= 0, which gives 1.
    for (int i = 0; i < n; ++i)
        p *= 10.0;
    return p;
}

double Tolerancia(double minimo, double a, double b)
{
    // Each term is scaled on its own so that the sum cannot overflow.
    constexpr double escala = 0x1.0p-48;
    // Example: a = 1e6 and b = 0 widen to about 3.6e-9, so a larger minimo still wins.
    const double holgura = std::fabs(a) * escala + std::fabs(b) * escala;
    return std::max(minimo, holgura);
}

QString FormateaNumero(double wholeValue)
{
    if (!std::isfinite(wholeValue))
        return Str(wholeValue);
    const double rounded = std::nearbyint(wholeValue);
    // 2^63: every whole double below it fits a long long and is written with
    // all of its digits, not only the 15 of the system text.
    constexpr double kLimit = 9223372036854775808.0;
    // 2^63 itself is excluded, so every rounded value here fits a long long: 1234567.5 rounds to
    // 1234568 and gives "1.234.568".
    if (std::fabs(rounded) < kLimit)
        return AgrupaMiles(QString::number(static_cast<long long>(rounded)));
    const QString text = Str(rounded);
    if (text.contains(u'E'))
        return text;
    return AgrupaMiles(text);
}

QString FormateaNumero(std::uint64_t wholeValue)
{
    return AgrupaMiles(QString::number(wholeValue));
}

double LeeNumero(QStringView text, bool* overflow)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        // Every "." is dropped before reading, so "1.234,5" becomes "1234,5" and Val stops at the
        // comma: 1234.
        if (c != u'.')
            kept += c;
    }
    return Val(kept, overflow);
}

QString FormateaNumeroDecimal(double value)
{
    const QString text = Str(value);
    if (!std::isfinite(value) || text.contains(u'E'))
        return text;
    // Only the digits before the comma are grouped: 1234.5 gives "1.234" + ",5".
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return AgrupaMiles(text);
    QString out = AgrupaMiles(QStringView(text).left(comma));
    out += QStringView(text).mid(comma);
    return out;
}

namespace {
QString ComaComoPunto(QStringView text)
{
    QString converted = text.toString();
    converted.replace(u',', u'.');
    return converted;
}
} // namespace

double ValorConComa(QStringView text)
{
    return Val(ComaComoPunto(text));
}

NumeroExacto ValorConComaExacto(QStringView text)
{
    return ValExacto(ComaComoPunto(text));
}

double ConvierteNumero(QStringView text, bool* overflow)
{
    QString converted;
    converted.reserve(text.size());
    for (const QChar c : text) {
        // "1.234,5" becomes "1234.5" and reads 1234.5; "1,2,3" becomes "1.2.3" and reads 1.2.
        if (c == u',')
            converted += u'.';
        else if (c != u'.')
            converted += c;
    }
    return Val(converted, overflow);
}

QString AgrupaMiles(QStringView digits)
{
    QString out;
    QStringView body = digits;
    if (!body.isEmpty() && (body.front() == u'-' || body.front() == u'+')) {
        out += body.front();
        body = body.mid(1);
    }
    const qsizetype length = body.size();
    out.reserve(out.size() + length + length / 3);
    for (qsizetype k = 0; k < length; ++k) {
        // A mark goes before each position whose remaining count is a multiple of three: "1234567"
        // gets marks before its 2nd and 5th characters, "1.234.567".
        if (k > 0 && (length - k) % 3 == 0)
            out += u'.';
        out += body[k];
    }
    return out;
}

QString FormatoColumna(double value)
{
    if (!std::isfinite(value))
        return Str(value).rightJustified(6, QLatin1Char(' '));
    const double cents = std::round(value * 100.0);
    QString text = QString::number(cents / 100.0, 'f', 2);
    // A small negative amount that rounds to zero cents prints without its sign, "0,00" instead of
    // "-0,00".
    if (text.startsWith(QLatin1Char('-')) && cents == 0.0)
        text.remove(0, 1);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    // rightJustified does not truncate, so longer amounts keep all their characters.
    return text.rightJustified(6, QLatin1Char(' '));
}

QString FormatoEurosEnteros(double value)
{
    if (!std::isfinite(value))
        return Str(value) + QStringLiteral("€");
    const double whole = std::round(value);
    // The digits are taken without sign so that the padding zero goes after the "-": -5 gives
    // "-05€".
    QString digits = QString::number(std::fabs(whole), 'f', 0);
    if (digits.size() < 2)
        digits.prepend(QLatin1Char('0'));
    if (whole < 0)
        digits.prepend(QLatin1Char('-'));
    return AgrupaMiles(digits) + QStringLiteral("€");
}

QString FormatoMinutos(std::int32_t seconds)
{
    // Division truncates toward zero and the seconds take their absolute value: -75 gives "-1 :
    // 15".
    return QString::number(seconds / 60) + QStringLiteral(" : ")
         + QString::number(std::abs(seconds % 60)).rightJustified(2, QLatin1Char('0'));
}

} // namespace kv
