#include "kalvori7/recorridosonoro.h"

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
    return program().DataPath(QStringLiteral("bola04.wav"));
}

void VentanaFigura::AbreSonido()
{
    MPlayer1->Open(RutaSonido());
}

void VentanaFigura::ColocaSonido(double x, double y, const MapeoSonido& m)
{
    MPlayer1->SetBalance(BalanceSonido(x, m));
    MPlayer1->SetVolume(VolumenSonido(y, m));
}

bool VentanaFigura::SigueSonido(bool inicio, const std::function<void()>& alEmpezar)
{
    if (!SonidoActivo) {
        MPlayer1->Stop();
        return false;
    }
    if (inicio) {
        if (alEmpezar)
            alEmpezar();
        AbreSonido();
    }
    return true;
}

} // namespace kalvori7
