/*
 * Works the prime-factor ladder: a fixed-width text whose rows hold a number, a bar and a factor,
 * each row ending in a CRLF pair. Solucion writes the ladder of a value, and LeeFactores reads the
 * factor column back. Comprueba checks the product first, then the sorted factors against
 * FactoresPrimos, and the two messages report either failure. Teclea and Suprime edit the ladder
 * in overwrite mode, return a Tecleo with the new text, the replaced span and the caret, and
 * refuse to remove a bar.
 */
#include "kalvori4/core/descomposicion.h"

#include "common/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace kalvori4 {

namespace {
const QString kFinFila = QStringLiteral("\r\n");

QString Blancos(qsizetype n)
{
    // Clamped at zero, so a number wider than its column is written without padding.
    return QString(std::max<qsizetype>(0, n), u' ');
}

template <class T> QString Une(const std::vector<T>& valores, QStringView separador)
{
    QString out;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        if (i > 0)
            out += separador;
        out += EnCifras(double(valores[i]));
    }
    return out;
}

// How many characters the unit right (left) of `pos` takes: a line break
// is one unit of two characters.
int UnidadDerecha(const QString& t, int pos)
{
    if (pos >= t.size())
        return 0;
    // A CRLF pair counts as one unit of two characters; a lone CR or LF is one.
    return t.at(pos) == u'\r' && pos + 1 < t.size() && t.at(pos + 1) == u'\n' ? 2 : 1;
}
int UnidadIzquierda(const QString& t, int pos)
{
    if (pos <= 0)
        return 0;
    return t.at(pos - 1) == u'\n' && pos >= 2 && t.at(pos - 2) == u'\r' ? 2 : 1;
}

// The caret inside the text and never between the two characters of a break.
int CaretValido(const QString& t, int caret)
{
    // Clamped into the text, then moved before a CR whose LF follows: in "ab\r\n" a caret at 3
    // becomes 2.
    caret = std::clamp(caret, 0, int(t.size()));
    if (caret > 0 && caret < t.size() && t.at(caret - 1) == u'\r' && t.at(caret) == u'\n')
        --caret;
    return caret;
}

Tecleo Reemplaza(const QString& texto, int inicio, int largo, const QString& por, int caret)
{
    Tecleo t;
    t.texto = texto;
    // The new text has largo characters at inicio replaced by por; the span and the replacement
    // are returned too.
    t.texto.replace(inicio, largo, por);
    t.inicio = inicio;
    t.largo = largo;
    t.por = por;
    t.caret = caret;
    return t;
}

Tecleo SinCambio(const QString& texto, int caret, bool pitido)
{
    Tecleo t;
    t.texto = texto;
    t.caret = caret;
    t.pitido = pitido;
    // No edit: an empty span at the caret, with pitido asking for a beep when the key hit a bar.
    t.inicio = caret;
    return t;
}
} // namespace

QString FilaPlantilla()
{
    // Ten characters: five for the number, the bar, then four for the factor, the same widths
    // Solucion pads to.
    return QStringLiteral("     |    ");
}

QString EscaleraVacia()
{
    return (FilaPlantilla() + kFinFila).repeated(FilasEscalera);
}

const std::vector<int>& Primos()
{
    // Primes below 1000, found by trial division with the primes already found up to the square
    // root, and built once on the first call.
    static const std::vector<int> primos = [] {
        std::vector<int> p;
        for (int n = 2; n < 1000; ++n) {
            bool primo = true;
            for (int d : p) {
                if (d * d > n)
                    break;
                if (n % d == 0) {
                    primo = false;
                    break;
                }
            }
            if (primo)
                p.push_back(n);
        }
        return p;
    }();
    return primos;
}

std::vector<int> FactoresPrimos(int r)
{
    std::vector<int> out;
    while (r > 1) {
        int p = r; // r itself when no prime of the table up to its root divides it
        for (int d : Primos()) {
            // The test d > r / d stops past the square root of r without computing d * d. For 12:
            // 2 divides, then 6 gives 2, then for 3 the loop stops at once and 3 itself is taken,
            // giving 2, 2, 3. Values of 1 or less give an empty list.
            if (d > r / d)
                break;
            if (r % d == 0) {
                p = d;
                break;
            }
        }
        out.push_back(p);
        r /= p;
    }
    return out;
}

std::vector<double> LeeFactores(QStringView escalera)
{
    std::vector<double> out;
    const QString plantilla = FilaPlantilla();
    qsizetype desde = 0;
    // Reads at most FilasEscalera rows, stopping at the first row still equal to the untouched
    // template.
    while (desde < escalera.size() && int(out.size()) < FilasEscalera) {
        qsizetype fin = escalera.indexOf(kFinFila, desde);
        if (fin < 0)
            fin = escalera.size();
        const QStringView fila = escalera.sliced(desde, fin - desde);
        desde = fin + kFinFila.size();
        if (fila == plantilla)
            break;
        const qsizetype barra = fila.indexOf(u'|');
        // Reads only the text right of the bar, or the whole row when it has none, rounded to the
        // nearest whole number.
        out.push_back(std::nearbyint(kv::Val(barra < 0 ? fila : fila.sliced(barra + 1))));
    }
    return out;
}

