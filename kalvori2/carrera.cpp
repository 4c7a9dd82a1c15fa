#include "kalvori2/carrera.h"

#include "common/core/keycodes.h"
#include "common/program.h"

#include <cmath>

namespace kalvori2 {

using namespace kv::carrera;

const std::vector<Participante>& Personajes()
{
    static const std::vector<Participante> personajes = {
        {QStringLiteral("Chico"), QStringLiteral("Chico.jpg")},
        {QStringLiteral("Chica"), QStringLiteral("Chica.jpg")},
    };
    return personajes;
}

const std::vector<Participante>& Animales()
{
    static const std::vector<Participante> animales = {
        {QStringLiteral("Tortuga"), QStringLiteral("Tortuga.jpg")},
        {QStringLiteral("Cerdo"), QStringLiteral("Cerdo.jpg")},
        {QStringLiteral("Hipopótamo"), QStringLiteral("Hipopótamo.jpg")},
        {QStringLiteral("Gorila"), QStringLiteral("Gorila.jpg")},
        {QStringLiteral("Oso pardo"), QStringLiteral("OsoPardo.jpg")},
        {QStringLiteral("Elefante"), QStringLiteral("Elefante.jpg")},
        {QStringLiteral("Oso polar"), QStringLiteral("OsoPolar.jpg")},
        {QStringLiteral("Gato"), QStringLiteral("Gato.jpg")},
        {QStringLiteral("Rinoceronte"), QStringLiteral("Rinoceronte.jpg")},
        {QStringLiteral("León"), QStringLiteral("León.jpg")},
        {QStringLiteral("Jirafa"), QStringLiteral("Jirafa.jpg")},
        {QStringLiteral("Perro"), QStringLiteral("Perro.jpg")},
        {QStringLiteral("Cebra"), QStringLiteral("Cebra.jpg")},
        {QStringLiteral("Caballo"), QStringLiteral("Caballo.jpg")},
        {QStringLiteral("Tigre blanco"), QStringLiteral("TigreBlanco.jpg")},
        {QStringLiteral("Conejo"), QStringLiteral("Conejo.jpg")},
        {QStringLiteral("Canguro"), QStringLiteral("Canguro.jpg")},
        {QStringLiteral("Águila"), QStringLiteral("Águila.jpg")},
    };
    return animales;
}

namespace {

const QString MensajeTerminada = QStringLiteral("La carrera ha terminado. Pulsa en uno de los botones inferiores.");

ConfigDialogo Dialogo2()
{
    ConfigDialogo c;
    c.EtiquetaPersonaje = QStringLiteral("Selecciona tu &personaje");
    c.EtiquetaRival = QStringLiteral("Selecciona tu rival");
    c.EtiquetaTipo = QStringLiteral("Selecciona el &tipo de carrera");
    c.Personajes = Personajes();
    c.Rivales = Animales();
    c.Tipos = {QStringLiteral("Serie ascendente"), QStringLiteral("Serie descendente"), QStringLiteral("Sumas"),
               QStringLiteral("Restas"), QStringLiteral("Sumas y restas")};
    c.ConCancelar = true;
    c.VistasEncajadas = true;
    c.SeleccionaAlDesplazar = true;
    return c;
}

ConfigVentana Ventana2()
{
    ConfigVentana c;
    c.Personajes = Personajes();
    c.Rivales = Animales();
    // A green track run from left to right; each picture fitted into
    // 2000 x 1000 (the whole box when it cannot be read) runs the track's
    // width less its own.
    c.PistaAncho = 10490;
    c.PistaColor = 0x00FC7C;
    c.Salida = 0;
    c.Sentido = 1;
    c.Ajusta = [](Medida natural) { return AjustaEnCaja(natural, {2000, 1000}); };
    c.Longitud = [](double pista, double coche) { return std::nearbyint(pista - coche); };
    c.IntervaloRival = [](int, int rival) { return IntervaloAnimal(rival); };
    // The animal reaches the finish at step 60 and wins one tick later.
    c.Meta = {15, 60, 61};
    c.TextoCorrecto = QStringLiteral("CORRECTO");
    c.TextoError = QStringLiteral("ERROR");
    c.BlancoAlterno = false;
    c.PitaAlFallar = false;
    c.RespuestaCentrada = true;
    c.BotonesParanRelojes = false;
    c.FinDesactivaRespuesta = false;
    c.AvanzaTrasMensaje = true;
    return c;
}

} // namespace

void PrecargaDialogo(const kv::Program& program)
{
    DialogoCarrera::PrecargaVistas(program, Dialogo2());
}

Dialog::Dialog(kv::Program& program) : DialogoCarrera(program, Dialogo2()) {}

Form6::Form6(kv::Program& program) : VentanaCarrera(program, Ventana2()) {}

DialogoCarrera& Form6::Dialogo()
{
    return program().Get<Dialog>();
}

void Form6::DisenaOperacion()
{
    const QFont fuente = kv::DesignFont(QStringLiteral("Arial"), 14.25);
    const QString textos[5] = {QStringLiteral("888"), QStringLiteral("+"), QStringLiteral("888"), QStringLiteral("="),
                               QStringLiteral("888")};
    // The answer box, with its border, is a few pixels short of the series'
    // three-digit answers (up to 135): it grows rightwards to 660, away from
    // the "=" before it.
    for (int i = 0; i < 5; ++i) {
        kv::TextBox* t =
            Text2.Add(i, New<kv::TextBox>(QStringLiteral("Text2"), 4500 + 600 * i, 1200, i == 4 ? 660 : 600, 495));
        t->SetAlignment(kv::AlignCenter);
        t->SetHideSelection(false);
        t->SetFont(fuente);
        t->SetBorderStyle(i == 4 ? 1 : 0);
        // The operation cannot be rewritten; its boxes still take keys.
        t->SetLocked(i < 4);
        t->SetText(textos[i]);
        t->TabIndex = 1 + i;
    }
    Text2.KeyPress = [this](int i, int& k) { Text2_KeyPress(i, k); };
    Text2.Pasted = [this](int) { BorraVeredicto(); };
    // Once the race is over the answer box takes nothing.
    Text2.PasteFilter = [this](int, int& k) {
        if (Estado.Terminada)
            k = 0;
    };

    // The "M" of META is wider than the designed 255 twips: the box at the
    // finish grows rightwards to 285, away from the track.
    for (int i = 0; i < 2; ++i) {
        kv::TextBox* t = Text3.Add(i, New<kv::TextBox>(QStringLiteral("Text3"), i == 0 ? 500 : 11245, 2800,
                                                      i == 0 ? 255 : 285, 2000, true));
        t->SetBorderStyle(0);
        t->SetLocked(true);
        t->SetFont(kv::DesignFont(QStringLiteral("Arial"), 14.25, true));
        t->TabIndex = 15 + i;
    }
}

void Form6::Form_Load()
{
    Cuentas = CuentasCarrera();
    VentanaCarrera::Form_Load();
    Text3[0]->SetText(QStringLiteral("S\r\nA\r\nL\r\nI\r\nD\r\nA"));
    Text3[1]->SetText(QStringLiteral(" \r\nM\r\nE\r\nT\r\nA\r\n "));
    for (int i = 0; i < 2; ++i)
        Text3[i]->ZOrder(0);
}

void Form6::ReiniciaCuentas()
{
    Cuentas.Reinicia(Tipo);
}

void Form6::NuevaCuenta()
{
    if (const auto operacion = Cuentas.NuevaCuenta(kv::CurrentRandom()))
        EscribeOperacion(*operacion);
}

// Writes the operation and selects it. A subtraction drawn at random is
// deselected first and selected again once the answer box has the focus.
void Form6::EscribeOperacion(const Operacion& operacion)
{
    Text2[0]->SetText(QString::number(operacion.Primero));
    Text2[1]->SetText(operacion.Signo());
    Text2[2]->SetText(QString::number(operacion.Absoluto()));
    Resultado = Cuentas.Resultado;
    Text2[4]->SetText(QString());
    if (operacion.RestaAlAzar)
        SeleccionaCasillas(false);
    Text2[4]->SetFocus();
    SeleccionaCasillas(true);
}

void Form6::SeleccionaCasillas(bool seleccionar)
{
    for (int i = 0; i < 4; ++i) {
        kv::TextBox* t = Text2[i];
        t->SetSelStart(0);
        t->SetSelLength(seleccionar ? int(t->Text().size()) : 0);
    }
}

void Form6::Text2_KeyPress(int Index, int& KeyAscii)
{
    if (Estado.Terminada) {
        // The key is dropped after the message.
        kv::MsgBox(MensajeTerminada, kv::mb::OKOnly, QStringLiteral("La gran carrera"));
        KeyAscii = 0;
        return;
    }
    BorraVeredicto();
    if (Index == 4 && KeyAscii == kv::ascii::Return) {
        KeyAscii = 0;
        CompruebaRespuesta();
    }
}

void Form6::BorraVeredicto()
{
    Text4->SetText(QString());
}

void Form6::IntroEnRespuesta()
{
    int k = kv::ascii::Return;
    Text2_KeyPress(4, k);
}

} // namespace kalvori2
