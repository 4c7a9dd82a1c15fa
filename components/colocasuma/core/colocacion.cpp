/*
 * Draws a column-addition exercise and derives from it everything that depends on the kind of
 * number: the line of addends, the row lengths, the solution rows and the check of the typed sum.
 * SorteaColocacion keeps each addend as digits plus a count of decimals, so the total is summed in
 * whole units and divided only once. The other functions work from the Colocacion it returns and
 * go through the TextoNumero text of each number, so the row lengths, the alignment and the shown
 * line all agree. PartesDe and Columnas count whole and decimal digits by finding the comma in
 * that text.
 */
#include "components/colocasuma/core/colocacion.h"

#include "common/core/numbers.h"
#include "common/core/text.h"

#include <algorithm>
#include <cmath>

namespace kv::colocasuma {

namespace {

// An addend as drawn: Cifras / 10^Decimales.
struct Exacto {
    // A whole number of at most kMaxCifras digits, so it is exact in a double.
    double Cifras = 0;
    int Decimales = 0;
};

// The digits of a number's whole part (0 counts as one) and of its decimals,
// from its text.
struct Partes {
    int Enteras = 0;
    int Decimales = 0;
};

// Text before the first comma is the whole part; with no comma the whole text is. So "12,3" gives
// {2, 1} and "123" gives {3, 0}.
Partes PartesDe(const QString& texto)
{
    const qsizetype coma = texto.indexOf(u',');
    if (coma < 0)
        return {int(texto.size()), 0};
    return {int(coma), int(texto.size() - coma - 1)};
}

// The addends' texts in draw order, with the total's text last; Solucion relies on the total being
// the final entry.
std::vector<QString> Textos(const Colocacion& c)
{
    std::vector<QString> t;
    t.reserve(c.Sumandos.size() + 1);
    for (double s : c.Sumandos)
        t.push_back(TextoNumero(s));
    t.push_back(TextoNumero(c.Total));
    return t;
}

// P and D of the decimal layout: the longest whole part (at least 4) and
// the most decimals among the addends and the total.
Partes Columnas(const std::vector<QString>& textos)
{
    // Starts at {4, 0}, so the whole part is never narrower than four. For example "12,3", "0,5",
    // "123" and "135,8" give {4, 1}.
    Partes r{4, 0};
    for (const QString& t : textos) {
        const Partes p = PartesDe(t);
        r.Enteras = std::max(r.Enteras, p.Enteras);
        r.Decimales = std::max(r.Decimales, p.Decimales);
    }
    return r;
}

} // namespace

Colocacion SorteaColocacion(RandomSource& rnd, Clase clase, int numSumandos, int maxCifras)
{
    numSumandos = std::clamp(numSumandos, kMinSumandos, kMaxSumandos);
    maxCifras = std::clamp(maxCifras, kMinCifras, kMaxCifras);
    // Addends below 10^(maxCifras - 1) count as short; with 3 digits that is below 100.
    const double corto = PowerOfTen(maxCifras - 1);
    const auto cualquiera = [](double) { return true; };

    std::vector<Exacto> sumandos;
    bool hayCorto = false;
    for (int i = 1; i <= numSumandos; ++i) {
        const int d = Draw(rnd, maxCifras, 1);
        double x = DrawDigits(rnd, d, cualquiera);
        hayCorto = hayCorto || x < corto;
        // Only the last addend can be replaced, and only when none drawn so far, itself included,
        // was short. The redraw can still reach 10^(maxCifras - 1) itself: with 2 digits it gives
        // 1 to 10.
        if (i == numSumandos && !hayCorto)
            x = DrawDigits(rnd, maxCifras - 1, cualquiera);
        Exacto s{x, 0};
        // A one-digit x always becomes tenths and no k is drawn; otherwise k is drawn right after
        // x and may be 0, which leaves x whole.
        if (clase == Clase::Decimal)
            s.Decimales = x < 10 ? 1 : Draw(rnd, maxCifras, 0);
        sumandos.push_back(s);
    }

    // The total in units of the smallest decimal place (whole numbers, exact
    // in a double), then one division.
    int decimales = 0;
    for (const Exacto& s : sumandos)
        decimales = std::max(decimales, s.Decimales);
    double unidades = 0;
    Colocacion c;
    for (const Exacto& s : sumandos) {
        // Example: 123 with 1 decimal, 5 with 1 and 45 with 2 give decimales = 2 and unidades =
        // 1230 + 50 + 45 = 1325. The total is then 13.25.
        unidades += s.Cifras * PowerOfTen(decimales - s.Decimales);
        c.Sumandos.push_back(s.Cifras / PowerOfTen(s.Decimales));
    }
    c.Total = unidades / PowerOfTen(decimales);
    return c;
}

QString TextoNumero(double valor)
{
    return Str(valor);
}

QString LineaSumandos(const Colocacion& c)
{
    QString linea;
    for (double s : c.Sumandos) {
        if (!linea.isEmpty())
            linea += QStringLiteral(" + ");
        linea += TextoNumero(s);
    }
    return linea;
}

LongitudFilas Longitudes(Clase clase, const Colocacion& c)
{
    if (clase == Clase::Entera)
        return {};
    const Partes pd = Columnas(Textos(c));
    // With P = 4 and D = 1, N = 6, so the rows hold 8 and 7.
    const int n = pd.Decimales > 0 ? pd.Enteras + 1 + pd.Decimales : pd.Enteras;
    return {std::max(8, n), std::max(7, n)};
}

std::vector<QString> Solucion(Clase clase, const Colocacion& c)
{
    std::vector<QString> filas = Textos(c);
    const int columnas = clase == Clase::Entera ? 0 : Columnas(filas).Enteras;
    for (QString& t : filas) {
        // Whole numbers are padded to 7; a decimal is padded to P minus its whole digits, so with
        // P = 4 "0,5" gets 3 blanks. max(0, …) keeps a longer text unpadded.
        const int blancos = clase == Clase::Entera ? 7 - int(t.size()) : columnas - PartesDe(t).Enteras;
        t.prepend(QString(std::max(0, blancos), u' '));
    }
    return filas;
}

bool SumaCorrecta(Clase clase, QStringView respuesta, double total)
{
    respuesta = Trim(respuesta);
    if (clase == Clase::Entera)
        return Val(respuesta) == total;
    // The decimal reading is compared within a tolerance; the whole-number reading above must
    // match exactly.
    return std::fabs(ConvierteNumero(respuesta) - total) < 1e-10;
}

QString Veredicto(bool correcto, QStringView textoActual)
{
    const QString mensaje = correcto ? QStringLiteral("Resultado correcto ") : QStringLiteral("Resultado incorrecto");
    return MensajeAlterno(textoActual, mensaje);
}

} // namespace kv::colocasuma
