#pragma once
// What the race windows of one program do differently from another's: the
// characters and rivals with their pictures, the dialog's labels and
// previews, the track and the way a race is run and ended.

#include "common/units.h"
#include "components/carrera/core/carrera.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kv::carrera {

// A character or rival: its text in the dialog's list and its picture file
// in the program's data folder.
struct Participante {
    QString Texto;
    QString Archivo;
};

struct ConfigDialogo {
    QString EtiquetaPersonaje; // with its access key
    QString EtiquetaRival;
    QString EtiquetaTipo;
    std::vector<Participante> Personajes;
    std::vector<Participante> Rivales;
    QStringList Tipos;
    // A "Cancelar" button that keeps the values of the last "Aceptar".
    bool ConCancelar = false;
    // Previews: both fitted into 1000 × 540 with their proportions kept;
    // otherwise both stretched to 540 × 540.
    bool VistasEncajadas = false;
    // Scrolling a one-line list selects the item it then shows.
    bool SeleccionaAlDesplazar = false;
};

struct ConfigVentana {
    std::vector<Participante> Personajes;
    std::vector<Participante> Rivales;

    // The track, in twips, and its colour.
    int PistaLeft = 755;
    int PistaTop = 2600;
    int PistaAncho = 12000;
    int PistaAlto = 2400;
    OleColor PistaColor = colors::Black;
    // Where the cars start and which way they go (1 right, -1 left).
    double Salida = 9500;
    int Sentido = -1;
    // A car's size on the track from its picture's own size.
    std::function<Medida(Medida natural)> Ajusta;
    // The length a car runs, from the track's width and the car's.
    std::function<double(double anchoPista, double anchoCoche)> Longitud;
    // The rival's timer interval in ms.
    std::function<int(int tipo, int rival)> IntervaloRival;
    Reglas Meta;

    // The verdicts, and whether a blank that alternates is added to them.
    QString TextoCorrecto;
    QString TextoError;
    bool BlancoAlterno = true;
    // Whether a wrong answer beeps.
    bool PitaAlFallar = true;
    bool RespuestaCentrada = false;
    // Whether "&Opciones" and "&Repetir carrera" stop the timers.
    bool BotonesParanRelojes = true;
    // How an ended race refuses answers: the answer box disabled, or (false)
    // the window's own message on every key.
    bool FinDesactivaRespuesta = true;
    // Whether the pupil's car moves after the win message instead of before.
    bool AvanzaTrasMensaje = false;
};

} // namespace kv::carrera
