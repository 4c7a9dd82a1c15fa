/*
 * Draws the factors of a whole-number or decimal multiplication from the options and builds the
 * exercise from them. The constructors keep each factor's text, its digits without the comma, and
 * one partial-product row per position of the second factor. Rows and the exact product are worked
 * out on digit strings. Double arithmetic is used only when a factor's text holds something other
 * than digits. Ayuda, Comprueba and TextoSolucion read these rows and texts after construction.
 * The file also chooses the verdict text and sizes a box in twips for a number of characters.
 */
#include "components/multiplicacion/core/multiplicacion.h"

#include "common/core/numbers.h"
#include "common/core/text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kv::multiplicacion {

namespace {

const QString kCorrecto = QStringLiteral("Resultado correcto ");
const QString kIncorrecto = QStringLiteral("resultado incorrecto");

// Int(Rnd * k) as an index into a text of k characters.
qsizetype SorteaIndice(RandomSource& rnd, qsizetype k)
{
    const double x = std::floor(rnd.Rnd() * double(k));
    // The clamp keeps the index inside the text whatever Rnd returns: for k = 3, 0.7 gives
    // floor(2.1) = 2, and 1.0 would give 3, clamped to 2.
    return std::clamp<qsizetype>(static_cast<qsizetype>(x), 0, k - 1);
}

int AcotaCifras(int cifras) { return std::clamp(cifras, 1, 10); }

// A whole-number exercise never has decimals, whatever DecimalesFactor1 or DecimalesFactor2 hold.
int AcotaDecimales(const OpcionesMultiplicacion& o, int decimales)
{
    return o.Tipo == TipoMultiplicacion::Decimales ? std::clamp(decimales, 0, 5) : 0;
}

// A whole number of exactly `cifras` digits, not the power of ten itself.
double SorteaEntero(RandomSource& rnd, int cifras)
{
    const double tope = PowerOfTen(cifras);
    const double suelo = PowerOfTen(cifras - 1);
    // Both bounds are strict, so for 3 digits only 101..999 pass the predicate; 100 is refused.
    return DrawDigits(rnd, cifras, [&](double x) { return x > suelo && x < tope; });
}

// A number of `cifras` digits before the comma and `decimales` after it
// whose last digit is not 0.
double SorteaDecimal(RandomSource& rnd, int cifras, int decimales)
{
    const int n = cifras + decimales;
    const double suelo = PowerOfTen(n - 1);
    // All n digits are drawn as one whole number, then divided: 2 digits and 1 decimal draw from
    // 101..999 without a final 0, so 347 gives 34.7.
    const double x = DrawDigits(rnd, n, [&](double v) { return v > suelo && std::fmod(v, 10.0) != 0.0; });
    return x / PowerOfTen(decimales);
}

// A second factor whose digits come from the picked ones (and 0 after the
// first digit).
double SorteaElegido(RandomSource& rnd, int cifras, int decimales, const QString& elegidas)
{
    // The first digit comes only from the picked ones, so the factor never starts with 0; later
    // digits may also be 0.
    const QString conCero = elegidas + QLatin1Char('0');
    QString texto;
    texto += elegidas.at(SorteaIndice(rnd, elegidas.size()));
    for (int i = 1; i < cifras + decimales; ++i)
        texto += conCero.at(SorteaIndice(rnd, conCero.size()));
    if (decimales > 0) {
        // Only the last character is redrawn, until it is not 0: with picked "37", "370" may
        // become "373", which gives 37.3 for one decimal.
        while (texto.endsWith(QLatin1Char('0')))
            texto.back() = conCero.at(SorteaIndice(rnd, conCero.size()));
    }
    double valor = 0;
    for (const QChar c : texto)
        valor = valor * 10 + (c.isDigit() ? c.digitValue() : 0);
    return valor / PowerOfTen(decimales);
}

bool SoloCifras(QStringView texto)
{
    return !texto.isEmpty()
        && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// `cifras` (a text of decimal digits) times the digit d, in plain digits
// without leading zeros. Done on the text so that no size of factor can
// overflow or fall into exponent form.
QString MultiplicaPorCifra(const QString& cifras, int d)
{
    QString r;
    int acarreo = 0;
    // Works from the right with a carry, as on paper: "305" times 4 gives 20 (write 0, carry 2),
    // 2, then 12, so "1220".
    for (qsizetype i = cifras.size() - 1; i >= 0; --i) {
        const int p = (cifras.at(i).unicode() - u'0') * d + acarreo;
        r.prepend(QChar(u'0' + p % 10));
        acarreo = p / 10;
    }
    if (acarreo > 0)
        r.prepend(QChar(u'0' + acarreo));
    qsizetype primera = 0;
    // At least one character stays, so a digit of 0 gives "0" rather than an empty text.
    while (primera < r.size() - 1 && r.at(primera) == u'0')
        ++primera;
    return r.mid(primera);
}

// The sum of two texts of decimal digits, in plain digits.
QString SumaCifras(const QString& a, const QString& b)
{
    QString r;
    int acarreo = 0;
    // The loop also runs while a carry is left, so "95" plus "7" ends in "102".
    for (qsizetype i = a.size() - 1, j = b.size() - 1; i >= 0 || j >= 0 || acarreo > 0; --i, --j) {
        const int s = (i >= 0 ? a.at(i).unicode() - u'0' : 0) + (j >= 0 ? b.at(j).unicode() - u'0' : 0) + acarreo;
        r.prepend(QChar(u'0' + s % 10));
        acarreo = s / 10;
    }
    return r.isEmpty() ? QStringLiteral("0") : r;
}

// The decimals of a factor's text: the characters after its comma.
int DecimalesDe(const QString& texto)
{
    const qsizetype coma = texto.indexOf(u',');
    return coma < 0 ? 0 : int(texto.size() - coma - 1);
}

} // namespace

OpcionesMultiplicacion OpcionesMultiplicacion::Enteros()
{
    // The default options are the whole-number exercise.
    return {};
}

OpcionesMultiplicacion OpcionesMultiplicacion::Decimales()
{
    OpcionesMultiplicacion o;
    o.Tipo = TipoMultiplicacion::Decimales;
    o.CifrasFactor1 = 1;
    o.CifrasFactor2 = 1;
    o.DecimalesFactor1 = 1;
    o.DecimalesFactor2 = 1;
    return o;
}

int OpcionesMultiplicacion::Posiciones() const
{
    const int decimales = Tipo == TipoMultiplicacion::Decimales ? DecimalesFactor2 : 0;
    // The number of partial-product rows: 2 digits and 1 decimal in factor 2 give 3 positions; the
    // result is never below 1.
    return std::max(1, CifrasFactor2 + decimales);
}

double SorteaFactor1(RandomSource& rnd, const OpcionesMultiplicacion& o)
{
    const int cifras = AcotaCifras(o.CifrasFactor1);
    if (o.Tipo == TipoMultiplicacion::Decimales)
        return SorteaDecimal(rnd, cifras, AcotaDecimales(o, o.DecimalesFactor1));
    return SorteaEntero(rnd, cifras);
}

double SorteaFactor2(RandomSource& rnd, const OpcionesMultiplicacion& o)
{
    const int cifras = AcotaCifras(o.CifrasFactor2);
    const int decimales = AcotaDecimales(o, o.DecimalesFactor2);
    // Picked digits take precedence in both types of exercise; only factor 2 uses them.
    if (!o.CualquierCifra && !o.CifrasElegidas.isEmpty())
        return SorteaElegido(rnd, cifras, decimales, o.CifrasElegidas);
    if (o.Tipo == TipoMultiplicacion::Decimales)
        return SorteaDecimal(rnd, cifras, decimales);
    return SorteaEntero(rnd, cifras);
}

Multiplicacion::Multiplicacion(const OpcionesMultiplicacion& o, double factor1, double factor2)
    : Multiplicacion(o, factor1, factor2, Str(factor1), Str(factor2))
{
}

Multiplicacion::Multiplicacion(const OpcionesMultiplicacion& o, const QString& factor1, const QString& factor2)
    : Multiplicacion(o, ValorConComa(factor1), ValorConComa(factor2), factor1, factor2)
{
}

Multiplicacion::Multiplicacion(const OpcionesMultiplicacion& o, double factor1, double factor2, QString texto1,
                               QString texto2)
    : tipo_(o.Tipo),
      factor1_(factor1),
      factor2_(factor2),
      producto_(factor1 * factor2),
      posiciones_(o.Posiciones()),
      texto1_(std::move(texto1)),
      texto2_(std::move(texto2)),
      cifras1_(QuitaComa(texto1_)),
      cifras2_(QuitaComa(texto2_))
{
    for (int j = 0; j < posiciones_; ++j) {
        // Digits are taken from the right end; a position beyond the text
        // (or a sign) stands for 0.
        const qsizetype i = cifras2_.size() - 1 - j;
        // A position beyond the text or a non-digit character counts as a 0 digit.
        const QChar c = i >= 0 ? cifras2_.at(i) : QChar(u'0');
        const int d = c.isDigit() ? c.digitValue() : 0;
        // A hidden zero leaves no row, so a row's index in filas_ may differ from its position j,
        // which the row keeps.
        if (d == 0 && o.OcultarCeros)
            continue;
        // Digits only: exact text arithmetic. Otherwise, for example a text in exponent form, the
        // row is the double product written by Str.
        const QString producto = SoloCifras(cifras1_) ? MultiplicaPorCifra(cifras1_, d)
                                                      : Str(d * Val(cifras1_));
        // The row is shifted left by j trailing blanks: "12,5" by "3,4" gives "500" for j = 0 and
        // "375 " for j = 1.
        filas_.append({j, d, producto + QString(j, u' ')});
    }
}

Multiplicacion Multiplicacion::Sortea(RandomSource& rnd, const OpcionesMultiplicacion& o)
{
    const double f1 = SorteaFactor1(rnd, o);
    const double f2 = SorteaFactor2(rnd, o);
    // Factor 1 is drawn first; the order decides which random values each factor receives.
    return Multiplicacion(o, f1, f2);
}

QString Multiplicacion::TextoFactor1() const
{
    return texto1_;
}

QString Multiplicacion::TextoFactor2() const
{
    if (tipo_ == TipoMultiplicacion::Decimales)
        return texto2_;
    return QStringLiteral("x     ") + texto2_;
}

QString Multiplicacion::ProductoExacto() const
{
    if (!SoloCifras(cifras1_) || !SoloCifras(cifras2_))
        return {};
    // The rows of every digit, zeros included, each shifted to its place.
    QString suma = QStringLiteral("0");
    // Every digit of factor 2 is summed here, whatever OcultarCeros and Posiciones say; only
    // nonzero digits add a row.
    for (qsizetype j = 0; j < cifras2_.size(); ++j) {
        const int d = cifras2_.at(cifras2_.size() - 1 - j).digitValue();
        if (d != 0)
            suma = SumaCifras(suma, MultiplicaPorCifra(cifras1_, d) + QString(j, u'0'));
    }
    const int decimales = DecimalesDe(texto1_) + DecimalesDe(texto2_);
    qsizetype primera = 0;
    while (primera < suma.size() - 1 && suma.at(primera) == u'0')
        ++primera;
    suma = suma.mid(primera);
    if (decimales == 0)
        return suma;
    // A leading zero before the comma at least.
    if (suma.size() <= decimales)
        suma = QString(decimales + 1 - suma.size(), u'0') + suma;
    // The comma goes before the last decimals: "0,5" by "0,2" sums to "10", is padded to "010" and
    // gives "0,10"; trailing zeros stay.
    return suma.insert(suma.size() - decimales, u',');
}

int Multiplicacion::NumeroFilas() const
{
    // An exercise whose rows are all hidden still counts one row.
    return std::max<int>(1, int(filas_.size()));
}

QString Multiplicacion::TextoFila(int fila) const
{
    if (fila < 0 || fila >= filas_.size())
        return {};
    return filas_.at(fila).texto;
}

std::optional<QString> Multiplicacion::Ayuda(int fila, QStringView textoFila, int cursor) const
{
    if (tipo_ != TipoMultiplicacion::Enteros || fila < 0 || fila >= filas_.size())
        return std::nullopt;
    const FilaMultiplicacion& f = filas_.at(fila);
    const qsizetype largo = textoFila.size();
    const qsizetype p = std::clamp<qsizetype>(cursor, 0, largo);
    // Column of the character right of the caret, counted from the right end.
    const qsizetype columna = p < largo ? largo - p - 1 : 0;
    // The column of the character right of the caret is counted from the right end: in "375 " with
    // the caret at 1, the '7' is column 2. Columns in the row's trailing blanks get no help.
    if (columna < f.posicion)
        return std::nullopt;
    const qsizetype k = columna - f.posicion;
    // With position 1, column 2 gives k = 1, the second digit of "125" from the right, so "2 × 3";
    // beyond factor 1 the digit is 0.
    const QChar d1 = k < cifras1_.size() ? cifras1_.at(cifras1_.size() - 1 - k) : QChar(u'0');
    return QString(d1) + QStringLiteral(" × ") + QString::number(f.cifra);
}

ComprobacionMultiplicacion Multiplicacion::Comprueba(QStringView resultado, const QStringList& filas) const
{
    // The product is compared digit by digit, never through a double: a
    // product of 20 digits and one a unit off are different answers.
    ComprobacionMultiplicacion r;
    const QString exacto = ProductoExacto();
    if (tipo_ == TipoMultiplicacion::Decimales) {
        // A decimal exercise is checked only on the result; no wrong rows are ever listed for it.
        r.correcto = !exacto.isEmpty() && ValorConComaExacto(resultado) == ValorConComaExacto(exacto);
        return r;
    }
    // Without a digit-only product, the check falls back to comparing doubles.
    r.correcto = exacto.isEmpty() ? Val(resultado) == producto_ : ValExacto(resultado) == ValExacto(exacto);
    if (r.correcto)
        return r;
    for (int i = 0; i < filas_.size(); ++i) {
        const QString escrito = i < filas.size() ? filas.at(i) : QString();
        // Only leading blanks are trimmed, so a row must keep its trailing shift blanks to match;
        // a row not written counts as empty.
        if (LTrim(escrito) != filas_.at(i).texto)
            r.filasErroneas.append(i);
    }
    return r;
}

QString Multiplicacion::TextoSolucion() const
{
    const QString exacto = ProductoExacto();
    // A decimal exercise without an exact product returns an empty solution.
    if (exacto.isEmpty() && tipo_ == TipoMultiplicacion::Enteros)
        return Str(producto_);
    return exacto;
}

QString VeredictoMultiplicacion(TipoMultiplicacion tipo, bool correcto, QStringView textoActual)
{
    const QString& texto = correcto ? kCorrecto : kIncorrecto;
    // Showing the same decimal verdict again returns it with a blank in front, so the text differs
    // from the one shown.
    if (tipo == TipoMultiplicacion::Decimales && textoActual == texto)
        return QLatin1Char(' ') + texto;
    return texto;
}

int AnchoCajaCourier(int caracteres, double puntos)
{
    const int pixeles = int(std::lround(puntos * 96.0 / 72.0));
    // The advance is 0.6 of the pixel size rounded up: 10 points give 13 pixels and an advance of
    // 8.
    const int avance = (pixeles * 6 + 9) / 10;
    // Ten pixels are added to the characters' width: 12 characters at 10 points give (96 + 10) ×
    // 15 = 1590 twips; a negative count counts as 0.
    return (std::max(0, caracteres) * avance + 10) * 15; // 15 twips a pixel
}

int CaracteresFilas(const Multiplicacion& m)
{
    // The widest text of the solution and every row.
    int n = int(m.TextoSolucion().size());
    for (const FilaMultiplicacion& f : m.Filas())
        n = std::max(n, int(f.texto.size()));
    return n;
}

QString QuitaComa(QStringView texto)
{
    QString r = texto.toString();
    const qsizetype i = r.indexOf(u',');
    // Only the first comma is removed.
    if (i >= 0)
        r.remove(i, 1);
    return r;
}

} // namespace kv::multiplicacion
