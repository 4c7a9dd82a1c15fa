#pragma once
// Sums and subtractions written in columns, without windows: drawing the two
// operands, the texts their boxes show, the right result and the check of the
// pupil's answer, for whole numbers and for numbers with decimals; the
// whole-number form also has the column hint (columna.h), and both take
// operands typed in by the pupil (entrada.h).

#include "common/core/random.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace kv::sumas {

enum class Cuenta { Suma, Resta };

// The operand that an entry from the options menu changes: the first addend
// or the minuend (F2), the second addend or the subtrahend (F3).
enum class CualOperando { Primero, Segundo };

// Operands of a whole-number exercise: addends, or minuend and subtrahend.
struct OperandosEnteros {
    std::int32_t Operando1 = 0;
    std::int32_t Operando2 = 0;
    friend bool operator==(const OperandosEnteros&, const OperandosEnteros&) = default;
};

// Operands of an exercise with decimals.
struct OperandosDecimales {
    double Operando1 = 0.0;
    double Operando2 = 0.0;
    friend bool operator==(const OperandosDecimales&, const OperandosDecimales&) = default;
};

// What the two operand boxes show.
struct TextosOperandos {
    QString Operando1;
    QString Operando2;
    friend bool operator==(const TextosOperandos&, const TextosOperandos&) = default;
};

// "+" or "-": the sign between the operands and inside the column hint.
QString SignoCuenta(Cuenta cuenta);
// "Realiza la siguiente suma" or "Realiza la siguiente resta".
QString InstruccionCuenta(Cuenta cuenta);

// One whole operand: Int(10^NumCifras * Rnd) + 1, drawn again while it is
// below 10^(NumCifras - 1). The top value 10^NumCifras can come up.
// NumCifras is 1 to 7.
std::int32_t SorteaOperandoEntero(RandomSource& rnd, int NumCifras);

// A new whole exercise: the first operand, then the second; a subtraction
// swaps them when the second is greater, so its difference is never negative.
OperandosEnteros SorteaCuenta(RandomSource& rnd, Cuenta cuenta, int NumCifras);

// A new exercise with decimals: both operands get exactly NumCifras whole
// digits (1 to 7) and NumDecimales decimals (0 to 6), the last decimal never
// 0; a subtraction swaps them when the second is greater.
OperandosDecimales SorteaCuentaDecimal(RandomSource& rnd, Cuenta cuenta, int NumCifras,
                                       int NumDecimales);

// The right result. Drawn operands and accepted entries always keep it
// within 32 bits; the wider type only keeps the arithmetic defined.
std::int64_t ResultadoCuenta(Cuenta cuenta, const OperandosEnteros& operandos);
double ResultadoCuenta(Cuenta cuenta, const OperandosDecimales& operandos);

// The operand texts, grouped in thousands. With decimals the two texts are
// padded with blanks so that their commas line up (AlineaComas).
TextosOperandos TextosCuenta(const OperandosEnteros& operandos);
TextosOperandos TextosCuenta(const OperandosDecimales& operandos);

// Pads two number texts for right-aligned fixed-pitch boxes: the one with
// the shorter decimal part (from its first "," to the end) gets blanks after
// it, the one with the shorter part before the comma gets blanks in front.
TextosOperandos AlineaComas(const QString& texto1, const QString& texto2);

// The solution that "&Ver solución" writes into the answer box.
QString TextoSolucion(Cuenta cuenta, const OperandosEnteros& operandos);
QString TextoSolucion(Cuenta cuenta, const OperandosDecimales& operandos);

// The check of "&Hecho". Whole numbers: the answer read with LeeNumero must
// equal the result exactly; an answer too large to read is wrong.
bool EsResultadoCorrecto(Cuenta cuenta, const OperandosEnteros& operandos,
                         QStringView respuesta);
// Decimals: the answer read with ConvierteNumero must lie within
// ToleranciaCuenta of the result.
bool EsResultadoCorrecto(Cuenta cuenta, const OperandosDecimales& operandos,
                         QStringView respuesta);

// The largest difference (exclusive) between a right decimal answer and the
// computed result: Tolerancia(10^-10, Operando1, Operando2) of common/core,
// that is 10^-10 widened for large operands to 2^-48 of |Operando1| + |Operando2|,
// so that binary rounding never turns a right answer into a wrong one.
double ToleranciaCuenta(const OperandosDecimales& operandos);

// "resultado correcto" or "resultado incorrecto".
QString VeredictoCuenta(bool correcto);

} // namespace kv::sumas
