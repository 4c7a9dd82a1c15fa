#pragma once
// The prime factorisation on a division ladder, as plain functions: the
// empty ladder, reading the factors from its rows, the product line, the
// check of the pupil's factors, the solution rows and one overtype key.
//
// The ladder is the text of a multi-line box: rows ended by CR LF, each a
// number left of a bar "|" and the prime that divides it right of the bar.
// Factors are whole numbers of any size, kept as doubles: a row may hold
// 40000 or 1e300, and their product is compared and shown as it is.

#include <QString>
#include <QStringView>
#include <vector>

namespace kalvori4 {

// The rows of the ladder and the empty row "     |    ".
inline constexpr int FilasEscalera = 15;
QString FilaPlantilla();
// FilasEscalera template rows, each ended by CR LF.
QString EscaleraVacia();

// The 168 primes below 1000, in ascending order.
const std::vector<int>& Primos();

// The prime factors of r in ascending order, by trial division: the smallest
// prime of Primos() that divides r, or r itself when none up to its square
// root does. Empty for r below 2.
std::vector<int> FactoresPrimos(int r);

// The factors of the ladder's rows, one per row from the first, at most
// FilasEscalera: a row's factor is the leading number of the text right of
// its first "|" (of the whole row without one), rounded half to even; no
// number reads 0. Reading ends at a row that is exactly the template and
// when the text is used up: a last row without a line break is a row, the
// empty piece after a final line break is not.
std::vector<double> LeeFactores(QStringView escalera);

// The factors that form the product: from the first up to, not including,
// the first below 2 (a row "    1|" ends them).
std::vector<double> FactoresDelProducto(const std::vector<double>& factores);
// Their product, 1 for none.
double Producto(const std::vector<double>& factores);
// The product line: those factors in figures joined by " * " ("2 * 2 * 3 * 5").
QString LineaFactores(const std::vector<double>& factores);

// A whole number in figures as the window shows it.
QString EnCifras(double v);

// The check of "&Hecho" for the value and the factors read from the ladder.
struct Comprobacion {
    enum Resultado { Correcto, ProductoDistinto, FactoresDistintos };
    Resultado resultado = Correcto;
    double producto = 1;
    // The pupil's factors (those of the product) in ascending order.
    std::vector<double> calculados;
    // The right prime factors.
    std::vector<int> correctos;
};
// The product must equal the value, then the pupil's factors, sorted, must
// be its prime factors.
Comprobacion Comprueba(int valor, const std::vector<double>& factores);
// The two explanations of a wrong check.
QString MensajeProducto(double producto, int valor);
QString MensajeFactores(const std::vector<double>& calculados, const std::vector<int>& correctos);

// The solved ladder: for each prime p dividing r (r from the value down,
// while r is 2 or more) the row of r right-aligned in 5 places, "|", p
// left-aligned in 4 places; then "    1|". Every row ends in CR LF.
QString Solucion(int valor);

// One key in the ladder, typed over the text instead of inserted; only the
// bar is protected. A line break (CR LF) counts as one character: a key on
// it replaces the whole break.
struct Tecleo {
    QString texto;
    int caret = 0;
    bool pitido = false; // the key was refused with the beep
    // The change as one replacement in the text before the key: the
    // characters [inicio, inicio + largo) became `por` (nothing when both
    // are empty).
    int inicio = 0;
    int largo = 0;
    QString por;
    bool Cambia() const { return largo > 0 || !por.isEmpty(); }
};
// A typed character at the caret (Backspace is u'\b', Enter u'\r'):
//  - Backspace: the character left of the caret becomes a blank and the
//    caret moves left onto it; over a bar it beeps; at the start nothing;
//  - any other character replaces the one right of the caret (at the end it
//    is added), Enter by a line break; over a bar it beeps unless it is "=".
// Other control characters change nothing.
Tecleo Teclea(const QString& texto, int caret, QChar tecla);
// Delete: the character right of the caret becomes a blank (at the end a
// blank is added) and the caret stays; over a bar it beeps.
Tecleo Suprime(const QString& texto, int caret);

} // namespace kalvori4
