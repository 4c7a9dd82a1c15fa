/*
 * Exercises the numeric text routines in several groups. A lenient reader skips blanks and stops
 * at the first character it cannot use. A strict parser reads numbers written with a decimal comma
 * and point group marks. Formatters print 15 or 7 significant digits with a comma, and others
 * round to 16- and 32-bit integers with halves to even, group thousands, or read numbers while
 * keeping every digit in a NumeroExacto. Each _data slot fills a table that QtTest runs through
 * the slot of the same name. Several tests pair a formatter with its reader and require the
 * printed text to read back to the same value. The last slots cover trimming, alternating repeated
 * messages and drawing random digits from a scripted source.
 */
#include "common/core/numbers.h"
#include "common/core/random.h"
#include "common/core/text.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <random>

using namespace kv;

namespace {

// These serve both as inputs and as expected results for overflow, for Str's special texts and for
// the rows that must be rejected.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Slots are declared here and defined below; each _data slot pairs with the slot of the same name.
class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void val_data();
    void val();
    void valKeepsPrecisionOfLongTexts();
    void valReadsHugeTextsInLinearTime();
    void valExacto_data();
    void valExacto();

    void parseSystemNumber_data();
    void parseSystemNumber();

    void str_data();
    void str();
    void strSingle_data();
    void strSingle();

    void cInt_data();
    void cInt();
    void cLng_data();
    void cLng();
    void redondeaAcotadoTakesTheNearestEnd();
    void intIsFloor();

    void agrupaMiles_data();
    void agrupaMiles();
    void formateaNumero_data();
    void formateaNumero();
    void formateaNumeroExacto();
    void leeNumero_data();
    void leeNumero();
    void groupedTextReadsBack();

    void formateaNumeroDecimal_data();
    void formateaNumeroDecimal();
    void convierteNumero_data();
    void convierteNumero();
    void decimalTextReadsBack();
    void valorConComa();
    void exactReadingKeepsEveryDigit_data();
    void exactReadingKeepsEveryDigit();

    void powerOfTen();
    void toleranceWidensWithTheMagnitude();
    void trimStripsBlanksOnly();
    void repeatedTextAlternatesALeadingBlank();
    void drawDigitsRedrawsUntilAccepted();
};

// Val reads an optional sign, digits with at most one point, and an optional E or e exponent. It
// ignores blanks, tabs, carriage returns and line feeds anywhere in the number, stops at the first
// character it cannot use, and returns 0 when it finds no digits. The flag reports overflow to
// plus or minus infinity; underflow silently gives 0.
void TestNumbers::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("overflow");

    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("letters") << "abc" << 0.0 << false;
    QTest::newRow("whole") << "12" << 12.0 << false;
    // Blanks count as nothing even between digits, so " 1 2" reads as 12.
    QTest::newRow("blanks between digits") << " 1 2" << 12.0 << false;
    QTest::newRow("tab and line feed first") << "\t\n7" << 7.0 << false;
    QTest::newRow("carriage return skipped") << "\r\n 7 \r" << 7.0 << false;
    QTest::newRow("decimal point") << "5.535" << 5.535 << false;
    // A comma is not a decimal mark for Val; the number ends at it.
    QTest::newRow("comma ends the number") << "12,5" << 12.0 << false;
    QTest::newRow("second point ends the number") << "1.2.3" << 1.2 << false;
    QTest::newRow("letter ends the number") << "12a4" << 12.0 << false;
    QTest::newRow("lone minus") << "-" << 0.0 << false;
    QTest::newRow("lone point") << "." << 0.0 << false;
    QTest::newRow("point first") << ".5" << 0.5 << false;
    QTest::newRow("point last") << "1." << 1.0 << false;
    QTest::newRow("negative") << "-3.25" << -3.25 << false;
    QTest::newRow("plus sign") << "+4" << 4.0 << false;
    QTest::newRow("blank after sign") << "- 5" << -5.0 << false;
    // Only one sign is allowed; a second sign leaves no digits, so the result is 0.
    QTest::newRow("two signs") << "--5" << 0.0 << false;
    QTest::newRow("sign after digits") << "5-3" << 5.0 << false;
    QTest::newRow("exponent") << "1E3" << 1000.0 << false;
    QTest::newRow("small e, negative exponent") << "1e-2" << 0.01 << false;
    QTest::newRow("signed exponent with decimals") << "2.5E+3" << 2500.0 << false;
    QTest::newRow("blanks inside exponent") << "1 e 2" << 100.0 << false;
    // An exponent mark with no digits after it is dropped, and the mantissa read so far stands.
    QTest::newRow("e without digits") << "1e" << 1.0 << false;
    QTest::newRow("e and sign without digits") << "1e+" << 1.0 << false;
    QTest::newRow("e followed by a letter") << "3ex" << 3.0 << false;
    // Only E and e start an exponent, so the number ends at D.
    QTest::newRow("D is no exponent") << "1D3" << 1.0 << false;
    QTest::newRow("exponent alone") << "e5" << 0.0 << false;
    QTest::newRow("hexadecimal is no number") << "0x10" << 0.0 << false;
    // Only ASCII digits count; these Arabic-Indic digits read as no number.
    QTest::newRow("non-ASCII digits") << QStringLiteral("\u0661\u0662") << 0.0 << false;
    QTest::newRow("overflow") << "1e400" << kInf << true;
    QTest::newRow("negative overflow") << "-1e400" << -kInf << true;
    QTest::newRow("just above the largest double") << "1.8e308" << kInf << true;
    QTest::newRow("largest double") << "1.7976931348623157e308"
                                    << std::numeric_limits<double>::max() << false;
    // Even an exponent too long for any integer must still end as infinity with the flag set.
    QTest::newRow("huge exponent") << "1e99999999999999999999999" << kInf << true;
    QTest::newRow("underflow is zero") << "1e-400" << 0.0 << false;
    QTest::newRow("huge negative exponent") << "1e-99999999999999999999" << 0.0 << false;
    // A zero mantissa stays 0 whatever the exponent, and does not set the flag.
    QTest::newRow("zero with huge exponent") << "0e999999" << 0.0 << false;
    QTest::newRow("smallest subnormal") << "5e-324" << 5e-324 << false;
    QTest::newRow("thousands of digits overflow") << QString(5000, u'9') << kInf << true;
    // Five thousand ones are about 1.111 × 10^4999; the exponent of -4990 brings them back to
    // 1.111 × 10^9. The reader must therefore not give up on a long mantissa that overflows on its
    // own.
    QTest::newRow("thousands of digits, exponent brings back")
        << QString(5000, u'1') + QStringLiteral("e-4990") << 1.1111111111111111e9 << false;
    // This is 10^-5001, which underflows to 0 without setting the flag.
    QTest::newRow("thousands of decimals underflow")
        << QStringLiteral("0.") + QString(5000, u'0') + u'1' << 0.0 << false;
}

