#pragma once
// The clock face of kalvori6 and its exercises, as plain functions: the
// points of the dial, the ends of the hands, the numbers each option shows,
// the hand colours, the hh:mm text and its reader, the hand steps, the
// counter line and the typing rules of the answer box.

#include "common/core/random.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace kalvori6 {

// A point of the window's client area, in twips.
struct Punto {
    int x = 0;
    int y = 0;
    friend bool operator==(const Punto&, const Punto&) = default;
};

// The dial: its centre, the hands' lengths, the radii of the ticks and of
// the two rings of numbers, and the side of a number's label.
constexpr Punto Centro{4500, 3000};
constexpr int LargoHoras = 750;
constexpr int LargoMinutos = 1500;
constexpr int RadioMarcaDentro = 1500;
constexpr int RadioMarcaFuera = 2000;
constexpr int RadioHoras = 2250;
constexpr int RadioMinutos = 2750;
constexpr int LadoNumero = 500;

// The point of the dial at `angulo` degrees (anticlockwise from 3 o'clock,
// y pointing down) and `radio` twips from the centre, each coordinate
// rounded to a whole number, halves to even.
Punto CalculaPunto(int angulo, int radio);

// The angles of hour h (0 and 12 straight up, 30 degrees a step clockwise)
// and of minute m (6 degrees a step).
constexpr int AnguloHora(int h) { return 450 - 30 * h; }
constexpr int AnguloMinuto(int m) { return 450 - 6 * m; }
// Where each hand ends: the hour hand points at the hour alone.
Punto ExtremoHoras(int hora);
Punto ExtremoMinutos(int minuto);
// The top-left corner of the label of number i (0 to 11) on the ring of
// radius `radio`, so that the label is centred on its point.
Punto EsquinaNumero(int i, int radio);

// The number options (0 all, 1 four, 2 one, 3 none): whether label i shows.
bool NumeroVisible(int opcion, int i);

// The hand colours of the colour menus, by item (0 black, 1 red, 2 orange,
// 3 yellow, 4 green, 5 blue), as blue-green-red values.
constexpr int NumColores = 6;
std::uint32_t ColorManecilla(int indice);
// The captions of items 1 to 5 (item 0 "&Negro" is in the design).
QString NombreColor(int indice);

// A time of day as the clock shows it.
struct Hora {
    int hora = 0;
    int minuto = 0;
    friend bool operator==(const Hora&, const Hora&) = default;
};

// h and m as two digits each, joined by ":" ("03:05", "12:30").
QString TextoHora(int h, int m);

// A time typed by the pupil: blanks around it, then one or two digits, ":",
// one or two digits, the hour 0 to 23 and the minute 0 to 59. Anything else
// is no time.
std::optional<Hora> LeeHora(QStringView texto);

// The one check of both exercises: the text is a time whose hour mod 12
// and minute are those of the hands (hour 0 and 12 are the same place).
bool HoraEnManecillas(QStringView texto, int horaManecillas, int minutoManecillas);

// A time for an exercise: hour 1 to 12, minute 0 to 55 in steps of 5, drawn
// in that order as Int(Rnd * 12) + 1 and Int(Rnd * 12) * 5.
Hora SorteaHora(kv::RandomSource& rnd);

// A hand button: index 0 moves one step forward, any other one step back;
// the hour wraps within 0..11 and the minute within 0..59.
int PasoHora(int hora, int indice);
int PasoMinuto(int minuto, int indice);

// The counter line after "&Hecho": each count padded to three places, and
// a full stop ("Ejercicios:  1; Errores:  0.").
QString LineaContador(int NumEjercicios, int NumErrores);

// ------------------------------------------------------------ Typing
// The answer box holds at most this many characters.
constexpr int LargoRespuesta = 5;
// The Delete key (it gives no character; the key-down handler passes it as
// this code).
constexpr int TeclaSuprimir = 127;

// What a key does to the answer box.
struct Tecleo {
    QString texto;      // the box's text afterwards
    int cursor = 0;     // the caret afterwards (0 = before the first character)
    bool pitido = false;
    bool descartada = false; // the key does not reach the box
};

// The typing rules of the answer box for a key (a character code: digits,
// letters, 8 Backspace; or TeclaSuprimir) typed into `texto` with the
// selection at `selStart` (0-based) of `selLength` characters. The box
// works in overwrite mode: a digit replaces the character after the caret
// (or goes at the end while there is room) and the key is dropped; ":"
// can neither be typed over nor deleted from either side (a beep, the key
// dropped), though Delete over a selection that starts before ":" removes
// the selection with it, as the box does; any other key beeps and reaches
// the box, whose own effect
// (Backspace, a letter while there is room) the result shows. Enter is the
// window's and is not handled here; other control characters (copy, cut,
// paste) leave the text to the box, and select all, undo and redo reach it
// wherever the caret stands. A read-only box is left alone: nothing changes
// and nothing beeps.
Tecleo TecleaHora(QStringView texto, int selStart, int selLength, int tecla, bool soloLectura = false);

} // namespace kalvori6
