#pragma once
// Euro notes and coins: the fifteen kinds of piece, the draw of an amount,
// the fewest pieces that make it up, the total of a set of pieces, the
// texts, the verdict that changes even when repeated, and the flow layout
// of the pieces shown in a panel. Amounts are whole numbers of cents.

#include "common/core/random.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kalvori6 {

// Kinds 0 to 6 are the notes (500 € to 5 €), 7 to 14 the coins (2 € to
// 1 cent), largest value first.
constexpr int NumBilletes = 7;
constexpr int NumMonedas = 8;
constexpr int NumPiezas = NumBilletes + NumMonedas;
// The most pieces of one kind that are counted.
constexpr std::int16_t MaximoPiezas = 32767;

struct TipoPieza {
    std::int32_t valor;  // in cents
    std::uint32_t color; // fill and back colour, blue-green-red
    bool esBillete;      // a rectangle; a coin is a circle
    // A saturated dark colour (the 20 € note's blue), on which black text
    // can hardly be read: its text is written in white.
    bool fondoOscuro = false;
};
const TipoPieza& Pieza(int k);
// The text written on a piece: a line break, then "500 €" for a note or the
// coin's name ("50 Cts").
QString TextoPieza(int k);
// The name of coin k - 7 ("2 €", "1 €", "50 Cts", ..., "1 Cts").
QString NombreMoneda(int i);

using CuentaPiezas = std::array<std::int16_t, NumPiezas>;

// The largest amount of each "&Cantidad máxima" item (0 has none).
// Item k > 0: Rnd * L + 1 rounded, halves to even, with L = 10000, 1000,
// 100 or 10 cents. Item 0: a first Rnd below 0.5 picks Rnd * 100000 + 1,
// otherwise Rnd * 1000 + 1.
std::int32_t GeneraImporte(kv::RandomSource& rnd, int CantidadMaxima);
// The amount in euros as the system writes a number, then " €" ("7,35 €").
QString TextoImporte(std::int32_t centimos);
// The fewest pieces that add up to the amount (largest first).
CuentaPiezas SolucionImporte(std::int64_t centimos);
// The value of a set of pieces, in cents.
std::int64_t TotalPiezas(const CuentaPiezas& cuenta);
// One more piece of kind k, stopping at MaximoPiezas; one less, never
// below 0.
void AnadePieza(CuentaPiezas& cuenta, int k);
void QuitaPieza(CuentaPiezas& cuenta, int k);
// The kinds of the pieces of a set, one entry per piece, in kind order.
std::vector<int> PiezasEnOrden(const CuentaPiezas& cuenta);
// A typed value in cents: "," and "." are both decimal marks and a text
// without a number is 0. Nothing when the cents do not fit in 32 bits.
std::optional<std::int32_t> LeeCentimos(QStringView texto);
// The verdict to write over `actual`: a blank goes in front of a verdict
// equal to the text already there, so that the box always changes.
QString Veredicto(const QString& mensaje, const QString& actual);

// Flow layout: pieces of the sizes given, in order, from the top left of a
// panel `ancho` wide, 5 twips apart; a piece whose right edge passes the
// panel's width goes to the start of the next row.
struct Tamano {
    double ancho, alto;
};
struct Posicion {
    double left, top;
};
std::vector<Posicion> ColocaPiezas(const std::vector<Tamano>& tamanos, double ancho);
// The size of the pieces of kind k: notes 1000 high, the first three
// 8000/3 wide and the others 2000; coins 1000 x 1000.
Tamano TamanoPieza(int k);

} // namespace kalvori6
