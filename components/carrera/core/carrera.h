#pragma once
// The rules of the race game that do not depend on windows: how a picture is
// fitted to its lane, where a car stands after a number of steps, how fast
// the rival car goes, and the score of one race (right answers, seconds,
// rival steps) with its two endings.

#include <QString>
#include <cstdint>

namespace kv::carrera {

// A size in twips.
struct Medida {
    double Ancho = 0;
    double Alto = 0;
    // A picture that is missing or could not be read has no size.
    bool Vacia() const { return !(Ancho > 0) || !(Alto > 0); }
};

// A picture brought to height `alto` with its proportions kept; a picture
// without a size takes `sinImagen`.
Medida AjustaAlAlto(Medida natural, double alto, Medida sinImagen);
// A picture fitted into `caja` with its proportions kept: as wide as the box
// when it is flatter than the box, as high as the box otherwise. A picture
// without a size takes the whole box.
Medida AjustaEnCaja(Medida natural, Medida caja);

// The Top of a car in lane 0 (upper half of the track) or lane 1 (lower
// half), centred in its half.
double Carril(double altoPista, double altoCoche, int carril);

// The Left of a car that has gone `paso` of `pasos` steps of a track of
// length `longitud` from `salida`, towards the right (sentido 1) or the
// left (sentido -1).
double Posicion(double salida, int sentido, double longitud, int pasos, int paso);

// The rival car's timer interval in ms: the faster the higher its index in
// the car table, a little slower for the harder kinds of race.
int IntervaloCoches(int tipo, int rival);

// An index read from a list: one outside 0 .. cuantos - 1 becomes 0.
int IndiceValido(int indice, int cuantos);

// The two endings.
QString MensajeVictoria(int segundos);
QString MensajeDerrota(int segundos);

// When each side wins.
struct Reglas {
    int AciertosMeta = 15;   // right answers that win the race
    int PasosRival = 60;     // the rival moves while its steps are at most this
    int PasoGanaRival = 60;  // and wins at this step
};

// The score of one race.
class Marcador {
public:
    explicit Marcador(Reglas reglas = {}) : reglas_(reglas) {}

    std::int16_t Aciertos = 0;
    std::int16_t Segundos = 0;
    std::int16_t PasosRival = 0;
    bool Terminada = false;

    // A new race: every count 0, not finished.
    void Reinicia();
    // Counts a right answer; true when it wins the race.
    bool Acierta();
    void CuentaSegundo();
    // Counts a step of the rival; true when it wins the race.
    bool AvanzaRival();
    // Whether the rival car moves at its current step.
    bool RivalSeMueve() const { return PasosRival <= reglas_.PasosRival; }
    const Reglas& reglas() const { return reglas_; }

private:
    Reglas reglas_;
};

} // namespace kv::carrera
