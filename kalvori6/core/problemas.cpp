/*
 * Builds word problems about lengths, capacities, masses, surfaces and times, and checks the
 * answers typed for them. Each generator starts from Empieza, which copies the previous Problema,
 * clears its count words and draws a template number other than UltimoEnunciado. The template
 * draws quantities A and B in the magnitude's base unit and divides them by FactorUnidad to show
 * them in the drawn units. It stores the answer, still in the base unit, in RespuestaBase, then
 * sets the labels through PonEtiqueta or Cuenta. RespuestaEsperada converts the answer to its
 * unit, and RespuestaCorrecta compares a typed number with it within Tolerancia.
 */
#include "kalvori6/core/problemas.h"

#include "common/core/numbers.h"
#include "kalvori6/core/unidades.h"

#include <cmath>

namespace kalvori6 {

namespace {

// A unit index that marks an answer counting things. PonEtiqueta and MensajeSolucion test it
// before any magnitude's units.
constexpr std::int16_t UnidadContada = 8;
// An absolute margin, needed because answers built from steps such as 0.1 or 1/60 and then divided
// by a unit factor are rarely exact in double.
constexpr double Tolerancia = 1e-8;

QString S(double x)
{
    return kv::Str(x);
}

// Int(Rnd * k) + b, as a unit index.
std::int16_t U(kv::RandomSource& rnd, int k, int b = 0)
{
    return std::int16_t(kv::Draw(rnd, k, b));
}

// The full name of unit u of magnitude m.
QString N(int m, int u)
{
    return NombreUnidad(m, NombreCompleto, u);
}

// The start shared by every generator: the counted word cleared, the
// magnitude, and the template number, never the one of the problem before.
Problema Empieza(int m, int K, kv::RandomSource& rnd, std::int16_t UltimoEnunciado, const Problema& anterior)
{
    // Copying keeps any field a template leaves unset at its value from the previous problem.
    Problema p = anterior;
    // Clearing both words keeps a count's label from the previous problem out of PonEtiqueta and
    // MensajeSolucion.
    p.UnidadCuenta.clear();
    p.CosaContada.clear();
    p.Magnitud = std::int16_t(m);
    std::int16_t t;
    // Draws 1 to K until it differs from the last template; every generator passes K of 4 or 5, so
    // the loop ends.
    do
        t = U(rnd, K, 1);
    while (t == UltimoEnunciado);
    p.Enunciado = t;
    return p;
}

// The answer labels: a blank, the plural of the unit asked for; the
// counted word for a count; a surface's plural with no blank.
void PonEtiqueta(Problema& p)
{
    // Example: UnidadCuenta "cartele" gives " carteles".
    if (p.UnidadRespuesta == UnidadContada)
        p.Etiqueta = u' ' + p.UnidadCuenta + u's';
    else if (p.Magnitud == Superficie)
        p.Etiqueta = PluralesSuperficie(p.UnidadRespuesta);
    else
        p.Etiqueta = u' ' + N(p.Magnitud, p.UnidadRespuesta) + u's';
}

// A count kept in a unit of factor 1 whose labels name what is counted.
void Cuenta(Problema& p, double n, std::int16_t unidad, const QString& etiqueta)
{
    p.RespuestaBase = n;
    p.UnidadRespuesta = unidad;
    p.Etiqueta = etiqueta;
    // CosaContada is the lowercased label, e.g. "botellas", which MensajeSolucion writes when it
    // is not empty.
    p.CosaContada = etiqueta.toLower();
}

} // namespace

QString PluralesSuperficie(int u)
{
    static const char16_t* const plurales[] = {u"milímetros cuadrados", u"centímetros cuadrados",
                                                u"decímetros cuadrados", u"metros cuadrados",
                                                u"decámetros cuadrados", u"hectómetros cuadrados",
                                                u"kilómetros cuadrados"};
    // Indexed by unit, in ascending order; outside 0 to 6 the text is empty.
    return u >= 0 && u < 7 ? QString::fromUtf16(plurales[u]) : QString();
}

Problema GeneraProblemaLongitud(kv::RandomSource& rnd, std::int16_t UltimoEnunciado, const Problema& anterior)
{
    constexpr int m = Longitud;
    Problema p = Empieza(m, 5, rnd, UltimoEnunciado, anterior);
    double A = 0, B = 0;
    switch (p.Enunciado) {
    case 1:
        // Draw(100, 100) gives 100 to 199, so A is 100000 to 199000 base units and B is 10000 to
        // 29000.
        A = kv::Draw(rnd, 100, 100) * 1000.0;
        B = kv::Draw(rnd, 20, 10) * 1000.0;
        p.UnidadDatoA = U(rnd, 3, 4);
        p.UnidadDatoB = U(rnd, 3, 4);
        p.UnidadPregunta = 6;
        p.RespuestaBase = A + B;
        p.UnidadRespuesta = 6;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("Cogemos el coche y recorremos ") + S(p.DatoA) + u' ' + N(m, p.UnidadDatoA)
                  + QStringLiteral("s para ir hasta una ciudad, y después recorremos otros ") + S(p.DatoB) + u' '
                  + N(m, p.UnidadDatoB) + QStringLiteral("s para llegar hasta nuestro destino. ¿Cuántos") + u' '
                  + N(m, p.UnidadPregunta) + QStringLiteral("s hemos recorrido en total?");
        break;
    case 2:
        A = kv::Draw(rnd, 100, 100) * 1000.0;
        // B is at most 89000 and A at least 100000, so A - B is always at least 11000.
        B = kv::Draw(rnd, 60, 30) * 1000.0;
        p.UnidadDatoA = U(rnd, 3, 4);
        p.UnidadDatoB = U(rnd, 3, 4);
        p.RespuestaBase = A - B;
        p.UnidadRespuesta = 6;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("Desde una ciudad hasta Madrid hay ") + S(p.DatoA) + u' ' + N(m, p.UnidadDatoA)
                  + QStringLiteral("s por la autovía, y en ésta hay un hotel que está a ") + S(p.DatoB) + u' '
                  + N(m, p.UnidadDatoB)
                  + QStringLiteral("s de la ciudad de partida. ¿A cuántos kilómetros estará el hotel de Madrid?");
        break;
    case 3:
        // A metres in one hour, for B hours; B is shown as drawn and its
        // unit field is the unit asked for.
        A = kv::Draw(rnd, 61, 60) * 1000.0;
        // B is 3 to 9 hours, never divided by a unit factor.
        B = kv::Draw(rnd, 7, 3);
        p.UnidadDatoA = U(rnd, 3, 4);
        p.UnidadDatoB = U(rnd, 3, 4);
        p.RespuestaBase = B * A;
        p.UnidadRespuesta = p.UnidadDatoB;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B;
        p.Texto = QStringLiteral("Un coche recorre ") + S(p.DatoA) + u' ' + N(m, p.UnidadDatoA)
                  + QStringLiteral("s en una hora. Si avanza durante ") + S(p.DatoB)
                  + QStringLiteral(" horas a esa velocidad, ¿Cuántos") + u' ' + N(m, p.UnidadDatoB)
                  + QStringLiteral("s habrá recorrido en total?");
        break;
    case 4: {
        const int n = kv::Draw(rnd, 11, 5);
        B = kv::Draw(rnd, 18, 3) * 1000.0;
        // A is an exact multiple of B, so the count n (5 to 15) comes out whole.
        A = n * B;
        p.UnidadDatoA = U(rnd, 3, 4);
        p.UnidadDatoB = U(rnd, 3, 4);
        p.RespuestaBase = n;
        p.UnidadRespuesta = UnidadContada;
        // The plural "s" is added later by PonEtiqueta and MensajeSolucion.
        p.UnidadCuenta = QStringLiteral("cartele");
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("En un tramo de carretera de ") + S(p.DatoA) + u' ' + N(m, p.UnidadDatoA)
                  + QStringLiteral("s de longitud   se quiere colocar un cartel cada ") + S(p.DatoB) + u' '
                  + N(m, p.UnidadDatoB) + QStringLiteral("s.  ¿cuántos carteles serán necesarios?");
        break;
    }
    default:
        // A is 0.03 to 0.20 and B 0.001 to 0.020 base units. The units are fixed to match the
        // names written into the text with N(m, 1) and N(m, 0).
        A = kv::Draw(rnd, 18, 3) * 0.01;
        B = kv::Draw(rnd, 20, 1) * 0.001;
        p.UnidadDatoA = 1;
        p.UnidadDatoB = 0;
        p.UnidadPregunta = 0;
        p.RespuestaBase = A + B;
        p.UnidadRespuesta = 0;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("La parte de madera de un lapicero mide ") + S(p.DatoA) + u' ' + N(m, 1)
                  + QStringLiteral("s y la parte de la goma mide ") + S(p.DatoB) + u' ' + N(m, 0)
                  + QStringLiteral("s. ¿Cuántos") + u' ' + N(m, 0) + QStringLiteral("s medirá el lapicero completo?");
        break;
    }
    // Runs after the switch so the label follows whatever UnidadRespuesta the template chose.
    PonEtiqueta(p);
    return p;
}

Problema GeneraProblemaCapacidad(kv::RandomSource& rnd, std::int16_t UltimoEnunciado, const Problema& anterior)
{
    constexpr int m = Capacidad;
    Problema p = Empieza(m, 5, rnd, UltimoEnunciado, anterior);
    double A = 0, B = 0;
    switch (p.Enunciado) {
    case 1:
        // A and B are 0.3 to 2.0 base units; all three units are 1 to 3.
        A = kv::Draw(rnd, 18, 3) * 0.1;
        B = kv::Draw(rnd, 18, 3) * 0.1;
        p.UnidadDatoA = U(rnd, 3, 1);
        p.UnidadDatoB = U(rnd, 3, 1);
        p.UnidadPregunta = U(rnd, 3, 1);
        p.RespuestaBase = A + B;
        p.UnidadRespuesta = p.UnidadPregunta;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("En una botella hay ") + S(p.DatoA) + u' ' + N(m, p.UnidadDatoA)
                  + QStringLiteral("s de leche, y en otra ") + S(p.DatoB) + u' ' + N(m, p.UnidadDatoB)
                  + QStringLiteral("s. Si juntamos toda la leche en un mismo recipiente, ¿cuántos") + u' '
                  + N(m, p.UnidadPregunta) + QStringLiteral("s de leche habrá en él?");
        break;
    case 2:
        // A is 1000 to 2000 and B 50 to 100, so at least 900 remain.
        A = kv::Draw(rnd, 11, 10) * 100.0;
        B = kv::Draw(rnd, 51, 50);
        p.UnidadDatoA = U(rnd, 4, 3);
        p.UnidadDatoB = U(rnd, 4, 3);
        p.UnidadPregunta = U(rnd, 4, 3);
        p.RespuestaBase = A - B;
        p.UnidadRespuesta = p.UnidadPregunta;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("En una gasolinera tienen ") + S(p.DatoA) + u' ' + N(m, p.UnidadDatoA)
                  + QStringLiteral("s de gasolina. Si un coche se ha llevado ") + S(p.DatoB) + u' '
                  + N(m, p.UnidadDatoB) + QStringLiteral("s, ¿cuántos") + u' ' + N(m, p.UnidadPregunta)
                  + QStringLiteral("s de gasolina quedan en la gasolinera?");
        break;
    case 3:
        // A glasses, shown as drawn.
        A = kv::Draw(rnd, 11, 10) * 10.0;
        // B is 0.15 to 0.25 base units per glass; the question unit (1 to 4) is drawn apart from
        // B's unit (0 to 3).
        B = kv::Draw(rnd, 11, 15) * 0.01;
        p.UnidadDatoB = U(rnd, 4);
        p.UnidadPregunta = U(rnd, 4, 1);
        p.RespuestaBase = B * A;
        p.UnidadRespuesta = p.UnidadPregunta;
        p.DatoA = A;
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("En un banquete se han servido ") + S(p.DatoA)
                  + QStringLiteral(" vasos de vino. Si en cada vaso caben ") + S(p.DatoB) + u' ' + N(m, p.UnidadDatoB)
                  + QStringLiteral("s, cuántos") + u' ' + N(m, p.UnidadPregunta)
                  + QStringLiteral("s de vino se han gastado en la comida?");
        break;
    case 4:
        // A litres a minute, shown in the unit of B; B minutes, as drawn.
        A = std::floor(rnd.Rnd() * 60) / 10 + 2;
        B = kv::Draw(rnd, 41, 20);
        p.UnidadDatoB = U(rnd, 4, 1);
        p.RespuestaBase = B * A;
        p.UnidadRespuesta = p.UnidadDatoB;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoB);
        p.DatoB = B;
        p.Texto = QStringLiteral("De una fuente salen cada minuto ") + S(p.DatoA) + u' ' + N(m, p.UnidadDatoB)
                  + QStringLiteral("s de agua. ¿Cuántos ") + u' ' + N(m, p.UnidadDatoB)
                  + QStringLiteral("s de agua habrán salido en ") + S(p.DatoB) + QStringLiteral(" minutos?");
        break;
    default: {
        B = kv::Draw(rnd, 51, 50) * 0.01;
        const int n = kv::Draw(rnd, 16, 5);
        // As in the road-sign template, A = n * B keeps the number of bottles whole, 5 to 20.
        A = n * B;
        p.UnidadDatoA = U(rnd, 5, 1);
        p.UnidadDatoB = U(rnd, 5);
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("se quieren envasar ") + S(p.DatoA) + u' ' + N(m, p.UnidadDatoA)
                  + QStringLiteral("s de aceite  en botellas de ") + S(p.DatoB) + u' ' + N(m, p.UnidadDatoB)
                  + QStringLiteral("s. ¿Cuántas botellas serán necesarias para envasar todo el aceite?");
        Cuenta(p, n, 3, QStringLiteral("Botellas"));
        // Returns early because Cuenta has already written the label, and PonEtiqueta would
        // replace it.
        return p;
    }
    }
    PonEtiqueta(p);
    return p;
}

