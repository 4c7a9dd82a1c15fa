#pragma once
// Long multiplication laid out as on paper: the drawing of the factors, the
// partial-product rows the pupil has to write, the digit hint, the check and
// the shown solution. Two kinds share it: whole factors (with the hint and
// the check of every row) and decimal factors (only the result is checked,
// with a decimal comma).

#include "common/core/numbers.h"
#include "common/core/random.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace kv::multiplicacion {

enum class TipoMultiplicacion {
    Enteros,   // whole factors; rows and hint are checked
    Decimales, // factors with decimal places; only the result is checked
};

// The choices of the window's option menus that shape an exercise.
struct OpcionesMultiplicacion {
    TipoMultiplicacion Tipo = TipoMultiplicacion::Enteros;
    int CifrasFactor1 = 4;    // digits (before the comma), 1..10
    int CifrasFactor2 = 2;    // digits (before the comma), 1..10
    int DecimalesFactor1 = 0; // decimal places, 0..5 (always 0 for whole factors)
    int DecimalesFactor2 = 0;
    bool CualquierCifra = true; // false: the second factor uses CifrasElegidas
    QString CifrasElegidas;     // picked digits, ascending, e.g. "258"
    bool OcultarCeros = false;  // a zero digit of the second factor gets no row

    // The settings a window starts with.
    static OpcionesMultiplicacion Enteros();   // 4 and 2 digits
    static OpcionesMultiplicacion Decimales(); // 1 digit and 1 decimal each

    // Digit positions of the second factor, each standing for a row
    // (CifrasFactor2 + DecimalesFactor2).
    int Posiciones() const;
};

// Drawing of the factors with Int(Rnd * k) + 1, in the order the window
// draws them (first factor, then second factor). Digit and decimal counts
// outside 1..10 and 0..5 are brought into those ranges.
//  - Whole first factor / free second factor: uniform over the numbers of
//    exactly that many digits except the power of ten (1 digit: 2..9).
//  - Decimal factors: the last digit drawn is never 0 (1 digit, 1 decimal:
//    1,1..9,9 without ,0).
//  - Second factor from picked digits: the first digit from CifrasElegidas,
//    each further one from CifrasElegidas plus "0"; with decimal places a
//    trailing 0 is drawn again. An empty pick draws freely.
double SorteaFactor1(RandomSource& rnd, const OpcionesMultiplicacion& opciones);
double SorteaFactor2(RandomSource& rnd, const OpcionesMultiplicacion& opciones);

// One partial-product row: the digit of the second factor at `posicion`
// (0 = units) and the text the row must hold, that digit times the first
// factor's digits in plain digits followed by `posicion` blanks.
struct FilaMultiplicacion {
    int posicion = 0;
    int cifra = 0;
    QString texto;
};

struct ComprobacionMultiplicacion {
    bool correcto = false;
    QList<int> filasErroneas; // row indexes to paint red (only when wrong)
};

// One exercise: two factors, their product and the rows derived from them.
class Multiplicacion {
public:
    Multiplicacion() = default;
    Multiplicacion(const OpcionesMultiplicacion& opciones, double factor1, double factor2);
    // Factors given as the boxes show them: plain digits, with a decimal
    // comma for decimal factors ("0,00001"), never in exponent form.
    Multiplicacion(const OpcionesMultiplicacion& opciones, const QString& factor1, const QString& factor2);

    // Draws both factors (SorteaFactor1, then SorteaFactor2).
    static Multiplicacion Sortea(RandomSource& rnd, const OpcionesMultiplicacion& opciones);

    double Factor1() const { return factor1_; }
    double Factor2() const { return factor2_; }
    double ValorProducto() const { return producto_; }

    // Texts of the factor boxes: the first factor, and for whole factors
    // "x", five blanks and the second factor ("x     45"); decimal factors
    // are written with a decimal comma and the second one stands alone.
    QString TextoFactor1() const;
    QString TextoFactor2() const;
    // The factors' own texts, without the sign ("12,5", "0,8").
    const QString& Factor1Texto() const { return texto1_; }
    const QString& Factor2Texto() const { return texto2_; }

    // The exact product of the factors' texts, as the sum of the rows:
    // plain digits with as many decimals as both factors together, a decimal
    // comma, a leading zero and no group marks ("10,00", "0,48"). Empty when
    // a factor's text holds other than digits and one comma.
    QString ProductoExacto() const;

    // The rows that stand for a digit, top row first. Empty when every digit
    // is hidden (a second factor of 0 with zeros hidden).
    const QList<FilaMultiplicacion>& Filas() const { return filas_; }
    // Rows the window shows: one per entry of Filas(), and never fewer than
    // one (the row array cannot be empty).
    int NumeroFilas() const;
    // Expected text of row `fila`; empty for a row that stands for no digit.
    QString TextoFila(int fila) const;

    // A one-position second factor: every change of row 0 is copied into
    // the result box.
    bool CopiaFilaEnResultado() const { return posiciones_ == 1; }

    // The hint for the digit at the caret of row `fila` (caret counted from
    // 0): "3 × 4" = the digit of the first factor over that column times the
    // row's digit. Nothing while the caret stands among the row's shift
    // blanks, in a row that stands for no digit, or for decimal factors.
    std::optional<QString> Ayuda(int fila, QStringView textoFila, int cursor) const;

    // The check of "&Hecho", exact at every size. Whole factors: the
    // result's leading number (as Val reads it, but exactly) must equal
    // ProductoExacto; when it does not, every row whose text, with leading
    // blanks removed, differs from TextoFila is listed. Decimal factors: the
    // result is read as ValorConComa reads it, but exactly, and must equal
    // ProductoExacto in value (leading zeros, trailing decimal zeros and "."
    // for "," do not matter); rows are never listed.
    ComprobacionMultiplicacion Comprueba(QStringView resultado, const QStringList& filas) const;

    // The result shown by "&Ver solución": ProductoExacto, every digit
    // written out ("99999999980000000001"); for decimal factors with exactly
    // DecimalesFactor1 + DecimalesFactor2 places ("10,00").
    QString TextoSolucion() const;

private:
    Multiplicacion(const OpcionesMultiplicacion& opciones, double factor1, double factor2, QString texto1,
                   QString texto2);

    TipoMultiplicacion tipo_ = TipoMultiplicacion::Enteros;
    double factor1_ = 0;
    double factor2_ = 0;
    double producto_ = 0;
    int posiciones_ = 1;
    QString texto1_ = QStringLiteral("0");
    QString texto2_ = QStringLiteral("0");
    QString cifras1_; // digits of the first factor, comma removed
    QString cifras2_; // digits of the second factor, comma removed
    QList<FilaMultiplicacion> filas_;
};

// The verdict written into the feedback box. Whole factors: always
// "Resultado correcto " / "resultado incorrecto". Decimal factors: a verdict
// equal to the box's current text gets a blank in front (" Resultado
// correcto ", " resultado incorrecto") so that the box still changes.
QString VeredictoMultiplicacion(TipoMultiplicacion tipo, bool correcto, QStringView textoActual);

// The width, in twips, that a one-line box in "Courier New" at `puntos`
// needs to show `caracteres` characters whole: each character 0.6 of the
// font's pixel size (96 pixels an inch), rounded up to a whole pixel, and
// 10 pixels for the box's frame and margins.
int AnchoCajaCourier(int caracteres, double puntos);

// The longest text among the rows and the shown result of `m`.
int CaracteresFilas(const Multiplicacion& m);

// The text without its first ","; unchanged when it has none.
QString QuitaComa(QStringView texto);

} // namespace kv::multiplicacion
