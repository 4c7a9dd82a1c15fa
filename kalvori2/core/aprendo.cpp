/*
 * Holds the windowless logic of column addition and subtraction. Columns count from 0 (units) to
 * -6, and PosicionFila maps them into the 15-character result row, where PonDigito writes the
 * typed digits. JuzgaDigito recomputes the result for every typed digit and sorts it into a
 * Juicio, which TextoJuicio and SonidoJuicio turn into speech and sound. The remaining functions
 * build the sentences and read the replies to the prompts, keeping operands and results within
 * MayorResultado.
 */
#include "kalvori2/core/aprendo.h"

#include "common/core/numbers.h"
#include "common/core/text.h"

#include <array>
#include <algorithm>
#include <utility>

namespace kalvori2 {

namespace {

// The index of a column in the result row.
int PosicionFila(int columna)
{
    // The units fall on the row's last character: column 0 gives 14, column -6 gives 8.
    return LongitudFila - 1 + columna;
}

bool EsSuma(Cuenta cuenta)
{
    return cuenta == Cuenta::Suma;
}

} // namespace

QString NombreColumna(int indice)
{
    static const std::array<QString, 7> nombres = {
        QStringLiteral("Unidades"),           QStringLiteral("Decenas"),
        QStringLiteral("Centenas"),           QStringLiteral("Unidades de millar"),
        QStringLiteral("Decenas de millar"),  QStringLiteral("Centenas de millar"),
        QStringLiteral("Unidades de millón"),
    };
    return indice >= 0 && indice < int(nombres.size()) ? nombres[indice] : QString();
}

int DigitoColumna(std::int64_t n, int columna)
{
    // The loop shifts right once per column left of the units: 4567 at column -2 becomes 45,
    // giving 5. It stops early at 0, so higher columns give 0.
    for (int i = columna; i < 0 && n > 0; ++i)
        n /= 10;
    return int(n % 10);
}

QChar CifraTexto(QStringView cadena, int columna)
{
    // The index comes from the text's right end: "123" at column -1 gives index 1, "2"; at column
    // -3 it gives -1, so "0".
    const qsizetype i = cadena.size() - 1 + columna;
    return i >= 0 && i < cadena.size() ? cadena[i] : QLatin1Char('0');
}

QString FilaVacia()
{
    return QString(LongitudFila, u' ');
}

QString PonDigito(const QString& fila, int columna, int digito)
{
    QString nueva = fila;
    const int i = PosicionFila(columna);
    // A column outside the row leaves the row as it was.
    if (i >= 0 && i < nueva.size())
        nueva[i] = QChar(u'0' + digito);
    return nueva;
}

kv::sumas::OperandosEnteros SorteaOperacion(kv::RandomSource& rnd, int maxCifras)
{
    // Every draw is taken: 10^maxCifras, a digit more, can come up.
    const auto cualquiera = [](double) { return true; };
    std::int32_t a = std::int32_t(kv::DrawDigits(rnd, maxCifras, cualquiera));
    std::int32_t b = std::int32_t(kv::DrawDigits(rnd, maxCifras, cualquiera));
    // After the swap the larger number is always first.
    if (a < b)
        std::swap(a, b);
    return {a, b};
}

Juicio JuzgaDigito(Cuenta cuenta, std::int32_t numero1, std::int32_t numero2, int columna, int esperada, int t)
{
    // The turn is checked before the value, so even the right digit typed in the wrong column is
    // FueraDeTurno.
    if (columna != esperada)
        return Juicio::FueraDeTurno;
    const std::int64_t resultado = kv::sumas::ResultadoCuenta(cuenta, kv::sumas::OperandosEnteros{numero1, numero2});
    const int d = DigitoColumna(resultado, columna);
    if (t == d)
        return Juicio::Correcto;
    // Only columns left of the units look at a column to their right; a wrong units digit is
    // always Incorrecto.
    if (columna < 0) {
        const int a = DigitoColumna(numero1, columna + 1);
        const int b = DigitoColumna(numero2, columna + 1);
        // A forgotten carry leaves the digit one short (9 short of 0); a
        // forgotten borrow one over (0 over 9).
        const bool olvido = EsSuma(cuenta) ? (t + 1) % 10 == d && a + b > 9 : (d + 1) % 10 == t && a < b;
        // Example: 27 + 15 = 42; at the tens d is 4, and 7 + 5 > 9, so typing 3 is a forgotten
        // carry. Example: 42 - 15 = 27; at the tens d is 2, and 2 < 5, so typing 3 is a forgotten
        // borrow.
        if (olvido)
            return Juicio::Olvido;
    }
    return Juicio::Incorrecto;
}

bool FilaCompleta(const QString& fila, std::int64_t resultado)
{
    // The comparison is numeric, so the row counts as complete only once its read value equals the
    // whole result.
    return kv::Val(fila) == double(resultado);
}

QString TextoOperacion(Cuenta cuenta, const QString& cadena1, const QString& cadena2, const QString& fila)
{
    return cadena1 + u' ' + kv::sumas::SignoCuenta(cuenta) + u' ' + cadena2 + QStringLiteral(" = ") + fila;
}

QString TextoColumna(Cuenta cuenta, const QString& cadena1, const QString& cadena2, const QString& fila,
                     int columna)
{
    // Columns are non-positive, so the name takes their negation; the column must map inside the
    // row for fila.at to have a character.
    return NombreColumna(-columna) + u' ' + CifraTexto(cadena1, columna) + u' ' + kv::sumas::SignoCuenta(cuenta)
           + u' ' + CifraTexto(cadena2, columna) + QStringLiteral(" = ") + fila.at(PosicionFila(columna));
}

QString TextoJuicio(Cuenta cuenta, Juicio juicio, int esperada)
{
    switch (juicio) {
    case Juicio::FueraDeTurno:
        return (EsSuma(cuenta) ? QStringLiteral("no, ahora debes sumar las ")
                               : QStringLiteral("no, ahora debes restar  las "))
               + NombreColumna(-esperada);
    case Juicio::Correcto:
        return {};
    case Juicio::Olvido:
        return QStringLiteral("¿no te estás olvidando algo?");
    case Juicio::Incorrecto:
        return QStringLiteral("¡No!, fíjate mejor en la operación!");
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

QString SonidoJuicio(Juicio juicio)
{
    switch (juicio) {
    case Juicio::FueraDeTurno:
    case Juicio::Olvido:
        return QStringLiteral("Boing.wav");
    case Juicio::Correcto:
        return QStringLiteral("Cling.wav");
    case Juicio::Incorrecto:
        return QStringLiteral("Error.mp3");
    }
    return {};
}

QString SonidoTerminada()
{
    return QStringLiteral("Correcto.mp3");
}

QString TextoTerminada(Cuenta cuenta, const QString& cadena1, const QString& cadena2, const QString& fila)
{
    // Three lines 18 characters wide, so that the numbers stand right-aligned.
    const QString crlf = QStringLiteral("\r\n");
    // Both number lines come out 18 characters wide: "123" gets 15 blanks, and the second line's
    // sign plus 17 minus its length in blanks.
    return QStringLiteral("¡Respuesta correcta!.") + crlf + QString(std::max(0, 18 - int(cadena1.size())), u' ')
           + cadena1 + crlf + kv::sumas::SignoCuenta(cuenta) + QString(std::max(0, 17 - int(cadena2.size())), u' ')
           + cadena2 + crlf + QStringLiteral("=  ") + fila + crlf
           + QStringLiteral("Pulsa aceptar para hacer otra operación");
}

QString TextoAnunciado(QStringView actual, const QString& mensaje)
{
    return kv::MensajeAlterno(actual, mensaje);
}

QString TituloAprendo(Cuenta cuenta)
{
    return EsSuma(cuenta) ? QStringLiteral("Aprendo a sumar") : QStringLiteral("Aprendo a restar");
}

QString TextoAyuda()
{
    return QStringLiteral("Utiliza las siguientes teclas: \r\n"
                          "- Flecha arriba: lee la operación completa.\r\n"
                          "- Flecha abajo = Lee la columna actual.\r\n"
                          "- Flechas izquierda y derecha = Cambian a otras columnas.\r\n"
                          "- Teclas con números: Escriben el resultado.");
}

QString PeticionMaxCifras(Cuenta cuenta)
{
    return EsSuma(cuenta) ? QStringLiteral("Máximo número de cifras a sumar?:")
                          : QStringLiteral("Máximo número de cifras a restar?:");
}

QString CaptionMaxCifras(int maxCifras)
{
    return QStringLiteral("Max cifras = %1").arg(maxCifras);
}

QString PeticionNumero(Cuenta cuenta, int cual)
{
    if (EsSuma(cuenta))
        return cual == 0 ? QStringLiteral("Introduzca el primer sumando:")
                         : QStringLiteral("Introduzca el segundo  sumando:");
    return cual == 0 ? QStringLiteral("Introduzca el minuendo :") : QStringLiteral("Introduzca el sustraendo:");
}

QString TituloIntroducir()
{
    return QStringLiteral("Introducir operación");
}

QString AvisoNoValido()
{
    return QStringLiteral("El valor introducido no es válido.");
}

QString AvisoDemasiadoGrande()
{
    return QStringLiteral("El valor introducido es demasiado grande.");
}

int LeeMaxCifras(QStringView respuesta)
{
    // A reply that does not parse as a number gives 0 before any rounding.
    if (!kv::ParseSystemNumber(respuesta))
        return 0;
    const std::optional<std::int16_t> n = kv::CInt(kv::Val(respuesta));
    // A value outside the range of std::int16_t, or outside 1 to 6, also gives 0: "7" gives 0.
    return n && *n >= MinCifras && *n <= MaxCifrasPosibles ? *n : 0;
}

NumeroLeido LeeNumeroOperacion(QStringView respuesta)
{
    // An empty reply stays Vacio, with the default value 0.
    if (respuesta.isEmpty())
        return {};
    const std::optional<double> valor = kv::ParseSystemNumber(respuesta);
    if (!valor || *valor < 0)
        return {NumeroLeido::NoValido};
    const std::optional<std::int32_t> entero = kv::CLng(*valor);
    // A value that does not fit std::int32_t and one above 9999999 are both reported as too large.
    if (!entero || *entero > MayorResultado)
        return {NumeroLeido::DemasiadoGrande};
    return {NumeroLeido::Valido, *entero};
}

bool CabeOperacion(Cuenta cuenta, std::int32_t numero1, std::int32_t numero2)
{
    // Each operand is checked against the range before the result is computed, so both are 0 to
    // 9999999 when the result is worked out.
    if (numero1 < 0 || numero2 < 0 || numero1 > MayorResultado || numero2 > MayorResultado)
        return false;
    return kv::sumas::ResultadoCuenta(cuenta, kv::sumas::OperandosEnteros{numero1, numero2}) <= MayorResultado;
}

} // namespace kalvori2