void TestNumbers::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(bool, overflow);

    // The flag starts opposite to the expected result, so the check proves that Val writes it in
    // both directions.
    bool overflowed = !overflow;
    const double value = Val(text, &overflowed);
    QCOMPARE(overflowed, overflow);
    QCOMPARE(value, expected);
    // Calling without the flag pointer must give the same value.
    QCOMPARE(Val(text), expected);
}

void TestNumbers::valKeepsPrecisionOfLongTexts()
{
    // 2^53 + 1 lies exactly between two doubles and rounds to the even one;
    // any non-zero digit after it, however far, must round it up.
    const QString halfway = QStringLiteral("9007199254740993");
    QCOMPARE(Val(halfway), 9007199254740992.0);
    QCOMPARE(Val(halfway + u'.' + QString(2000, u'0')), 9007199254740992.0);
    // A single 1 after two thousand zeros moves the value off the exact halfway point, so it
    // rounds up.
    QCOMPARE(Val(halfway + u'.' + QString(2000, u'0') + u'1'), 9007199254740994.0);

    // A long run of leading zeros does not count as significant digits.
    QCOMPARE(Val(QString(3000, u'0') + QStringLiteral("0.1")), 0.1);
    // The value is 0.15 × 10^-300 = 1.5e-301; the three hundred zeros after the point set the
    // scale only.
    QCOMPARE(Val(QStringLiteral("0.") + QString(300, u'0') + QStringLiteral("15")), 1.5e-301);
}

void TestNumbers::valReadsHugeTextsInLinearTime()
{
    // Two million characters: a quadratic reader would not finish in time.
    QString text = QStringLiteral("1.");
    // Each pass adds a blank and a zero, so the text is 1.000… with a million zeros and then e2,
    // which reads as 100.
    for (int k = 0; k < 1'000'000; ++k)
        text += QStringLiteral(" 0");
    text += QStringLiteral("e2");
    QCOMPARE(Val(text), 100.0);
    // With the point turned into a comma, ConvierteNumero reads the same text as a decimal comma.
    QCOMPARE(ConvierteNumero(QString(text).replace(u'.', u',')), 100.0);
    // For LeeNumero, points are group marks to drop, so two million of them before the 7 still
    // read as 7.
    QCOMPARE(LeeNumero(QString(2'000'000, u'.') + u'7'), 7.0);
}

// NumeroExacto holds the digits with leading and trailing zeros removed and an exponent such that
// the value is Digits × 10^Exponent. Negativo carries the sign, Completo is false when a non-zero
// digit had to be dropped, and Hay says whether a number was found at all.
void TestNumbers::valExacto_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("negativo");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<bool>("completo");

    // Blanks are skipped, so 2.4680 gives the digits 2468 with exponent -3.
    QTest::newRow("decimals, blanks inside") << " 2 .46 80" << false << "2468" << -3 << true;
    QTest::newRow("leading zeros") << "007" << false << "7" << 0 << true;
    // 1200.500 becomes 12005 × 10^-1: the trailing zeros on both sides of the point leave the
    // digits but stay in the exponent.
    QTest::newRow("trailing zeros") << "1200.500" << false << "12005" << -1 << true;
    // 1.5e3 gives 15 with exponent 3 - 1 = 2.
    QTest::newRow("exponent") << "-1.5e3" << true << "15" << 2 << true;
    QTest::newRow("zero has no sign") << "-0.000" << false << "" << 0 << true;
    QTest::newRow("no number") << "abc" << false << "" << 0 << true;
    QTest::newRow("zero") << " 0" << false << "" << 0 << true;
    QTest::newRow("stops at a comma") << "12,5" << false << "12" << 0 << true;
    // There are 902 digits and only the first one is kept. The exponent 901 keeps the magnitude,
    // and Completo is false because the last 1 is lost.
    QTest::newRow("too many digits") << "1" + QString(900, u'0') + "1" << false << "1" << 901 << false;
    // Dropped digits that are all zeros lose nothing, so Completo stays true.
    QTest::newRow("zeros beyond the kept digits") << "1" + QString(900, u'0') << false << "1" << 900 << true;
}

