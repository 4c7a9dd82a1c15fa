#pragma once
// What the four figure windows share to let a pupil follow a figure by ear:
// the hidden player `MPlayer1` playing "bola04.wav", the switch "&Sonido"
// (`SonidoActivo`), and the balance and volume set from the sound point;
// and the controls they all show (orange answer buttons, "&Continuar", the
// counters).

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/menu.h"
#include "common/sound.h"
#include "kalvori7/core/sonido.h"

#include <QPointer>
#include <functional>

namespace kalvori7 {

class VentanaFigura : public kv::Form {
    Q_OBJECT
public:
    QPointer<kv::MediaPlayer> MPlayer1;
    QPointer<kv::MenuItem> MnuOpcSon;
    bool SonidoActivo = true;

    // "&Sonido": the check mark and `SonidoActivo` change together. Switching
    // off stops the player at the window's next sound update; switching on
    // plays again from the next tour.
    virtual void MnuOpcSon_Click();

    // The sound's file name, and its path in the data folder.
    static inline const QString ArchivoSonido = QStringLiteral("bola04.wav");
    QString RutaSonido() const;
    // The data folder with a separator at its end, for the windows that keep
    // it and put the file name after it.
    QString CarpetaRecursos() const;

protected:
    explicit VentanaFigura(kv::Program& program) : Form(program) {}

    // In Design: the player and "&Sonido" (checked) under `opciones`.
    void DisenaSonido(kv::MenuItem* opciones);
    // In Form_Load: the sound on, whatever it was at the last closing.
    void CargaSonido();
    // Plays the sound from its start. A missing or unplayable file, or no
    // sound output, is silence: the figure goes on.
    void AbreSonido();
    // The same with the path the window built.
    void AbreSonido(const QString& ruta);
    // Balance from x and volume from y. A value the player refuses (beyond
    // its range) is ignored and the last one stays.
    void ColocaSonido(double x, double y, const MapeoSonido& m);
    // The first steps of the sound update of the angles, triangles and
    // quadrilaterals: with the sound off the player stops, and false;
    // otherwise, at the start of a tour (`inicio`), `alEmpezar` runs (it
    // places the point and starts the tour's timer) and the sound opens;
    // true, and the caller then sets balance and volume from the point.
    bool SigueSonido(bool inicio, const std::function<void()>& alEmpezar = {});

    // The controls of the figure windows, placed as their designs say.
    static QFont Arial(double points);
    // An answer button of `array`: graphical, orange.
    kv::CommandButton* NuevoBotonRespuesta(kv::ControlArray<kv::CommandButton>& array, int Index,
                                           const QString& caption, int left, int top, int width, int height);
    // "&Continuar" (`Command2`): graphical, cyan.
    kv::CommandButton* NuevoContinuar(int left, int top, int width, int height);
    // The counters: read-only, centred, at 0.
    kv::TextBox* NuevoContador(const QString& name, int left, int top, int width, int height);
    // The verdict box of the angles and triangles: read-only, centred, in the
    // highlight colours, Arial 11.25.
    kv::TextBox* NuevoVeredicto(const QString& name, int left, int top, int width, int height);
};

} // namespace kalvori7
