/*
 * Turns a reply typed into the input box into a decision for the window, for whole and decimal
 * exercises. Each DecideEntrada reads the reply, replaces one operand through Sustituye, checks
 * the new result's range and returns an AccionEntrada with the operands to store; refusals return
 * the current operands unchanged. Whole subtractions ask before keeping a minuend below the
 * subtrahend, while decimal subtractions swap them without asking.
 */
#include "components/sumas/core/entrada.h"

#include "common/core/numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace kv::sumas {

namespace {

// A refusal carries the current operands, so carrying it out changes nothing; an empty title
// leaves the program's title.
template <typename Operandos>
DecisionEntrada<Operandos> Aviso(const Operandos& actuales, QString texto, QString titulo = {})
{
    return {AccionEntrada::Aviso, std::move(texto), std::move(titulo), actuales};
}

// Takes the operands by value and returns them with the chosen one replaced.
template <typename Operandos, typename Valor>
Operandos Sustituye(Operandos o, CualOperando cual, Valor valor)
{
    (cual == CualOperando::Primero ? o.Operando1 : o.Operando2) = valor;
    return o;
}

} // namespace

QString PeticionEntrada()
{
    return QStringLiteral("Introduzca el nuevo valor:");
}

QString TituloEntrada(Cuenta cuenta, CualOperando cual, bool decimales)
{
    if (cuenta == Cuenta::Suma)
        return QStringLiteral("Sumas");
    if (decimales)
        return QStringLiteral("Restas");
    return cual == CualOperando::Primero ? QStringLiteral("Introducir minuendo")
                                         : QStringLiteral("Introducir sustraendo");
}

DecisionEntera DecideEntrada(Cuenta cuenta, CualOperando cual,
                             const OperandosEnteros& actuales, QStringView respuesta)
{
    const bool suma = cuenta == Cuenta::Suma;
    if (respuesta.isEmpty())
        return {AccionEntrada::Nada, {}, {}, actuales};
    const std::optional<double> leido = ParseSystemNumber(respuesta);
    if (!leido)
        return {suma ? AccionEntrada::Pitido : AccionEntrada::Nada, {}, {}, actuales};

    // The absolute value of -2147483648 has no 32-bit form either.
    const std::optional<std::int32_t> redondeado = CLng(*leido);
    if (!redondeado || *redondeado == std::numeric_limits<std::int32_t>::min()) {
        return suma ? Aviso(actuales, QStringLiteral("El número es demasiado grande"),
                            QStringLiteral("Sumas"))
                    : Aviso(actuales, QStringLiteral("El número introducido es demasiado grande"));
    }
    // A negative reply keeps its size: "-12" stores 12.
    const std::int32_t candidato = *redondeado < 0 ? -*redondeado : *redondeado;
    const OperandosEnteros nuevos = Sustituye(actuales, cual, candidato);

    if (suma) {
        // Each operand is at most 2147483647, but two of them can pass that: 2147483600 + 48 gives
        // 2147483648 and is refused.
        const std::int64_t total = ResultadoCuenta(cuenta, nuevos);
        if (total > std::numeric_limits<std::int32_t>::max()
            || total < std::numeric_limits<std::int32_t>::min()) {
            return Aviso(actuales, QStringLiteral("La suma de los valores actuales produce un "
                                                  "resultado demasiado grande"));
        }
        // Sums never ask, and a stored sum stays within 32 bits.
        return {AccionEntrada::Guarda, {}, {}, nuevos};
    }

    // Two values from 0 to the 32-bit maximum always have a 32-bit difference.
    if (nuevos.Operando2 > nuevos.Operando1) {
        const QString pregunta =
            cual == CualOperando::Primero
                ? QStringLiteral("Ha introducido un minuendo menor que el sustraendo. "
                                 "¿Desea continuar con estos datos?")
                : QStringLiteral("Ha introducido un sustraendo mayor que el minuendo. "
                                 "¿Desea continuar con estos datos?");
        return {AccionEntrada::Pregunta, pregunta, QStringLiteral("Restas"), nuevos};
    }
    return {AccionEntrada::Guarda, {}, {}, nuevos};
}

DecisionDecimal DecideEntrada(Cuenta cuenta, CualOperando cual,
                              const OperandosDecimales& actuales, QStringView respuesta)
{
    if (respuesta.isEmpty())
        return {AccionEntrada::Nada, {}, {}, actuales};
    // A number beyond a double's range cannot be converted.
    bool desborde = false;
    const std::optional<double> leido = ParseSystemNumber(respuesta, &desborde);
    if (desborde)
        return Aviso(actuales, QStringLiteral("El dato introducido no es válido"));
    // Unlike whole sums, a reply that is not a number makes no sound here.
    if (!leido)
        return {AccionEntrada::Nada, {}, {}, actuales};

    // + 0.0 turns a typed "-0" into 0, so that it is not shown as "-0".
    OperandosDecimales nuevos = Sustituye(actuales, cual, *leido + 0.0);
    // Values that each fit can still overflow together: 1E308 + 1E308 is infinite and is refused.
    if (!std::isfinite(ResultadoCuenta(cuenta, nuevos))) {
        return Aviso(actuales,
                     cuenta == Cuenta::Suma
                         ? QStringLiteral("La suma de los datos introducidos  produce un "
                                          "resultado demasiado grande")
                         : QStringLiteral("La diferencia de los datos introducidos  produce un "
                                          "resultado demasiado grande"),
                     QStringLiteral("Error"));
    }
    if (cuenta == Cuenta::Resta && nuevos.Operando2 > nuevos.Operando1)
        std::swap(nuevos.Operando1, nuevos.Operando2);
    return {AccionEntrada::Guarda, {}, {}, nuevos};
}

} // namespace kv::sumas
