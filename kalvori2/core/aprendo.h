#pragma once
// Learning to add and to subtract column by column, without windows: the
// digits of each column, the judgement of a digit the pupil types, and every
// sentence the screen reader speaks. The result is typed from the units
// leftwards into a row of 15 characters; columns are numbered 0 (units),
// -1 (tens) down to -6 ("Unidades de millón").

#include "common/core/random.h"
#include "components/sumas/core/cuenta.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace kalvori2 {

using kv::sumas::Cuenta;

constexpr int LongitudFila = 15;       // characters of the result row
constexpr int ColumnaUnidades = 0;
constexpr int ColumnaMasAlta = -6;     // "Unidades de millón"
constexpr int MinCifras = 1, MaxCifrasPosibles = 6, CifrasIniciales = 3;
// The largest result the seven columns hold.
constexpr std::int32_t MayorResultado = 9999999;

// The place name of column -indice (0 "Unidades" to 6 "Unidades de millón").
QString NombreColumna(int indice);

// The digit of n (not negative) at a column, 0 where n has none.
int DigitoColumna(std::int64_t n, int columna);

// The character of a plain digit text at a column; "0" left of its first digit.
QChar CifraTexto(QStringView cadena, int columna);

// The result row: 15 blanks, and the same row with a digit put at a column.
QString FilaVacia();
QString PonDigito(const QString& fila, int columna, int digito);

// Two numbers drawn as Int(10^maxCifras * Rnd) + 1 each (1000 can come up
// with three digits), the larger first.
kv::sumas::OperandosEnteros SorteaOperacion(kv::RandomSource& rnd, int maxCifras);

enum class Juicio {
    FueraDeTurno, // typed in a column whose turn has not come
    Correcto,     // the right digit of the due column
    Olvido,       // one off in the way a forgotten carry or borrow gives
    Incorrecto,   // any other digit
};

// Judges digit t typed at `columna` while `esperada` is due. The hint looks
// only at the two digits of the column to the right: a carry (sum above 9)
// or a borrow (top digit smaller) that would arise there; never on the units.
Juicio JuzgaDigito(Cuenta cuenta, std::int32_t numero1, std::int32_t numero2, int columna, int esperada,
                   int t);

// Whether the row, read with its blanks skipped, is the whole result.
bool FilaCompleta(const QString& fila, std::int64_t resultado);

// Sentences.
// The whole operation: "123 + 45 = " and the 15-character row.
QString TextoOperacion(Cuenta cuenta, const QString& cadena1, const QString& cadena2, const QString& fila);
// One column: "Centenas 1 + 0 = " and the typed digit or a blank.
QString TextoColumna(Cuenta cuenta, const QString& cadena1, const QString& cadena2, const QString& fila,
                     int columna);
// What a judged digit says (nothing for a right one).
QString TextoJuicio(Cuenta cuenta, Juicio juicio, int esperada);
// The sound file a judged digit plays; and the one of a finished operation.
QString SonidoJuicio(Juicio juicio);
QString SonidoTerminada();
// The text of the box that closes a finished operation.
QString TextoTerminada(Cuenta cuenta, const QString& cadena1, const QString& cadena2, const QString& fila);
// What the message box shows once the message is announced: the message
// itself, or with a blank in front when the box already shows exactly it.
QString TextoAnunciado(QStringView actual, const QString& mensaje);

// The window's fixed texts.
QString TituloAprendo(Cuenta cuenta); // "Aprendo a sumar", "Aprendo a restar"
QString TextoAyuda();
QString PeticionMaxCifras(Cuenta cuenta);
QString CaptionMaxCifras(int maxCifras); // "Max cifras = 5"
// The prompts for the first (0) and second (1) number.
QString PeticionNumero(Cuenta cuenta, int cual);
QString TituloIntroducir(); // "Introducir operación"
QString AvisoNoValido();    // "El valor introducido no es válido."
QString AvisoDemasiadoGrande();

// A reply to the digits prompt: the whole number it gives when it is a
// number in the system's reading whose leading number, rounded half to
// even, is 1 to 6; 0 otherwise.
int LeeMaxCifras(QStringView respuesta);

// A reply to one of the number prompts, read in the system's reading and
// rounded half to even.
struct NumeroLeido {
    enum Estado { Vacio, NoValido, DemasiadoGrande, Valido } estado = Vacio;
    std::int32_t valor = 0;
};
NumeroLeido LeeNumeroOperacion(QStringView respuesta);
// Whether the result of two accepted numbers fits the seven columns.
bool CabeOperacion(Cuenta cuenta, std::int32_t numero1, std::int32_t numero2);

} // namespace kalvori2
