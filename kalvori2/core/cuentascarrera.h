#pragma once
// The operations of kalvori2's race: the steps of an ascending or a
// descending series, random sums and random subtractions, and how fast each
// animal runs.

#include "common/core/random.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace kalvori2 {

// Kinds of race, as the options dialog lists them.
enum TipoCarrera { SerieAscendente = 0, SerieDescendente = 1, Sumas = 2, Restas = 3, SumasYRestas = 4 };

// An operation to write: x, the sign and |y|. A subtraction drawn at random
// is written with its boxes deselected first, then selected again.
struct Operacion {
    std::int16_t Primero = 0;
    std::int16_t Segundo = 0; // negative in a descending series: written as "-" and its absolute value
    bool RestaAlAzar = false;
    bool Resta() const { return RestaAlAzar || Segundo < 0; }
    std::int16_t Absoluto() const { return std::int16_t(Segundo < 0 ? -Segundo : Segundo); }
    QString Signo() const { return Resta() ? QStringLiteral("-") : QStringLiteral("+"); }
};

// The series state of one race window and the operations it draws.
class CuentasCarrera {
public:
    std::int16_t Tipo = 0;
    std::int16_t Resultado = 0;    // the right answer of the operation written
    std::int16_t ValorActual = -1; // negative: the next series step starts a new series
    std::int16_t Paso = 0;         // negative in a descending series

    // The start of a race: the kind is read and the series starts again.
    void Reinicia(int tipo);
    // The next operation of the kind; nothing for a kind outside 0 to 4.
    std::optional<Operacion> NuevaCuenta(kv::RandomSource& rnd);
    // A number drawn for a sum or a subtraction: 2 to 10.
    static int NumeroAlAzar(kv::RandomSource& rnd);

private:
    Operacion Escribe(kv::RandomSource& rnd, int a, int b);
    Operacion Resta(kv::RandomSource& rnd);
};

// The value that asks EscribeOperacion for a number drawn at random.
constexpr int AlAzar = 1000;

// The animal's timer interval in ms: 3000 for the slowest (0) down to 544
// for the fastest (17), whatever the kind of race.
int IntervaloAnimal(int rival);

} // namespace kalvori2
