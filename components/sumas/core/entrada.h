#pragma once
// Operands typed in by the pupil through the options menu (F2, F3): what a
// reply to the input box leads to. The window shows the input box, hands the
// reply here and carries out the decision; for a question it asks Yes/No and
// on No shows the input box again.

#include "components/sumas/core/cuenta.h"

#include <QString>
#include <QStringView>

namespace kv::sumas {

enum class AccionEntrada {
    Nada,     // nothing changes, no sound
    Pitido,   // the system beep; nothing changes
    Aviso,    // message box `texto` with OK, titled `titulo`; nothing changes
    Pregunta, // Yes/No box `texto`, titled `titulo`: Yes stores `nuevos`,
              // No shows the input box again
    Guarda,   // store `nuevos`
};

template <typename Operandos>
struct DecisionEntrada {
    AccionEntrada accion = AccionEntrada::Nada;
    QString texto;
    QString titulo;   // empty: the program's title
    Operandos nuevos; // both operands as they stand once the entry is stored
};

using DecisionEntera = DecisionEntrada<OperandosEnteros>;
using DecisionDecimal = DecisionEntrada<OperandosDecimales>;

// The input box's prompt: "Introduzca el nuevo valor:".
QString PeticionEntrada();

// The input box's title: "Sumas" for sums; for whole subtractions
// "Introducir minuendo" or "Introducir sustraendo"; "Restas" for
// subtractions with decimals.
QString TituloEntrada(Cuenta cuenta, CualOperando cual, bool decimales);

// Whole numbers. The reply, read in the system's number format, is rounded
// half to even to 32 bits and its absolute value taken. An empty reply
// changes nothing; one that is not a number beeps (sums) or changes nothing
// (subtractions); a value beyond 32 bits, -2147483648 included, and a sum
// beyond 32 bits are refused with a message; a minuend below the subtrahend
// is asked about.
DecisionEntera DecideEntrada(Cuenta cuenta, CualOperando cual,
                             const OperandosEnteros& actuales, QStringView respuesta);

// Decimals. The reply is read in the system's number format and keeps its
// sign. An empty reply or one that is not a number changes nothing; a number
// beyond the range of a double cannot be converted and is refused ("El dato
// introducido no es válido"); a sum or difference beyond that range is
// refused with a message; a
// subtraction whose subtrahend ends up greater than its minuend swaps them.
DecisionDecimal DecideEntrada(Cuenta cuenta, CualOperando cual,
                              const OperandosDecimales& actuales, QStringView respuesta);

} // namespace kv::sumas