void TestNumbers::valExacto()
{
    QFETCH(QString, text);
    QFETCH(bool, negativo);
    QFETCH(QString, digits);
    QFETCH(int, exponent);
    QFETCH(bool, completo);
    const NumeroExacto n = ValExacto(text);
    QCOMPARE(n.Negativo, negativo);
    QCOMPARE(QString::fromStdString(n.Digits), digits);
    QCOMPARE(n.Exponent, exponent);
    QCOMPARE(n.Completo, completo);
    // Hay is false only for the "abc" row; texts that read as zero, such as "-0.000" and " 0",
    // still count as a number found.
    QCOMPARE(n.Hay, !text.startsWith(u"abc"));
    // Val is this number rounded.
    if (!n.Digits.empty() && std::abs(n.Exponent) < 300) {
        // Rebuilding the digits and exponent as text and converting with std::stod must give what
        // Val returns. For -1.5e3 this is stod("15e2") = 1500, negated. Rows whose exponent
        // reaches 300 or more are left out.
        const double v = std::stod(n.Digits + "e" + std::to_string(n.Exponent));
        QCOMPARE(Val(text), n.Negativo ? -v : v);
    }
}

// ParseSystemNumber accepts a text only if all of it is a number once surrounding blanks and tabs
// are removed. A comma marks decimals, points are group marks in the whole part, and E or e needs
// exponent digits. Anything else, or a value beyond a double, gives no value.
void TestNumbers::parseSystemNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");

    QTest::newRow("whole") << "12" << true << 12.0;
    QTest::newRow("zero") << "0" << true << 0.0;
    QTest::newRow("surrounding blanks") << "  12 " << true << 12.0;
    QTest::newRow("surrounding tabs") << "\t7\t" << true << 7.0;
    QTest::newRow("negative") << "-3" << true << -3.0;
    QTest::newRow("plus") << "+3" << true << 3.0;
    QTest::newRow("decimal comma") << "12,5" << true << 12.5;
    QTest::newRow("comma first") << ",5" << true << 0.5;
    QTest::newRow("comma last") << "5," << true << 5.0;
    QTest::newRow("group mark") << "1.000" << true << 1000.0;
    QTest::newRow("two group marks") << "1.000.000" << true << 1000000.0;
    QTest::newRow("group marks and decimals") << "-1.234,25" << true << -1234.25;
    // Group marks are not checked for three-digit spacing; the point is simply dropped, so 12.5
    // reads as 125.
    QTest::newRow("group mark out of place") << "12.5" << true << 125.0;
    QTest::newRow("exponent") << "1,5E3" << true << 1500.0;
    QTest::newRow("small e, negative exponent") << "2e-2" << true << 0.02;
    // A long run of leading zeros is fine; only the significant size matters.
    QTest::newRow("long digit run") << QString(400, u'0') + QStringLiteral("42") << true << 42.0;

    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("only blanks") << "   " << false << 0.0;
    QTest::newRow("lone minus") << "-" << false << 0.0;
    QTest::newRow("lone plus") << "+" << false << 0.0;
    QTest::newRow("lone comma") << "," << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("trailing letter") << "12a" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("two group marks together") << "1..000" << false << 0.0;
    QTest::newRow("group mark first") << ".5" << false << 0.0;
    QTest::newRow("group mark last") << "5." << false << 0.0;
    // Group marks are refused once the decimals have started.
    QTest::newRow("group mark in decimals") << "1,5.3" << false << 0.0;
    QTest::newRow("blank inside") << "1 000" << false << 0.0;
    QTest::newRow("blank after sign") << "- 5" << false << 0.0;
    QTest::newRow("two signs") << "--1" << false << 0.0;
    QTest::newRow("E without digits") << "1E" << false << 0.0;
    QTest::newRow("E and sign without digits") << "1E+" << false << 0.0;
    QTest::newRow("beyond a double") << "1E400" << false << 0.0;
    // Four hundred nines are a well-formed number, but they exceed a double, so the parser returns
    // no value and sets the overflow flag.
    QTest::newRow("too many digits for a double") << QString(400, u'9') << false << 0.0;
}

void TestNumbers::parseSystemNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);

    // The flag starts set, so every row that must leave it false proves the parser clears it.
    bool overflow = true;
    const std::optional<double> value = ParseSystemNumber(text, &overflow);
    QCOMPARE(value.has_value(), valid);
    if (valid)
        QCOMPARE(*value, expected);
    // Only a well-formed number beyond a double's range sets the flag.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QCOMPARE(overflow, tag == u"beyond a double" || tag == u"too many digits for a double");
}