Problema GeneraProblemaMasa(kv::RandomSource& rnd, std::int16_t UltimoEnunciado, const Problema& anterior)
{
    constexpr int m = Masa;
    Problema p = Empieza(m, 5, rnd, UltimoEnunciado, anterior);
    double A = 0, B = 0;
    switch (p.Enunciado) {
    case 1:
        // A is 3000 to 7900 and B 3000 to 6900 base units; all three units are 5 or 6.
        A = kv::Draw(rnd, 50, 30) * 100.0;
        B = kv::Draw(rnd, 40, 30) * 100.0;
        p.UnidadDatoA = U(rnd, 2, 5);
        p.UnidadDatoB = U(rnd, 2, 5);
        p.UnidadPregunta = U(rnd, 2, 5);
        p.RespuestaBase = A + B;
        p.UnidadRespuesta = p.UnidadPregunta;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("Una piedra pesa ") + S(p.DatoA) + u' ' + N(m, p.UnidadDatoA)
                  + QStringLiteral("s, y una barra de hierro ") + S(p.DatoB) + u' ' + N(m, p.UnidadDatoB)
                  + QStringLiteral("s. ¿Cuántos") + u' ' + N(m, p.UnidadPregunta)
                  + QStringLiteral("s pesarán las dos  cosas juntas?");
        break;
    case 2:
        A = kv::Draw(rnd, 35, 65) * 10000.0;
        B = kv::Draw(rnd, 41, 20) * 10000.0;
        // The text writes its unit word itself rather than through N, so all three unit fields are
        // fixed at one unit.
        p.UnidadDatoA = p.UnidadDatoB = p.UnidadPregunta = 6;
        p.RespuestaBase = A + B;
        p.UnidadRespuesta = 6;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("Un camión pesa ") + S(p.DatoA) + QStringLiteral(" kilogramos, y los ladrillos que lleva ")
                  + S(p.DatoB)
                  + QStringLiteral(" kilogramos. Si el camión cargado se sube a una báscula, Cuántos kilogramos marcará?");
        break;
    case 3:
        // The piece on the scale may weigh nothing at all.
        A = kv::Draw(rnd, 40, 10) * 10.0;
        // B is a multiple of 10 no larger than 0.75 * A, so the answer is at least a quarter of A.
        // Example: A = 200 and Rnd 0.5 give floor(7.5) * 10 = 70, answer 130.
        B = std::floor(A * 0.75 / 10 * rnd.Rnd()) * 10;
        p.UnidadDatoA = U(rnd, 5, 2);
        p.UnidadDatoB = U(rnd, 5, 2);
        p.UnidadPregunta = U(rnd, 5, 2);
        p.RespuestaBase = A - B;
        p.UnidadRespuesta = p.UnidadPregunta;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("Una persona Pide ") + S(p.DatoA) + u' ' + N(m, p.UnidadDatoA)
                  + QStringLiteral("s de queso en una tienda. El vendedor pone en la balanza un trozo que pesa ")
                  + S(p.DatoB) + u' ' + N(m, p.UnidadDatoB) + QStringLiteral("s. ¿Cuántos") + u' '
                  + N(m, p.UnidadPregunta) + QStringLiteral("s faltan hasta lo que se ha pedido?");
        break;
    case 4:
        // A jugs, shown as drawn.
        A = kv::Draw(rnd, 16, 5);
        B = kv::Draw(rnd, 40, 30) * 100.0;
        p.UnidadDatoB = U(rnd, 4, 3);
        p.UnidadPregunta = U(rnd, 4, 3);
        // 5 to 20 jugs of 3000 to 6900 base units each.
        p.RespuestaBase = B * A;
        p.UnidadRespuesta = p.UnidadPregunta;
        p.DatoA = A;
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("En una carretilla se han colocado ") + S(p.DatoA)
                  + QStringLiteral(" garrafas de plástico, cada una de las cuales pesa ") + S(p.DatoB) + u' '
                  + N(m, p.UnidadDatoB) + QStringLiteral("s. ¿Cuántos") + u' ' + N(m, p.UnidadPregunta)
                  + QStringLiteral("s soporta la carretilla en total?");
        break;
    default: {
        // B is 3000 to 5900 and there are 10 to 29 trips.
        B = kv::Draw(rnd, 30, 30) * 100.0;
        const int viajes = kv::Draw(rnd, 20, 10);
        A = viajes * B;
        p.UnidadDatoA = U(rnd, 3, 4);
        p.UnidadDatoB = U(rnd, 3, 4);
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("Queremos transportar ") + S(p.DatoA) + u' ' + N(m, p.UnidadDatoA)
                  + QStringLiteral("s de arena. Si en cada viaje  llevamos ") + S(p.DatoB) + u' '
                  + N(m, p.UnidadDatoB) + QStringLiteral("s, ¿cuántos viajes deberemos hacer?");
        // A / B divides whole-valued doubles whose quotient is the whole number of trips, so the
        // count is exact.
        Cuenta(p, A / B, 3, QStringLiteral("Viajes"));
        return p;
    }
    }
    PonEtiqueta(p);
    return p;
}