std::vector<double> FactoresDelProducto(const std::vector<double>& factores)
{
    // Factors run up to the first value that is not 2 or more (a NaN also stops them): 2, 2, 3, 0,
    // 5 gives 2, 2, 3.
    const auto fin = std::find_if(factores.begin(), factores.end(), [](double f) { return !(f >= 2); });
    return {factores.begin(), fin};
}

double Producto(const std::vector<double>& factores)
{
    double p = 1;
    // With no factors the product is 1.
    for (double f : FactoresDelProducto(factores))
        p *= f;
    return p;
}

QString LineaFactores(const std::vector<double>& factores)
{
    return Une(FactoresDelProducto(factores), u" * ");
}

QString EnCifras(double v)
{
    return kv::Str(v);
}

Comprobacion Comprueba(int valor, const std::vector<double>& factores)
{
    Comprobacion c;
    c.producto = Producto(factores);
    // A wrong product stops here, so calculados and correctos stay empty.
    if (c.producto != valor) {
        c.resultado = Comprobacion::ProductoDistinto;
        return c;
    }
    c.calculados = FactoresDelProducto(factores);
    // Sorted because FactoresPrimos lists primes smallest first while the pupil may write them in
    // any order; the four-iterator std::equal also fails when the counts differ.
    std::sort(c.calculados.begin(), c.calculados.end());
    c.correctos = FactoresPrimos(valor);
    const bool iguales = std::equal(c.calculados.begin(), c.calculados.end(), c.correctos.begin(),
                                    c.correctos.end(), [](double a, int b) { return a == b; });
    c.resultado = iguales ? Comprobacion::Correcto : Comprobacion::FactoresDistintos;
    return c;
}

QString MensajeProducto(double producto, int valor)
{
    return QStringLiteral("El producto de los factores calculados (") + EnCifras(producto)
           + QStringLiteral(" es distinto del valor inicial (") + EnCifras(valor) + u')';
}

QString MensajeFactores(const std::vector<double>& calculados, const std::vector<int>& correctos)
{
    return QStringLiteral("Los factores primos obtenidos por usted son diferentes a los que corresponden a la "
                          "cantidad utilizada.")
           + kFinFila + QStringLiteral("Valores calculados : ") + Une(calculados, u", ") + kFinFila
           + QStringLiteral("Valores correctos: ") + Une(correctos, u", ");
}

QString Solucion(int valor)
{
    QString out;
    int r = valor;
    for (int p : FactoresPrimos(valor)) {
        const QString numero = QString::number(r);
        const QString primo = QString::number(p);
        // For 12 the rows are "   12|2   ", "    6|2   " and "    3|3   ", followed by the closing
        // "    1|".
        out += Blancos(5 - numero.size()) + numero + u'|' + primo + Blancos(4 - primo.size()) + kFinFila;
        r /= p;
    }
    return out + QStringLiteral("    1|") + kFinFila;
}

Tecleo Teclea(const QString& texto, int caret, QChar tecla)
{
    caret = CaretValido(texto, caret);
    if (tecla == u'\b') {
        const int n = UnidadIzquierda(texto, caret);
        // Backspace at the start of the text does nothing and does not beep.
        if (n == 0)
            return SinCambio(texto, caret, false);
        if (texto.at(caret - 1) == u'|')
            return SinCambio(texto, caret, true);
        // Backspace writes a blank over the unit to its left and moves there, so a row keeps its
        // width; over a line break, it joins the two rows.
        return Reemplaza(texto, caret - n, n, QStringLiteral(" "), caret - n);
    }
    // Control characters other than Enter are ignored silently.
    if (tecla != u'\r' && tecla.unicode() < 32)
        return SinCambio(texto, caret, false);
    const int n = UnidadDerecha(texto, caret);
    // Typing over a bar beeps unless the key is '='.
    if (n == 1 && texto.at(caret) == u'|' && tecla != u'=')
        return SinCambio(texto, caret, true);
    const QString por = tecla == u'\r' ? kFinFila : QString(tecla);
    // Overwrites the unit right of the caret, or appends at the end; Enter puts in a CRLF pair and
    // moves the caret past both characters.
    return Reemplaza(texto, caret, n, por, caret + int(por.size()));
}

Tecleo Suprime(const QString& texto, int caret)
{
    caret = CaretValido(texto, caret);
    const int n = UnidadDerecha(texto, caret);
    // Delete also refuses a bar; otherwise the unit right of the caret becomes a blank and the
    // caret stays put.
    if (n == 1 && texto.at(caret) == u'|')
        return SinCambio(texto, caret, true);
    return Reemplaza(texto, caret, n, QStringLiteral(" "), caret);
}

} // namespace kalvori4
