/*
 * Runs the shopping exercise: shop names and colours, money rules counted in cents, adding a
 * product, and the Compra state of one round. NuevaCompra draws the list, the money and the time.
 * EntraEnTienda empties the basket and sets Fase to 1, and AnadeACesta and QuitaDeCesta edit the
 * basket. Continuar then steps the checkout through Fase 1 to 4: the pupil adds the prices, pays,
 * works out the change, and what was bought is crossed off the list. Dinero, Pagado, Entregado and
 * SumaCesta carry results from one step to the next, and VuelveACasa judges the end of the round.
 */
#include "kalvori5/core/compra.h"

#include "common/core/numbers.h"
#include "common/core/text.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kalvori5 {

namespace {

const QString Crlf = QStringLiteral("\r\n");

// The name without the blank padding of its field.
QString NombreLimpio(const Producto& p)
{
    return kv::Trim(p.TextoNombre()).toString();
}

// The money or change the pupil leaves the shop without: three minutes.
constexpr std::int32_t Penalizacion = 180;

} // namespace

// An index outside 0..NumTiendas-1 gives an empty string.
QString NombreTienda(int index)
{
    static const QString nombres[NumTiendas] = {
        QStringLiteral("Carnicería"), QStringLiteral("Charcutería"), QStringLiteral("Frutería"),
        QStringLiteral("Kiosko"),     QStringLiteral("Librería"),    QStringLiteral("Panadería"),
        QStringLiteral("Papelería"),  QStringLiteral("Pastelería"),  QStringLiteral("Pescadería"),
        QStringLiteral("Supermercado"),
    };
    return index >= 0 && index < NumTiendas ? nombres[index] : QString();
}

// Each channel starts at 256, one family drops 20 per step, then all are clamped to 255: shop 0
// gives (255, 255, 216) and shop 5 gives (236, 255, 255).
ColorTienda ColorDeTienda(int i)
{
    // Each side of the square has its own colour family, paler at its start.
    int r = 256, g = 256, b = 256;
    if (i <= 2)
        b = 256 - 20 * (i + 2);
    else if (i <= 4)
        g = 256 - 20 * (i - 1);
    else if (i <= 7)
        r = 256 - 20 * (i - 4);
    else
        g = b = 256 - 20 * (i - 7);
    return {std::min(r, 255), std::min(g, 255), std::min(b, 255)};
}

bool SeVendeEnAlgunaTienda(const Producto& producto)
{
    for (int i = 0; i < NumTiendas; ++i)
        if (EsDeTienda(producto, NombreTienda(i)))
            return true;
    return false;
}

// Differences under 0.0001 count as equal, so a float sum such as 5.6999998 against 5.7 gives 0; a
// NaN difference fails the test and gives 1.
std::int16_t ComparaImportes(float a, float b)
{
    const float diferencia = std::fabs(a - b);
    if (diferencia < 0.0001f)
        return 0;
    return a < b ? -1 : 1;
}

// The cost rounded to whole euros, then the next multiple of 5 strictly above it: 12.40 gives 15,
// 14.60 rounds to 15 and gives 20, and 0 gives 5.
double DineroParaCoste(double coste)
{
    return std::trunc(std::nearbyint(coste) / 5.0) * 5.0 + 5.0;
}

// Sums run in whole cents, so 1.15f, stored just under 1.15, still counts as 115 and long sums do
// not drift.
double CentimosDe(float precio)
{
    return std::round(static_cast<double>(precio) * 100.0);
}

QString LineaListaCompra(const Articulo& a)
{
    // A list line whose quantity fell to 0 after buying shows "(X)".
    const QString q = a.Cantidad < 1 ? QStringLiteral("X") : QString::number(a.Cantidad);
    return QStringLiteral("(") + q + QStringLiteral(") ") + NombreLimpio(a.Datos);
}

QString LineaCesta(const Articulo& a)
{
    return QStringLiteral("(") + QString::number(a.Cantidad) + QStringLiteral(") ") + NombreLimpio(a.Datos)
         + QLatin1Char(' ') + kv::StrSingle(a.Datos.Precio);
}

std::optional<std::int16_t> LeeNumProductos(QStringView respuesta)
{
    // Rounds to the nearest whole number and accepts only 1 to 10; a NaN fails both tests.
    const double n = std::nearbyint(kv::Val(respuesta));
    if (n >= 1 && n <= 10)
        return static_cast<std::int16_t>(n);
    return std::nullopt;
}

float LeeImporte(QStringView texto)
{
    const std::optional<double> v = kv::ParseSystemNumber(texto);
    if (!v)
        return 0.0f;
    // Out-of-range values become an infinity of their sign instead of an unrepresentable cast;
    // Paso2 then finds infinity above any money held.
    if (std::fabs(*v) > std::numeric_limits<float>::max())
        return *v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(*v);
}