Problema GeneraProblemaSuperficie(kv::RandomSource& rnd, std::int16_t UltimoEnunciado, const Problema& anterior)
{
    constexpr int m = Superficie;
    // Surface units are written with their plural table, not with N plus "s", as PonEtiqueta does
    // for the label.
    const auto P = PluralesSuperficie;
    Problema p = Empieza(m, 4, rnd, UltimoEnunciado, anterior);
    double A = 0, B = 0;
    switch (p.Enunciado) {
    case 1:
        // A is 250 to 350 and B 450 to 550 base units; the units are 1 to 5.
        A = kv::Draw(rnd, 11, 25) * 10.0;
        B = kv::Draw(rnd, 11, 45) * 10.0;
        p.UnidadDatoA = U(rnd, 5, 1);
        p.UnidadDatoB = U(rnd, 5, 1);
        p.UnidadPregunta = U(rnd, 5, 1);
        p.RespuestaBase = A + B;
        p.UnidadRespuesta = p.UnidadPregunta;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("Un agricultor posee dos campos, uno de ") + S(p.DatoA) + P(p.UnidadDatoA)
                  + QStringLiteral(" y otro de ") + S(p.DatoB) + P(p.UnidadDatoB) + QStringLiteral(". ¿Cuántos ")
                  + P(p.UnidadPregunta) + QStringLiteral(" de terreno tiene el agricultor?");
        break;
    case 2:
        // Always at least 1 square metre cut, and at least 1 left.
        A = kv::Draw(rnd, 26, 5);
        // Example: A = 5 gives floor(4 * Rnd) + 1, that is 1 to 4.
        B = std::floor((A - 1) * rnd.Rnd()) + 1;
        p.UnidadDatoA = U(rnd, 5);
        p.UnidadDatoB = U(rnd, 5);
        p.UnidadPregunta = U(rnd, 5);
        p.RespuestaBase = A - B;
        p.UnidadRespuesta = p.UnidadPregunta;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("De una pieza de tela de ") + S(p.DatoA) + P(p.UnidadDatoA)
                  + QStringLiteral(" se ha cortado un trozo de ") + S(p.DatoB) + P(p.UnidadDatoB)
                  + QStringLiteral(". ¿Cuántos ") + P(p.UnidadPregunta)
                  + QStringLiteral(" medirá ahora la superficie de la pieza de tela?");
        break;
    case 3:
        // B sheets, shown as drawn.
        A = kv::Draw(rnd, 200, 500) * 0.0001;
        B = kv::Draw(rnd, 16, 5);
        p.UnidadDatoA = U(rnd, 4);
        p.UnidadPregunta = U(rnd, 4);
        p.RespuestaBase = A * B;
        p.UnidadRespuesta = p.UnidadPregunta;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B;
        p.Texto = QStringLiteral("Si una hoja de papel tiene una superficie de ") + S(p.DatoA) + P(p.UnidadDatoA)
                  + QStringLiteral(", ¿Cuántos ") + P(p.UnidadPregunta) + QStringLiteral(" medirá la superficie de ")
                  + S(p.DatoB) + QStringLiteral(" hojas iguales?");
        break;
    default: {
        // B plots, shown as drawn; the answer is the surface of one.
        B = kv::Draw(rnd, 53, 28) * 10.0;
        const double n = kv::Draw(rnd, 51, 150) * 10.0;
        A = n * B;
        p.UnidadDatoA = U(rnd, 4, 3);
        p.UnidadPregunta = U(rnd, 4, 3);
        // The answer is the surface of one plot, n, and A = n * B makes it exact.
        p.RespuestaBase = n;
        p.UnidadRespuesta = p.UnidadPregunta;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B;
        p.Texto = QStringLiteral("Un terreno de ") + S(p.DatoA) + P(p.UnidadDatoA) + QStringLiteral(" se ha repartido en ")
                  + S(p.DatoB) + QStringLiteral(" fincas de la misma superficie. ¿cuántos ") + P(p.UnidadPregunta)
                  + QStringLiteral(" medirá la superficie de cada una de esas fincas?");
        break;
    }
    }
    PonEtiqueta(p);
    return p;
}

