#pragma once
// The shopping game without its window: the shopping list drawn from the
// catalogue, the money and the time, the basket of the shop being visited,
// the four checkout steps and the verdict on the way home.
//
// Prices are counted in whole cents, each unit at the amount the checkout
// column shows, so that a sum the pupil types exactly is always accepted.

#include "common/core/random.h"
#include "kalvori5/core/catalogo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace kalvori5 {

// One line of the shopping list or of the basket.
struct Articulo {
    std::int16_t Indice = -1; // index in the catalogue
    std::int16_t Cantidad = 0; // units (on the list: still to buy)
    Producto Datos;            // name, price and shop copied from the catalogue
};

inline constexpr std::int16_t MaximaCantidad = 32767;

// The ten shops, in button order.
inline constexpr int NumTiendas = 10;
QString NombreTienda(int index);
// Background colour of shop `index` as red, green, blue.
struct ColorTienda {
    int rojo, verde, azul;
};
ColorTienda ColorDeTienda(int index);
// Whether a product is sold by one of the ten shops.
bool SeVendeEnAlgunaTienda(const Producto& producto);

// 0 when |a - b| is below 0.0001, otherwise -1 (a < b) or 1 (a > b).
std::int16_t ComparaImportes(float a, float b);

// The amount of money given for a cost: the cost rounded (halves to even),
// then the smallest multiple of 5 above it. In floating point throughout.
double DineroParaCoste(double coste);

// A unit's price in whole cents, as the checkout column shows it.
double CentimosDe(float precio);

// "(2) Leche", "(X) Leche" when nothing is left to buy.
QString LineaListaCompra(const Articulo& a);
// "(2) Leche 0,85".
QString LineaCesta(const Articulo& a);

// The number of products typed in "&Número de productos": the leading
// number rounded half to even, when it is 1 to 10.
std::optional<std::int16_t> LeeNumProductos(QStringView respuesta);

// "&Añadir producto": asks the name, the price and the shop through
// `pregunta` (prompt -> answer; "" for Cancel) and adds the product to the
// catalogue in memory. Returns the message to show, if any.
struct ResultadoAnadir {
    bool Anadido = false;
    QString Mensaje;
};
using Pregunta = std::function<QString(const QString& prompt)>;
ResultadoAnadir AnadeProducto(Catalogo& catalogo, const Pregunta& pregunta);
inline const QString TituloAnadir = QStringLiteral("Añadir producto");

// What a checkout step asks the window to show.
struct PasoCaja {
    enum Vista {
        Nada,     // nothing changes
        Calle,    // back to the street, checkout hidden
        Eleccion, // back to choosing products, checkout hidden
        Suma,     // the price column and the answer box
        Cambio,   // the notes and the change column, answer box
        Resumen,  // the summary; the button reads "&Salir"
        Salida,   // left the shop with the purchase
    };
    Vista vista = Nada;
    QStringList avisos;      // message boxes titled "Error", in order
    QStringList columna;     // lines of the amount column
    QString instrucciones;   // the instruction box, when it changes
    bool terminada = false;  // nothing left to buy: "Pulse el botón Volver a casa"
};

class Compra {
public:
    Catalogo Productos{Producto{}};
    QList<Articulo> ListaCompra;
    QList<Articulo> Cesta; // empty when nothing is in the basket
    std::int16_t NumProductos = 4;
    float CosteLista = 0;
    float DineroInicial = 0;
    float Dinero = 0;
    std::int32_t SegundosRestantes = 0;
    bool TemporizadorActivo = false;
    std::int16_t Fase = 0;
    float SumaCesta = 0;
    float Pagado = 0;
    float Entregado = 0;

    // A new purchase drawn with `rnd` (already seeded). Returns false when
    // the catalogue offers no product at all (the list is then empty).
    bool NuevaCompra(kv::RandomSource& rnd);
    // One second of the countdown.
    void Tick() { --SegundosRestantes; }
    // The time box: empty below 1 second.
    QString TextoTiempo() const;

    // Entering shop `tienda`: the catalogue indexes it sells, in index order.
    QList<int> EntraEnTienda(QStringView tienda);
    // One unit of product k into the basket; the basket line to select.
    int AnadeACesta(int k);
    // One unit of basket line p out; the line to select (-1: none).
    int QuitaDeCesta(int p);

    // The four checkout steps; `respuesta` is the answer box's text.
    PasoCaja Continuar(const QString& respuesta);

    // "&Volver a casa": empty when an affordable product is still pending
    // (nothing happens); otherwise the verdict, and the countdown stops.
    std::optional<QString> VuelveACasa();

private:
    PasoCaja Paso1();
    PasoCaja Paso2(float x);
    PasoCaja Paso3(float y);
    PasoCaja Paso4();
};

// The answer box's text as a single: the system reading, 0 when it is no
// number, infinity beyond the single range.
float LeeImporte(QStringView texto);

} // namespace kalvori5