// Stops at the first empty or non-positive answer with the default result; the catalogue changes
// only once all three answers are valid.
ResultadoAnadir AnadeProducto(Catalogo& catalogo, const Pregunta& pregunta)
{
    Producto nuevo;

    const QString nombre = kv::Trim(pregunta(QStringLiteral("Nombre del producto"))).toString();
    if (nombre.isEmpty())
        return {};
    // NFC turns a letter typed with a separate accent mark into the single character that
    // Windows-1252 stores, such as é.
    if (const QString limpio = nombre.normalized(QString::NormalizationForm_C); !nuevo.AsignaNombre(limpio))
        return {false, CompruebaCampo(u"Nombre", limpio)};

    const std::optional<double> precio = kv::ParseSystemNumber(pregunta(QStringLiteral("Precio del producto:")));
    if (!precio || !(*precio > 0))
        return {};
    if (*precio > std::numeric_limits<float>::max())
        return {false, QStringLiteral("El valor introducido es demasiado grande.")};
    nuevo.Precio = static_cast<float>(*precio);

    const QString tienda = kv::Trim(pregunta(QStringLiteral("¿En qué tiendas se vende?: "))).toString();
    if (tienda.isEmpty())
        return {};
    // Only the first LongitudTienda characters are kept, so only they need to be storable.
    if (const QString limpio = tienda.normalized(QString::NormalizationForm_C).left(int(LongitudTienda));
        !nuevo.AsignaTienda(limpio))
        return {false, CompruebaCampo(u"Tienda", limpio)};

    // The empty record of an empty catalogue makes room for the first product.
    if (!catalogo.isEmpty() && catalogo[0].Nombre[0] == '\0')
        catalogo[0] = nuevo;
    else
        catalogo.append(nuevo);
    return {true, {}};
}

// Draws at most NumProductos distinct products priced above 0; the retry loop ends because it
// never wants more products than exist. With 2 × 1.15 and 1 × 3.40 the cost is 570 cents,
// CosteLista is 5.70 and Dinero is 10. Two shop fields give (2·5+10)·60 = 1200 seconds. Returns
// false when no product has a price.
bool Compra::NuevaCompra(kv::RandomSource& rnd)
{
    const qsizetype n = Productos.size();
    qsizetype disponibles = 0;
    for (const Producto& p : Productos)
        if (p.Precio > 0)
            ++disponibles;
    const qsizetype lineas = std::min<qsizetype>(std::max<std::int16_t>(NumProductos, 0), disponibles);

    ListaCompra.clear();
    QSet<QByteArray> tiendas;
    double centimos = 0;
    for (qsizetype i = 0; i < lineas; ++i) {
        int k = 0;
        for (;;) {
            k = static_cast<int>(kv::Int(rnd.Rnd() * static_cast<double>(n)));
            const bool repetido = std::any_of(ListaCompra.cbegin(), ListaCompra.cend(),
                                              [k](const Articulo& a) { return a.Indice == k; });
            if (k >= 0 && k < n && !repetido && Productos[k].Precio > 0)
                break;
        }
        Articulo a{static_cast<std::int16_t>(k), 1, Productos[k]};
        // When one draw exceeds 0.5 the line wants several units: a second draw below 0.6 gives 2,
        // otherwise 3.
        if (static_cast<float>(rnd.Rnd()) > 0.5f)
            a.Cantidad = static_cast<float>(rnd.Rnd()) < 0.6f ? 2 : 3;
        // Shops are counted by the raw bytes of the field, so two spellings of one shop add time
        // twice.
        tiendas.insert(QByteArray(a.Datos.Tienda.data(), int(a.Datos.Tienda.size())));
        centimos += a.Cantidad * CentimosDe(a.Datos.Precio);
        ListaCompra.append(a);
    }

    CosteLista = static_cast<float>(centimos / 100.0);
    DineroInicial = Dinero = static_cast<float>(DineroParaCoste(centimos / 100.0));
    SegundosRestantes = (static_cast<std::int32_t>(tiendas.size()) * 5 + 10) * 60;
    TemporizadorActivo = true;
    return disponibles > 0;
}

QString Compra::TextoTiempo() const
{
    return SegundosRestantes < 1 ? QString() : kv::FormatoMinutos(SegundosRestantes);
}

// Returns the catalogue indices this shop sells; the basket starts empty and the checkout starts
// at Fase 1.
QList<int> Compra::EntraEnTienda(QStringView tienda)
{
    QList<int> indices;
    for (qsizetype i = 0; i < Productos.size(); ++i)
        if (EsDeTienda(Productos[i], tienda))
            indices.append(int(i));
    Cesta.clear();
    Fase = 1;
    return indices;
}