// Str prints up to 15 significant digits with a decimal comma. Magnitudes from 0.0001 up to below
// 10^15 are printed plainly; others use a mantissa with E, a sign, and at least two exponent
// digits. Negative zero prints as 0, and NaN and the infinities have their own words.
void TestNumbers::str_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("negative") << -1234.5 << "-1234,5";
    QTest::newRow("fraction") << 0.25 << "0,25";
    // 0.1 + 0.2 is slightly above 0.3 in binary, but 15 significant digits hide the difference.
    QTest::newRow("binary noise rounded away") << 0.1 + 0.2 << "0,3";
    QTest::newRow("a third") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("two thirds rounded") << 2.0 / 3.0 << "0,666666666666667";
    QTest::newRow("15 significant digits") << 12345.678901234567 << "12345,6789012346";
    QTest::newRow("largest plain whole") << 999999999999999.0 << "999999999999999";
    QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("16 digits") << 1234567890123456.0 << "1,23456789012346E+15";
    // Rounded to 15 digits this value becomes 1000000000000000, which is 10^15, so the exponent
    // form takes over.
    QTest::newRow("rounds up to 10^15") << 999999999999999.9 << "1E+15";
    QTest::newRow("10^15") << 1e15 << "1E+15";
    QTest::newRow("large") << 1.2e17 << "1,2E+17";
    QTest::newRow("three-digit exponent") << -1e100 << "-1E+100";
    QTest::newRow("largest double") << std::numeric_limits<double>::max()
                                    << "1,79769313486232E+308";
    QTest::newRow("smallest plain") << 0.0001 << "0,0001";
    QTest::newRow("small plain") << 0.00012345 << "0,00012345";
    // Values below 0.0001 switch to the exponent form, with the exponent padded to two digits.
    QTest::newRow("below 0,0001") << 1e-5 << "1E-05";
    QTest::newRow("small negative") << -1.5e-7 << "-1,5E-07";
    QTest::newRow("subnormal") << 5e-324 << "4,94065645841247E-324";
    QTest::newRow("not a number") << kNaN << "NaN";
    QTest::newRow("infinity") << kInf << "Infinito";
    QTest::newRow("negative infinity") << -kInf << "-Infinito";
}

void TestNumbers::str()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(Str(value), expected);
}

// StrSingle follows Str's rules for a float, but with 7 significant digits and plain form only
// below 10^7.
void TestNumbers::strSingle_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("7 digits") << 1234567.0f << "1234567";
    QTest::newRow("largest plain whole") << 9999999.0f << "9999999";
    QTest::newRow("10^7") << 1e7f << "1E+07";
    QTest::newRow("8 digits") << 12345678.0f << "1,234568E+07";
    // 0.1f is not exactly a tenth, but at 7 digits it prints as 0,1.
    QTest::newRow("tenth") << 0.1f << "0,1";
    QTest::newRow("1,7") << 1.7f << "1,7";
    QTest::newRow("0,85") << 0.85f << "0,85";
    QTest::newRow("pi") << 3.14159265f << "3,141593";
    QTest::newRow("negative") << -2.5f << "-2,5";
    QTest::newRow("smallest plain") << 0.0001f << "0,0001";
    QTest::newRow("below 0,0001") << 1e-5f << "1E-05";
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << "Infinito";
}

void TestNumbers::strSingle()
{
    QFETCH(float, value);
    QFETCH(QString, expected);

    QCOMPARE(StrSingle(value), expected);
}

// CInt rounds halves to even and gives no value when the rounded result leaves -32768..32767, or
// when the input is NaN or infinite.
void TestNumbers::cInt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("expected");

    QTest::newRow("2.5 to even") << 2.5 << true << 2;
    QTest::newRow("3.5 to even") << 3.5 << true << 4;
    QTest::newRow("0.5 to even") << 0.5 << true << 0;
    QTest::newRow("-2.5 to even") << -2.5 << true << -2;
    QTest::newRow("-3.5 to even") << -3.5 << true << -4;
    QTest::newRow("not a half") << 2.51 << true << 3;
    QTest::newRow("top") << 32767.4 << true << 32767;
    // 32767.5 rounds to the even 32768, one past the top.
    QTest::newRow("rounds beyond the top") << 32767.5 << false << 0;
    // -32768.5 rounds to the even -32768, which is still inside.
    QTest::newRow("bottom half rounds to even inside") << -32768.5 << true << -32768;
    QTest::newRow("below the bottom") << -32768.6 << false << 0;
    QTest::newRow("far beyond") << 1e10 << false << 0;
    QTest::newRow("not a number") << kNaN << false << 0;
    QTest::newRow("infinity") << kInf << false << 0;
    QTest::newRow("negative infinity") << -kInf << false << 0;
}

void TestNumbers::cInt()
{
    QFETCH(double, value);
    QFETCH(bool, valid);
    QFETCH(int, expected);

    const std::optional<std::int16_t> result = CInt(value);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(int(*result), expected);
}

