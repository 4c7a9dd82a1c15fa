/*
 * Gives the figure windows a common base: a media player whose balance follows a point's x and
 * whose volume follows its y, a sound on/off menu item, and builders for the answer buttons, the
 * continue button, the counter box and the verdict box. DisenaSonido must run during design before
 * CargaSonido, ColocaSonido, AbreSonido or SigueSonido use MPlayer1. SonidoActivo is set by
 * CargaSonido and flipped by the menu, and it decides whether SigueSonido lets a tour go on.
 */
#include "kalvori7/recorridosonoro.h"

#include "common/core/contadores.h"
#include "common/exercise.h"
#include "common/program.h"

namespace kalvori7 {

void VentanaFigura::DisenaSonido(kv::MenuItem* opciones)
{
    MPlayer1 = kv::NewMediaPlayer(*this);
    MnuOpcSon = NewItem(opciones, QStringLiteral("MnuOpcSon"), QStringLiteral("&Sonido"));
    MnuOpcSon->SetChecked(true);
    MnuOpcSon->Click = [this] { MnuOpcSon_Click(); };
}

void VentanaFigura::CargaSonido()
{
    SonidoActivo = true;
    // The menu item may not exist, so it is checked only when present.
    if (MnuOpcSon)
        MnuOpcSon->SetChecked(true);
}

void VentanaFigura::MnuOpcSon_Click()
{
    SonidoActivo = !SonidoActivo;
    MnuOpcSon->SetChecked(SonidoActivo);
}

QString VentanaFigura::RutaSonido() const
{
    return program().DataPath(ArchivoSonido);
}

QString VentanaFigura::CarpetaRecursos() const
{
    QString carpeta = program().DataFolder();
    // The separator is added so that file names can be appended directly, as in RutaRecursos +
    // ArchivoSonido.
    if (!carpeta.endsWith(u'/'))
        carpeta += u'/';
    return carpeta;
}

void VentanaFigura::AbreSonido()
{
    AbreSonido(RutaSonido());
}

void VentanaFigura::AbreSonido(const QString& ruta)
{
    MPlayer1->Open(ruta);
}

void VentanaFigura::ColocaSonido(double x, double y, const MapeoSonido& m)
{
    // The balance is derived from x and the volume from y, both through the same mapping m.
    MPlayer1->SetBalance(BalanceSonido(x, m));
    MPlayer1->SetVolume(VolumenSonido(y, m));
}

bool VentanaFigura::SigueSonido(bool inicio, const std::function<void()>& alEmpezar)
{
    if (!SonidoActivo) {
        MPlayer1->Stop();
        return false;
    }
    // The callback resets the tour before the file is opened, and only at a start. A continuing
    // tour keeps the open sound.
    if (inicio) {
        if (alEmpezar)
            alEmpezar();
        AbreSonido();
    }
    return true;
}

QFont VentanaFigura::Arial(double points)
{
    return kv::DesignFont(QStringLiteral("Arial"), points);
}

kv::CommandButton* VentanaFigura::NuevoBotonRespuesta(kv::ControlArray<kv::CommandButton>& array, int Index,
                                                      const QString& caption, int left, int top, int width,
                                                      int height)
{
    constexpr kv::OleColor Naranja = 4227327;
    auto* b = array.Add(Index, New<kv::CommandButton>(array.Name(), left, top, width, height));
    b->SetCaption(caption);
    b->SetStyle(1);
    b->SetBackColor(Naranja);
    return b;
}

kv::CommandButton* VentanaFigura::NuevoContinuar(int left, int top, int width, int height)
{
    auto* b = New<kv::CommandButton>(QStringLiteral("Command2"), left, top, width, height);
    b->SetCaption(kv::CaptionContinuar);
    b->SetStyle(1);
    b->SetBackColor(kv::ColorContinuar);
    return b;
}

kv::TextBox* VentanaFigura::NuevoContador(const QString& name, int left, int top, int width, int height)
{
    auto* t = New<kv::TextBox>(name, left, top, width, height);
    // A new counter shows zero exercises and zero errors until the first answer.
    t->SetText(kv::ContadorRelleno(0, 0));
    t->SetLocked(true);
    t->SetAlignment(kv::AlignCenter);
    return t;
}

kv::TextBox* VentanaFigura::NuevoVeredicto(const QString& name, int left, int top, int width, int height)
{
    auto* t = New<kv::TextBox>(name, left, top, width, height);
    t->SetLocked(true);
    t->SetAlignment(kv::AlignCenter);
    t->SetBackColor(kv::colors::Highlight);
    t->SetForeColor(kv::colors::HighlightText);
    t->SetFont(Arial(11.25));
    return t;
}

} // namespace kalvori7