// Lines are keyed by catalogue index: adding a product again raises its quantity, up to
// MaximaCantidad. Returns the line's position, or -1 for a bad index.
int Compra::AnadeACesta(int k)
{
    if (k < 0 || k >= Productos.size())
        return -1;
    for (qsizetype i = 0; i < Cesta.size(); ++i) {
        if (Cesta[i].Indice == k) {
            if (Cesta[i].Cantidad < MaximaCantidad)
                ++Cesta[i].Cantidad;
            return int(i);
        }
    }
    Cesta.append(Articulo{static_cast<std::int16_t>(k), 1, Productos[k]});
    return int(Cesta.size() - 1);
}

// Returns the position to select next: p if it is still a line, 0 when the last line went, and -1
// when the basket is empty or p was invalid. With three lines and p = 2 holding one unit, it
// returns 0.
int Compra::QuitaDeCesta(int p)
{
    if (p < 0 || p >= Cesta.size())
        return -1;
    if (Cesta[p].Cantidad >= 2)
        --Cesta[p].Cantidad;
    else
        Cesta.removeAt(p);
    if (Cesta.isEmpty())
        return -1;
    return p < Cesta.size() ? p : 0;
}

PasoCaja Compra::Continuar(const QString& respuesta)
{
    // Only steps 2 and 3 read the answer; an unknown Fase gives an empty step.
    switch (Fase) {
    case 1:
        return Paso1();
    case 2:
        return Paso2(LeeImporte(respuesta));
    case 3:
        return Paso3(LeeImporte(respuesta));
    case 4:
        return Paso4();
    default:
        return {};
    }
}

// An empty basket costs the penalty time, shows the street and leaves Fase at 1. Otherwise each
// unit's price becomes one row, with a plus sign after the first: (2) 1.15 and (1) 3.40 give three
// rows and SumaCesta 5.70.
PasoCaja Compra::Paso1()
{
    PasoCaja paso;
    if (Cesta.isEmpty()) {
        SegundosRestantes -= Penalizacion;
        paso.vista = PasoCaja::Calle;
        return paso;
    }
    double centimos = 0;
    for (const Articulo& a : Cesta) {
        for (int u = 0; u < a.Cantidad; ++u) {
            centimos += CentimosDe(a.Datos.Precio);
            const QString importe = kv::FormatoColumna(a.Datos.Precio);
            paso.columna.append(paso.columna.isEmpty() ? importe : QStringLiteral("+") + importe);
        }
    }
    SumaCesta = static_cast<float>(centimos / 100.0);
    paso.instrucciones = QStringLiteral("Sume los precios y escriba el resultado debajo, después pulse continuar.");
    paso.vista = PasoCaja::Suma;
    Fase = 2;
    return paso;
}

// A sum above the money held sends the pupil back to choose. A sum below SumaCesta costs the
// penalty and shows the street. A sum above SumaCesta only gets a warning and is then paid as
// written. Entregado rounds the sum up: 5.70 gives 10.
PasoCaja Compra::Paso2(float x)
{
    PasoCaja paso;
    if (ComparaImportes(x, Dinero) == 1) {
        paso.avisos.append(QStringLiteral(
            "No tienes suficiente dinero para pagar todo lo que has cogido,  deja algo que no necesites o pulsa el "
            "botón de volver a casa si no te queda dinero para comprar las cosas que necesitas."));
        Fase = 1;
        paso.vista = PasoCaja::Eleccion;
        return paso;
    }
    const std::int16_t frente = ComparaImportes(x, SumaCesta);
    if (frente == -1) {
        paso.avisos.append(QStringLiteral("Parece que te has equivocado al sumar, el dependiente, pensando que le "
                                          "querías engañar,  te manda fuera de la tienda sin los productos que "
                                          "habías cogido.")
                           + Crlf + QStringLiteral("(tu precio: ") + kv::StrSingle(x)
                           + QStringLiteral(" / precio real ") + kv::StrSingle(SumaCesta) + QStringLiteral(")"));
        SegundosRestantes -= Penalizacion;
        paso.vista = PasoCaja::Calle;
        return paso;
    }
    if (frente == 1)
        paso.avisos.append(QStringLiteral("Parece que te has equivocado al sumar, si sigues pagando de más quizá no "
                                          "puedas comprar todo lo que necesitas")
                           + Crlf + QStringLiteral("(") + kv::StrSingle(x) + QStringLiteral(" / ")
                           + kv::StrSingle(SumaCesta) + QStringLiteral(")"));
    Pagado = x;
    Entregado = static_cast<float>(DineroParaCoste(x));
    paso.columna = {kv::FormatoColumna(Entregado), QStringLiteral("-") + kv::FormatoColumna(x)};
    paso.instrucciones = QStringLiteral("Has entregado ") + kv::StrSingle(Entregado)
                       + QStringLiteral(" euros en billetes para pagar tu compra, ¿Cuánto dinero te tienen que devolver?");
    paso.vista = PasoCaja::Cambio;
    Fase = 3;
    return paso;
}