// CLng applies the same rounding with the 32-bit range.
void TestNumbers::cLng_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("2.5 to even") << 2.5 << true << qint64(2);
    QTest::newRow("-3.5 to even") << -3.5 << true << qint64(-4);
    QTest::newRow("beyond 16 bits") << 100000.5 << true << qint64(100000);
    QTest::newRow("top") << 2147483647.4 << true << qint64(2147483647);
    // 2147483647.5 rounds to the even 2147483648, one past the top.
    QTest::newRow("rounds beyond the top") << 2147483647.5 << false << qint64(0);
    QTest::newRow("bottom half rounds to even inside") << -2147483648.5 << true
                                                       << qint64(-2147483648LL);
    QTest::newRow("below the bottom") << -2147483649.0 << false << qint64(0);
    QTest::newRow("far beyond") << 1e300 << false << qint64(0);
    QTest::newRow("not a number") << kNaN << false << qint64(0);
    QTest::newRow("infinity") << kInf << false << qint64(0);
}

void TestNumbers::cLng()
{
    QFETCH(double, value);
    QFETCH(bool, valid);
    QFETCH(qint64, expected);

    const std::optional<std::int32_t> result = CLng(value);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(qint64(*result), expected);
}

// RedondeaAcotado rounds halves to even like CLng but clamps values outside the range to the
// nearest end, and turns NaN into 0.
void TestNumbers::redondeaAcotadoTakesTheNearestEnd()
{
    QCOMPARE(RedondeaAcotado(2.5), 2);
    QCOMPARE(RedondeaAcotado(-3.5), -4);
    QCOMPARE(RedondeaAcotado(2147483647.4), 2147483647);
    QCOMPARE(RedondeaAcotado(1e300), std::numeric_limits<std::int32_t>::max());
    QCOMPARE(RedondeaAcotado(-kInf), std::numeric_limits<std::int32_t>::min());
    QCOMPARE(RedondeaAcotado(kNaN), 0);
}

void TestNumbers::intIsFloor()
{
    // Int takes the floor, not the truncation, so -2.1 becomes -3.
    QCOMPARE(Int(2.9), 2.0);
    QCOMPARE(Int(-2.1), -3.0);
    QCOMPARE(Int(-3.0), -3.0);
    // Int(Rnd * k) + b never reaches b + k.
    QCOMPARE(Int(std::nextafter(1.0, 0.0) * 6) + 1, 6.0);
}

// AgrupaMiles puts a point before every third digit counted from the right and keeps a leading
// sign outside the groups.
void TestNumbers::agrupaMiles_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << "" << "";
    QTest::newRow("one") << "7" << "7";
    QTest::newRow("three") << "123" << "123";
    QTest::newRow("four") << "1234" << "1.234";
    QTest::newRow("six") << "123456" << "123.456";
    QTest::newRow("seven") << "1234567" << "1.234.567";
    QTest::newRow("negative three") << "-123" << "-123";
    QTest::newRow("negative four") << "-1234" << "-1.234";
    // The plus sign is kept, and grouping starts after it.
    QTest::newRow("plus sign") << "+1234" << "+1.234";
    QTest::newRow("lone sign") << "-" << "-";
    QTest::newRow("21 digits") << "123456789012345678901" << "123.456.789.012.345.678.901";
    QTest::newRow("24 digits") << "123456789012345678901234"
                               << "123.456.789.012.345.678.901.234";
}

void TestNumbers::agrupaMiles()
{
    QFETCH(QString, digits);
    QFETCH(QString, expected);

    QCOMPARE(AgrupaMiles(digits), expected);
}

// FormateaNumero rounds a double to a whole number with halves to even, then groups its digits. It
// is expected to stay exact up to 2^53 and to fall back to the exponent form for the row beyond
// 2^63.
void TestNumbers::formateaNumero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("7") << 7.0 << "7";
    QTest::newRow("123") << 123.0 << "123";
    QTest::newRow("1234") << 1234.0 << "1.234";
    QTest::newRow("12345") << 12345.0 << "12.345";
    QTest::newRow("123456") << 123456.0 << "123.456";
    QTest::newRow("1234567") << 1234567.0 << "1.234.567";
    QTest::newRow("1000000") << 1000000.0 << "1.000.000";
    QTest::newRow("10^9") << 1e9 << "1.000.000.000";
    QTest::newRow("10^15 - 1") << 999999999999999.0 << "999.999.999.999.999";
    QTest::newRow("10^15, all digits") << 1e15 << "1.000.000.000.000.000";
    // 2^53 must show all of its digits, not 15 significant digits as Str would.
    QTest::newRow("2^53, all digits") << 9007199254740992.0 << "9.007.199.254.740.992";
    QTest::newRow("-123") << -123.0 << "-123";
    QTest::newRow("-1234") << -1234.0 << "-1.234";
    QTest::newRow("-123456") << -123456.0 << "-123.456";
    QTest::newRow("beyond 2^63, exponent form") << 1e20 << "1E+20";
    // 2.5 prints as 2, because halves round to even.
    QTest::newRow("half rounds to even") << 2.5 << "2";
    QTest::newRow("infinity") << kInf << "Infinito";
}

void TestNumbers::formateaNumero()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(FormateaNumero(value), expected);
}

