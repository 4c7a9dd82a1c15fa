#pragma once
// Reading a factor typed by the pupil into an input box (F2 and F3 of the
// multiplication window).

#include <QString>
#include <QStringView>

namespace kv::multiplicacion {

struct FactorIntroducido {
    enum class Estado {
        Ignorado,        // empty, cancelled, not a number or negative: nothing changes
        DemasiadoGrande, // show MensajeFactorDemasiadoGrande(); nothing changes
        Aceptado,        // valor and cifras are set
    };
    Estado resultado = Estado::Ignorado;
    double valor = 0; // the whole part of the typed number, 0..9 999 999 999
    int cifras = 0;   // characters of valor written out, 1..10
};

// The largest factor that may be typed.
inline constexpr double kMaximoFactorIntroducido = 9999999999.0;

// Reads the reply in the system's number format (decimal comma, "." as group
// mark) and keeps its whole part: "2,7" gives 2.
FactorIntroducido LeeFactorIntroducido(QStringView respuesta);

// "El valor introducido es demasiado grande."
QString MensajeFactorDemasiadoGrande();

// A factor with decimals typed by the pupil.
struct FactorDecimalIntroducido {
    enum class Estado {
        Ignorado,        // empty, cancelled, not a number or negative: nothing changes
        DemasiadoGrande, // MensajeFactorDemasiadoGrande(); nothing changes
        NoValido,        // MensajeDatoNoValido(); nothing changes
        Aceptado,        // texto, cifras and decimales are set
    };
    Estado resultado = Estado::Ignorado;
    QString texto;     // plain digits with a decimal comma: "3,75", "0,00001", "12"
    int cifras = 0;    // characters before the comma, 1..10
    int decimales = 0; // characters after it, 0..5
};

// Reads the reply in the system's number format (decimal comma, "." as group
// mark, an exponent allowed) without rounding. A whole part of more than 10
// digits, or a value beyond a double's range, is too large; more than 5
// decimals, once trailing zeros are dropped, is not valid. An accepted value
// is written out in plain digits, never in exponent form.
FactorDecimalIntroducido LeeFactorDecimal(QStringView respuesta);

// "El dato introducido no es válido"
QString MensajeDatoNoValido();

} // namespace kv::multiplicacion
