#pragma once
// A dividend or divisor typed into an input box (F2 and F3 of the division
// window).

#include <QString>
#include <QStringView>
#include <cstdint>

namespace kv::division {

struct NumeroIntroducido {
    enum class Estado {
        Ignorado,        // Cancel, empty, or a value below 1: nothing changes, nothing is shown
        DemasiadoGrande, // show MensajeDemasiadoGrande(); nothing changes
        Aceptado,        // Valor and Cifras are set
    };
    Estado Resultado = Estado::Ignorado;
    std::int32_t Valor = 0; // 1 .. the largest number allowed
    int Cifras = 0;         // digits of Valor
};

// The largest number the division lists of kalvori3 have digits for.
inline constexpr std::int32_t kMaximoIntroducido = 999999;

// The leading number of the reply ("." the only decimal mark, blanks skipped
// anywhere), rounded down: "007" is 7 with one digit, "12.9" is 12. A value
// below 1 is ignored: a negative dividend would put its "-" among the digits
// the solution reads, and a divisor below 1 would divide by zero. A value
// above `maximo` (at most 999 999 999), or one beyond the range of a
// double, is too large.
NumeroIntroducido LeeNumeroIntroducido(QStringView respuesta, std::int32_t maximo = kMaximoIntroducido);

// "El valor introducido es demasiado grande."
QString MensajeDemasiadoGrande();

} // namespace kv::division