// The integer overloads group values of any size; a 19-digit uint64 gives seven groups.
void TestNumbers::formateaNumeroExacto()
{
    QCOMPARE(FormateaNumero(std::uint64_t{7}), QStringLiteral("7"));
    QCOMPARE(FormateaNumero(std::uint64_t{1234}), QStringLiteral("1.234"));
    QCOMPARE(FormateaNumero(std::uint64_t{9999999999999999999ULL}), QStringLiteral("9.999.999.999.999.999.999"));
    QCOMPARE(FormateaNumero(-1234), QStringLiteral("-1.234"));
}

// LeeNumero reads like Val but drops points as group marks wherever they stand. A comma still ends
// the number, blanks are skipped, and the flag reports overflow.
void TestNumbers::leeNumero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("overflow");

    QTest::newRow("grouped") << "1.234.567" << 1234567.0 << false;
    QTest::newRow("one group mark") << "12.345" << 12345.0 << false;
    // Group marks are not checked for three-digit spacing, so 12.34 reads as 1234.
    QTest::newRow("group mark out of place") << "12.34" << 1234.0 << false;
    QTest::newRow("comma ends the number") << "12,5" << 12.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("letters") << "abc" << 0.0 << false;
    QTest::newRow("letter ends the number") << "12a4" << 12.0 << false;
    QTest::newRow("blank inside") << "1 234" << 1234.0 << false;
    QTest::newRow("leading blanks") << "   1.234" << 1234.0 << false;
    QTest::newRow("negative") << "-1.234" << -1234.0 << false;
    QTest::newRow("overflow") << QStringLiteral("1") + QString(400, u'0') << kInf << true;
}

void TestNumbers::leeNumero()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(bool, overflow);

    // The copy lets the test confirm that LeeNumero leaves the caller's text unchanged.
    const QString before = text;
    bool overflowed = !overflow;
    QCOMPARE(LeeNumero(text, &overflowed), expected);
    QCOMPARE(overflowed, overflow);
    QCOMPARE(text, before);
}

// FormateaNumero followed by LeeNumero must give back the same value without overflow. This is
// checked for both signs of each value in the loops.
void TestNumbers::groupedTextReadsBack()
{
    auto check = [](double n) {
        const QString text = FormateaNumero(n);
        bool overflowed = true;
        // The lambda records a single failure and returns false, so the loops stop at the first
        // value that fails.
        if (LeeNumero(text, &overflowed) != n || overflowed) {
            QTest::qFail(qPrintable(QStringLiteral("%1 read back from \"%2\"")
                                        .arg(n, 0, 'f', 0)
                                        .arg(text)),
                         __FILE__, __LINE__);
            return false;
        }
        return true;
    };
    // A step of 997 checks about ten thousand values of each sign below 10^7.
    for (double n = 0; n <= 9999999; n += 997) {
        if (!check(n) || !check(-n))
            return;
    }
    double power = 1;
    for (int digits = 1; digits <= 15; ++digits) {
        power *= 10;
        // Each power of ten up to 10^15, and its neighbours, is below 2^53, so the value is exact
        // before printing.
        for (const double n : {power - 1, power, power + 1}) {
            if (!check(n) || !check(-n))
                return;
        }
    }
    // The loop stops at 997 × 10030 = 9999910 and never reaches 9999999, so the top is checked
    // here.
    QVERIFY(check(9999999));
    QVERIFY(check(9007199254740992.0));
}

// FormateaNumeroDecimal groups the whole part with points, writes decimals after a comma without
// grouping them, and leaves the exponent forms as Str prints them.
void TestNumbers::formateaNumeroDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("7") << 7.0 << "7";
    QTest::newRow("100") << 100.0 << "100";
    QTest::newRow("1000 grouped") << 1000.0 << "1.000";
    QTest::newRow("1234,5") << 1234.5 << "1.234,5";
    QTest::newRow("1234567,89") << 1234567.89 << "1.234.567,89";
    QTest::newRow("0,25") << 0.25 << "0,25";
    QTest::newRow("six decimals") << 999999.999999 << "999.999,999999";
    QTest::newRow("no group marks in decimals") << 0.123456 << "0,123456";
    QTest::newRow("negative") << -1234.5 << "-1.234,5";
    QTest::newRow("negative below one") << -0.5 << "-0,5";
    QTest::newRow("large, exponent form left alone") << 1e20 << "1E+20";
    QTest::newRow("decimal mantissa left alone") << 1.2345e20 << "1,2345E+20";
    QTest::newRow("small, exponent form left alone") << -1.2e-7 << "-1,2E-07";
}

void TestNumbers::formateaNumeroDecimal()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(FormateaNumeroDecimal(value), expected);
}