PasoCaja Compra::Paso3(float y)
{
    PasoCaja paso;
    // The expected change: 10 − 5.70 = 4.30 in the example.
    const float c = Entregado - Pagado;
    const std::int16_t frente = ComparaImportes(y, c);
    const QString cifras = Crlf + QStringLiteral("(") + kv::StrSingle(y) + QStringLiteral(" / ") + kv::StrSingle(c)
                         + QStringLiteral(")");
    // Asking for too much change costs the penalty and shows the street; asking for too little
    // gets a warning and is accepted.
    if (frente == 1) {
        paso.avisos.append(QStringLiteral("Parece que te has equivocado al restar, el dependiente, pensando que le "
                                          "querías engañar,  te manda fuera de la tienda sin los productos que "
                                          "habías cogido.")
                           + cifras);
        SegundosRestantes -= Penalizacion;
        paso.vista = PasoCaja::Calle;
        return paso;
    }
    if (frente == -1)
        paso.avisos.append(QStringLiteral("Parece que te has equivocado al restar, si sigues pagando de más quizá no "
                                          "puedas comprar todo lo que necesitas")
                           + cifras);
    QString resumen = QStringLiteral("Has comprado los siguientes productos:") + Crlf;
    for (const Articulo& a : Cesta)
        resumen += QStringLiteral("(") + QString::number(a.Cantidad) + QStringLiteral(") ") + NombreLimpio(a.Datos)
                 + Crlf;
    resumen += QStringLiteral("Su precio es de ") + kv::StrSingle(SumaCesta) + QStringLiteral("€ y has pagado ")
             + kv::StrSingle(Pagado) + QStringLiteral("€ por ellos.") + Crlf + QStringLiteral("Pulsa el botón salir.");
    paso.instrucciones = resumen;
    paso.vista = PasoCaja::Resumen;
    Fase = 4;
    return paso;
}

PasoCaja Compra::Paso4()
{
    PasoCaja paso;
    // Subtracting what was written as paid, not SumaCesta, is what makes overpaying cost money.
    Dinero -= Pagado;
    SegundosRestantes -= Penalizacion;
    // Crosses off bought units by catalogue index, never below 0: a line of 3 shows (1) after
    // buying 2, and (X) after 2 more.
    for (Articulo& linea : ListaCompra) {
        for (const Articulo& comprado : Cesta) {
            if (linea.Indice == comprado.Indice)
                linea.Cantidad = static_cast<std::int16_t>(std::max(linea.Cantidad - comprado.Cantidad, 0));
        }
    }
    paso.terminada = std::none_of(ListaCompra.cbegin(), ListaCompra.cend(),
                                  [](const Articulo& a) { return a.Cantidad > 0; });
    paso.vista = PasoCaja::Salida;
    return paso;
}

// Returns nullopt while some wanted product sold in any shop has a unit price within the money
// left; otherwise it stops the timer and returns the report.
std::optional<QString> Compra::VuelveACasa()
{
    bool pendiente = false;
    for (const Articulo& a : ListaCompra) {
        if (a.Cantidad <= 0)
            continue;
        pendiente = true;
        // A product no shop sells can never be bought: it does not keep the
        // pupil in the street.
        if (SeVendeEnAlgunaTienda(a.Datos) && ComparaImportes(a.Datos.Precio, Dinero) != 1)
            return std::nullopt;
    }
    QStringList lineas;
    if (!pendiente) {
        lineas.append(QStringLiteral("Has conseguido comprar todos los productos pedidos"));
        // Compares the expected leftover with the money left: with 10 − 5.70 = 4.30, equal means
        // exact spending, less means overspending, and more adds no line.
        const std::int16_t sobra = ComparaImportes(DineroInicial - CosteLista, Dinero);
        if (sobra == 0)
            lineas.append(QStringLiteral("Has gastado justo el dinero necesario."));
        else if (sobra == 1)
            lineas.append(QStringLiteral("pero has gastado más dinero del necesario"));
    } else {
        lineas.append(QStringLiteral("No has conseguido comprar todos los productos pedidos, gastando el dinero en "
                                     "otros no necesarios o pagando más de lo debido por ellos."));
    }
    TemporizadorActivo = false;
    lineas.append(SegundosRestantes > 0 ? QStringLiteral("Has realizado la compra dentro del tiempo disponible.")
                                        : QStringLiteral("Has tardado demasiado en realizar la compra."));
    return lineas.join(Crlf);
}

} // namespace kalvori5