Problema GeneraProblemaTiempo(kv::RandomSource& rnd, std::int16_t UltimoEnunciado, const Problema& anterior)
{
    constexpr int m = Tiempo;
    // "¿Cuánt" + G(u) + "s" agrees with the unit named after it.
    const auto G = [](int u) { return u == 2 || u == 4 ? QStringLiteral("a") : QStringLiteral("o"); };
    // Quantities are held in the unit of which a minute is 1/60 and a second 1/3600.
    const double minuto = 1.0 / 60, segundo = 1.0 / 3600;
    Problema p = Empieza(m, 4, rnd, UltimoEnunciado, anterior);
    double A = 0, B = 0;
    switch (p.Enunciado) {
    case 1:
        // A is 2.5 to 3.5 and B 1.5 to 2.5 base units; the units are 0 to 2.
        A = kv::Draw(rnd, 11, 25) * 0.1;
        B = kv::Draw(rnd, 11, 15) * 0.1;
        p.UnidadDatoA = U(rnd, 3);
        p.UnidadDatoB = U(rnd, 3);
        p.UnidadPregunta = U(rnd, 3);
        p.RespuestaBase = A + B;
        p.UnidadRespuesta = p.UnidadPregunta;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("Si un autobús tarda ") + S(p.DatoA) + u' ' + N(m, p.UnidadDatoA)
                  + QStringLiteral("s en ir desde Madrid hasta Burgos y ") + S(p.DatoB) + u' ' + N(m, p.UnidadDatoB)
                  + QStringLiteral("s en ir desde Burgos hasta San Sebastián, ¿Cuánt") + G(p.UnidadPregunta) + u's'
                  + u' ' + N(m, p.UnidadPregunta)
                  + QStringLiteral("s durará el viaje desde Madrid hasta San Sebastián?");
        break;
    case 2:
        // A is 15 to 30 minutes and B 2 to 8 minutes; the units are 0 or 1.
        A = kv::Draw(rnd, 16, 15) * minuto;
        B = kv::Draw(rnd, 7, 2) * minuto;
        p.UnidadDatoA = U(rnd, 2);
        p.UnidadDatoB = U(rnd, 2);
        p.UnidadPregunta = U(rnd, 2);
        p.RespuestaBase = A - B;
        p.UnidadRespuesta = p.UnidadPregunta;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("Pedro tarda normalmente ") + S(p.DatoA) + u' ' + N(m, p.UnidadDatoA)
                  + QStringLiteral("s en ir hasta el colegio, pero un día descubre un atajo que le ahorra ")
                  + S(p.DatoB) + u' ' + N(m, p.UnidadDatoB) + QStringLiteral("s. ¿Cuánt") + G(p.UnidadPregunta)
                  + u's' + u' ' + N(m, p.UnidadPregunta)
                  + QStringLiteral("s  tardará Pedro en ir al colegio si va por el atajo que ha encontrado?");
        break;
    case 3:
        // A turns a ride, shown as drawn.
        A = kv::Draw(rnd, 8, 8);
        B = kv::Draw(rnd, 31, 20) * segundo;
        // Fixed at 0 because the text names unit 0 directly with N(m, 0).
        p.UnidadDatoB = 0;
        p.UnidadPregunta = U(rnd, 2);
        p.RespuestaBase = B * A;
        p.UnidadRespuesta = p.UnidadPregunta;
        p.DatoA = A;
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        p.Texto = QStringLiteral("Un tiovivo da ") + S(p.DatoA)
                  + QStringLiteral(" vueltas en cada viaje. Si cada una de esas vueltas dura ") + S(p.DatoB) + u' '
                  + N(m, 0) + QStringLiteral("s, ¿Cuánt") + G(p.UnidadPregunta) + u's' + u' ' + N(m, p.UnidadPregunta)
                  + QStringLiteral("s dura en total cada viaje del tiovivo?");
        break;
    default: {
        // k minutes a turn, n turns: the running time n * k minutes, shown
        // in minutes, or in hours and the minutes left over.
        const int k = kv::Draw(rnd, 6, 5);
        B = k * minuto;
        // k is 5 to 10 minutes a turn and n is 10 to 50 turns.
        const int n = kv::Draw(rnd, 41, 10);
        A = n * B;
        p.UnidadDatoA = U(rnd, 2, 1);
        p.UnidadDatoB = 1;
        p.DatoA = A / FactorUnidad(m, p.UnidadDatoA);
        p.DatoB = B / FactorUnidad(m, p.UnidadDatoB);
        // The text is written from whole minutes rather than DatoA, so it shows no fraction of
        // unit 2.
        const int minutos = n * k;
        QString textoA, M;
        // Example: n = 13 and k = 7 give 91 minutes; in unit 2 that is "1" and " y 31 minutos".
        // 120 minutes give just "2".
        if (p.UnidadDatoA == 2 && minutos % 60 != 0) {
            textoA = S(minutos / 60);
            M = QStringLiteral(" y ") + S(minutos % 60) + QStringLiteral(" minutos");
        } else {
            textoA = S(p.UnidadDatoA == 2 ? minutos / 60 : minutos);
        }
        p.Texto = QStringLiteral("Una noria está ") + textoA + u' ' + N(m, p.UnidadDatoA) + u's' + M
                  + QStringLiteral(" funcionando sin parar. Si tarda ") + S(p.DatoB) + u' ' + N(m, 1)
                  + QStringLiteral("s en dar una vuelta, ¿Cuántas vueltas habrá dado en ese tiempo?");
        // The count is kept in unit 2 and labelled "Vueltas", and the early return keeps that
        // label.
        Cuenta(p, n, 2, QStringLiteral("Vueltas"));
        return p;
    }
    }
    PonEtiqueta(p);
    return p;
}