// ConvierteNumero treats the comma as the decimal mark and drops points wherever they stand. A
// second comma ends the number, and an exponent is still read.
void TestNumbers::convierteNumero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("grouped with decimals") << "1.234,5" << 1234.5;
    QTest::newRow("decimals") << "0,75" << 0.75;
    QTest::newRow("12,5") << "12,5" << 12.5;
    QTest::newRow("whole") << "12" << 12.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("second comma ends the number") << "1,2,3" << 1.2;
    // The point is dropped, not read as a decimal mark, so 2.5 becomes 25.
    QTest::newRow("point is dropped") << "2.5" << 25.0;
    QTest::newRow("0.5") << "0.5" << 5.0;
    QTest::newRow("negative") << "-1.234,5" << -1234.5;
    QTest::newRow("group marks anywhere") << "1.2.34,5" << 1234.5;
    QTest::newRow("exponent form") << "1,2E+17" << 1.2e17;
    // Forty thousand leading zeros take the comma past any 16-bit position, yet the value must
    // stay 12.5.
    QTest::newRow("longer than 16-bit positions")
        << QString(40000, u'0') + QStringLiteral("12,5") << 12.5;
}

void TestNumbers::convierteNumero()
{
    QFETCH(QString, text);
    QFETCH(double, expected);

    const QString before = text;
    QCOMPARE(ConvierteNumero(text), expected);
    QCOMPARE(text, before);
}

// FormateaNumeroDecimal followed by ConvierteNumero must give back the same double.
void TestNumbers::decimalTextReadsBack()
{
    // Values of up to seven whole digits and six decimals, drawn with a fixed
    // seed, plus the extremes of that range.
    std::mt19937_64 engine(20260101);
    std::uniform_int_distribution<long long> whole(0, 9999999);
    std::uniform_int_distribution<int> places(0, 6);
    const long long powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    auto check = [](double x) {
        const QString text = FormateaNumeroDecimal(x);
        if (ConvierteNumero(text) != x) {
            QTest::qFail(qPrintable(QStringLiteral("%1 read back from \"%2\"")
                                        .arg(x, 0, 'g', 17)
                                        .arg(text)),
                         __FILE__, __LINE__);
            return false;
        }
        return true;
    };
    for (int k = 0; k < 20000; ++k) {
        const int p = places(engine);
        // The fraction has exactly p decimal places. For example, whole 1234567, p = 2 and
        // fraction 89 give 123456789 / 100 = 1234567.89.
        const long long fraction =
            std::uniform_int_distribution<long long>(0, powers[p] - 1)(engine);
        // One correctly rounded division gives the double nearest the decimal.
        const double x = double(whole(engine) * powers[p] + fraction) / double(powers[p]);
        // The largest numerator, 9999999 × 10^6 + 999999, is below 2^53, so converting it to a
        // double is exact and only the division rounds.
        if (!check(x) || !check(-x))
            return;
    }
    // These are the smallest and largest values of the drawn range, plus a single trailing decimal
    // on a seven-digit whole.
    for (const double x : {0.0, 0.000001, 0.999999, 9999999.0, 9999999.999999, 1234567.000001})
        QVERIFY(check(x));
}

// ValorConComa accepts either a comma or a point as the one decimal mark and stops at any later
// mark or other character.
void TestNumbers::valorConComa()
{
    QCOMPARE(ValorConComa(u"1,21"), 1.21);
    QCOMPARE(ValorConComa(u"12,5 kg"), 12.5);
    QCOMPARE(ValorConComa(u"abc"), 0.0);
    // Where it differs from ConvierteNumero: "." stays a decimal mark.
    QCOMPARE(ValorConComa(u"2.5"), 2.5);
    QCOMPARE(ConvierteNumero(u"2.5"), 25.0);
    QCOMPARE(ValorConComa(u"1,2,3"), 1.2);
    // The point is taken as the decimal mark, so the comma ends the number at 1.234.
    QCOMPARE(ValorConComa(u"1.234,5"), 1.234);
    // The second comma ends the reading, leaving 2.4681, which is 24681 × 10^-4.
    const NumeroExacto n = ValorConComaExacto(u" 2,4681,9");
    QCOMPARE(n.Digits, std::string("24681"));
    QCOMPARE(n.Exponent, -4);
}

// ValorConComaExacto keeps every significant digit, however many there are, and reports the scale
// as the exponent.
void TestNumbers::exactReadingKeepsEveryDigit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("negativo");
    QTest::addColumn<QString>("cifras");
    QTest::addColumn<int>("escala");

    QTest::newRow("whole") << "408" << false << "408" << 0;
    QTest::newRow("comma") << "4,08" << false << "408" << -2;
    QTest::newRow("point") << "4.08" << false << "408" << -2;
    QTest::newRow("leading and trailing zeros") << " 004,0800 " << false << "408" << -2;
    // 10,00 reduces to the digit 1 with exponent 1.
    QTest::newRow("trailing whole zeros") << "10,00" << false << "1" << 1;
    QTest::newRow("blanks inside") << "4 , 0 8" << false << "408" << -2;
    QTest::newRow("negative") << "-0,5" << true << "5" << -1;
    QTest::newRow("exponent") << "1,5E3" << false << "15" << 2;
    QTest::newRow("negative exponent") << "2e-5" << false << "2" << -5;
    QTest::newRow("zero has no sign") << "-0,000" << false << "" << 0;
    QTest::newRow("nothing") << "abc" << false << "" << 0;
    QTest::newRow("stops at the second comma") << "1,2,3" << false << "12" << -1;
    // Thirty digits: no double holds them.
    QTest::newRow("thirty digits") << "99999999999999800000,0000000001" << false
                                   << "999999999999998000000000000001" << -10;
    // This gives 702 digits with exponent -1, still complete.
    QTest::newRow("far beyond a double") << "1" + QString(700, u'0') + ",5" << false
                                         << "1" + QString(700, u'0') + "5" << -1;
}