Problema GeneraProblema(int m, kv::RandomSource& rnd, std::int16_t UltimoEnunciado, const Problema& anterior)
{
    switch (m) {
    case Longitud:
        return GeneraProblemaLongitud(rnd, UltimoEnunciado, anterior);
    case Capacidad:
        return GeneraProblemaCapacidad(rnd, UltimoEnunciado, anterior);
    case Masa:
        return GeneraProblemaMasa(rnd, UltimoEnunciado, anterior);
    case Superficie:
        return GeneraProblemaSuperficie(rnd, UltimoEnunciado, anterior);
    // Any magnitude other than the first four gets a time problem.
    default:
        return GeneraProblemaTiempo(rnd, UltimoEnunciado, anterior);
    }
}

double RespuestaEsperada(const Problema& p)
{
    // Undoes the base-unit scaling: the answer in the unit asked for.
    return p.RespuestaBase / FactorUnidad(p.Magnitud, p.UnidadRespuesta);
}

QString MensajeSolucion(const Problema& p)
{
    QString unidad;
    // The tests run in order: a count by UnidadContada, a count made by Cuenta, then surface
    // plurals, then the unit name plus "s".
    if (p.UnidadRespuesta == UnidadContada)
        unidad = p.UnidadCuenta + u's';
    else if (!p.CosaContada.isEmpty())
        unidad = p.CosaContada;
    else if (p.Magnitud == Superficie)
        unidad = u' ' + PluralesSuperficie(p.UnidadRespuesta);
    else
        unidad = u' ' + N(p.Magnitud, p.UnidadRespuesta) + u's';
    return kv::Str(RespuestaEsperada(p)) + u' ' + unidad + QStringLiteral(". ");
}

bool RespuestaCorrecta(const Problema& p, const QString& tecleado)
{
    // Text that cannot be read as a number is compared as 0.
    const double valor = kv::ParseSystemNumber(tecleado).value_or(0.0);
    return std::fabs(RespuestaEsperada(p) - valor) < Tolerancia;
}

} // namespace kalvori6