void TestNumbers::exactReadingKeepsEveryDigit()
{
    QFETCH(QString, text);
    QFETCH(bool, negativo);
    QFETCH(QString, cifras);
    QFETCH(int, escala);
    const NumeroExacto d = ValorConComaExacto(text);
    QCOMPARE(d.Negativo, negativo);
    QCOMPARE(QString::fromStdString(d.Digits), cifras);
    QCOMPARE(d.Exponent, escala);
    // Only texts with fewer than 15 digits are compared with ValorConComa, rebuilt as digits ×
    // 10^scale.
    QVERIFY(d.Completo);
    // Where ValorConComa reads the same value, the double agrees.
    if (cifras.size() < 15)
        QCOMPARE(ValorConComa(text), (negativo ? -1 : 1) * cifras.toDouble() * std::pow(10.0, escala));
}

// PowerOfTen returns 10^n for the exponents shown. For the negative exponent -1 it returns 1.
void TestNumbers::powerOfTen()
{
    QCOMPARE(PowerOfTen(0), 1.0);
    QCOMPARE(PowerOfTen(1), 10.0);
    QCOMPARE(PowerOfTen(7), 10000000.0);
    QCOMPARE(PowerOfTen(15), 1e15);
    QCOMPARE(PowerOfTen(22), 1e22);
    QCOMPARE(PowerOfTen(-1), 1.0);
}

void TestNumbers::toleranceWidensWithTheMagnitude()
{
    // Small values keep the minimum; from about 2^48 * minimum on the
    // magnitude decides, one term for each value.
    QCOMPARE(Tolerancia(1e-10, 999.99, 999.99), 1e-10);
    QCOMPARE(Tolerancia(1e-8, -3.25), 1e-8);
    // The result equals 2^-48 times the sum of the magnitudes when that is above the minimum:
    // 2^-48 × (2^20 + 2^20) = 2^-27.
    QCOMPARE(Tolerancia(1e-10, 0x1.0p20, -0x1.0p20), 0x1.0p-27);
    // 2^-48 × 2^30 = 2^-18, about 3.8e-6, which exceeds the minimum of 1e-8.
    QCOMPARE(Tolerancia(1e-8, 0x1.0p30), 0x1.0p-18);
    // The largest doubles do not overflow it.
    QVERIFY(std::isfinite(Tolerancia(1e-10, 1.7e308, 1.7e308)));
}

// Trim, LTrim and RTrim strip spaces only.
void TestNumbers::trimStripsBlanksOnly()
{
    QCOMPARE(Trim(u"  a b  ").toString(), QStringLiteral("a b"));
    QCOMPARE(LTrim(u"  a  ").toString(), QStringLiteral("a  "));
    QCOMPARE(RTrim(u"  a  ").toString(), QStringLiteral("  a"));
    // Tabs and line feeds are not stripped.
    QCOMPARE(Trim(u"\ta\n").toString(), QStringLiteral("\ta\n"));
    // A text of only spaces trims to an empty result.
    QCOMPARE(Trim(u"   ").toString(), QString());
    QCOMPARE(Trim(u"").toString(), QString());
}

// MensajeAlterno returns the new text with a blank in front only when the previous text equals it
// exactly. Shown twice in a row, the same message therefore differs each time.
void TestNumbers::repeatedTextAlternatesALeadingBlank()
{
    QCOMPARE(MensajeAlterno(u"", QStringLiteral("Hola")), QStringLiteral("Hola"));
    QCOMPARE(MensajeAlterno(u"Hola", QStringLiteral("Hola")), QStringLiteral(" Hola"));
    QCOMPARE(MensajeAlterno(u" Hola", QStringLiteral("Hola")), QStringLiteral("Hola"));
    // "Hola " differs from "Hola", so no blank is added.
    QCOMPARE(MensajeAlterno(u"Hola ", QStringLiteral("Hola")), QStringLiteral("Hola"));
}

void TestNumbers::drawDigitsRedrawsUntilAccepted()
{
    // Int(10^3 * Rnd) + 1: 0.05 gives 51, 0.5 gives 501, 0.9999 gives 1000.
    ScriptedRandom rnd{0.05, 0.9999, 0.5};
    // The first two draws, 51 and 1000, fail the acceptance test and are drawn again; the third
    // draw, 501, is accepted.
    QCOMPARE(DrawDigits(rnd, 3, [](double v) { return v >= 100 && v < 1000; }), 501.0);
    // None of the scripted draws are left over, so exactly three were used.
    QCOMPARE(rnd.Remaining(), std::size_t(0));
    ScriptedRandom alto{0.9999};
    // 0.9999 gives Int(999.9) + 1 = 1000, the top of the range, and it is accepted as drawn.
    QCOMPARE(DrawDigits(alto, 3, [](double) { return true; }), 1000.0);
}

// QTEST_APPLESS_MAIN runs every private slot without creating an application object.
QTEST_APPLESS_MAIN(TestNumbers)
#include "test_numbers.moc"
