/*
 * Configures the shared race component for kalvori3 and supplies its operation boxes. Dialogo3 and
 * Ventana3 build fresh configurations on each call, and each uses the same Coches list for player
 * and rival. FrmCarrera draws each operation with SorteaCuenta from the chosen Tipo and the
 * previous A and B, shows its text in TBOperación, and checks the typed answer when Return reaches
 * TBResultado. Ctrl, seen at form level through KeyPreview, toggles a leading blank in the
 * operation text.
 */
#include "kalvori3/carrera.h"

#include "common/core/keycodes.h"
#include "common/program.h"
#include "components/carrera/core/cuentas.h"

namespace kalvori3 {

using namespace kv::carrera;

const std::vector<Participante>& Coches()
{
    // A function-local static: the list is built on the first call and every caller shares it by
    // reference.
    static const std::vector<Participante> coches = {
        {QStringLiteral("Swift rojo"), QStringLiteral("01 _ Swift rojo.jpg")},
        {QStringLiteral("Coche blanco"), QStringLiteral("02 _ Blanco.jpg")},
        {QStringLiteral("Coche azul"), QStringLiteral("03 _ Azul.jpg")},
        {QStringLiteral("Furgoneta blanca"), QStringLiteral("04 _ Furgoneta blanca.jpg")},
        {QStringLiteral("Furgoneta negra"), QStringLiteral("05 _ Furgoneta negra.jpg")},
        {QStringLiteral("Todo-terreno rojo"), QStringLiteral("06 _ Todoterrenorojo.jpg")},
        {QStringLiteral("Skoda octavia amarillo"), QStringLiteral("07 _ Skoda octavia amarillo.jpg")},
        {QStringLiteral("Alfa romeo"), QStringLiteral("08 _ Alfa romeo.jpg")},
        {QStringLiteral("Coche blanco tunning"), QStringLiteral("09 _ Blancotunning.jpg")},
        {QStringLiteral("Fórmula 1"), QStringLiteral("10 _ Formula 1.jpg")},
    };
    return coches;
}

namespace {

ConfigDialogo Dialogo3()
{
    ConfigDialogo c;
    c.EtiquetaPersonaje = QStringLiteral("Selecciona tu &coche");
    c.EtiquetaRival = QStringLiteral("Selecciona el coche de tu rival");
    c.EtiquetaTipo = QStringLiteral("Selecciona el &tipo de carrera");
    c.Personajes = Coches();
    c.Rivales = Coches();
    c.Tipos = {QStringLiteral("Multiplicaciones"), QStringLiteral("Divisiones"), QStringLiteral("Combinaciones x+-"),
               QStringLiteral("Combinaciones /+-")};
    return c;
}

ConfigVentana Ventana3()
{
    ConfigVentana c;
    c.Personajes = Coches();
    c.Rivales = Coches();
    // The cars drive from the right (Left 9500) to the left edge, 1000 twips
    // high with their proportions kept; an unreadable picture leaves an empty
    // 1000 x 1000 car.
    c.Salida = 9500;
    c.Sentido = -1;
    c.Ajusta = [](Medida natural) { return AjustaAlAlto(natural, 1000, {1000, 1000}); };
    // The track length is 9500 whatever the two arguments, the same as the start position Salida.
    c.Longitud = [](double, double) { return 9500.0; };
    c.IntervaloRival = IntervaloCoches;
    c.Meta = {15, 60, 60};
    c.TextoCorrecto = QStringLiteral("Correcto ");
    c.TextoError = QStringLiteral("Error");
    return c;
}

} // namespace

void PrecargaDialogo(const kv::Program& program)
{
    DialogoCarrera::PrecargaVistas(program, Dialogo3());
}

DlgCarrera::DlgCarrera(kv::Program& program) : DialogoCarrera(program, Dialogo3()) {}

FrmCarrera::FrmCarrera(kv::Program& program) : VentanaCarrera(program, Ventana3()) {}

DialogoCarrera& FrmCarrera::Dialogo()
{
    return program().Get<DlgCarrera>();
}

void FrmCarrera::DisenaOperacion()
{
    // Ctrl works wherever the focus is.
    KeyPreview = true;
    const QFont fuente = kv::DesignFont(QStringLiteral("Arial"), 14.25);

    TBOperación = New<kv::TextBox>(QStringLiteral("TBOperación"), 4500, 1200, 4000, 495);
    TBOperación->SetLocked(true);
    TBOperación->SetBackColor(kv::colors::Highlight);
    TBOperación->SetForeColor(kv::colors::HighlightText);
    TBOperación->SetFont(fuente);
    TBOperación->SetSpoken(true);
    TBOperación->TabIndex = 10;

    TBResultado = New<kv::TextBox>(QStringLiteral("TBResultado"), 8500, 1200, 1215, 495);
    TBResultado->SetFont(fuente);
    TBResultado->TabIndex = 11;
    TBResultado->KeyPress = [this](int& k) { TBResultado_KeyPress(k); };
}

void FrmCarrera::Form_Load()
{
    // A, B and C are cleared before the base load, so the next draw starts from 0 as the previous
    // A and B.
    A = B = C = 0;
    VentanaCarrera::Form_Load();
}

void FrmCarrera::NuevaCuenta()
{
    const auto cuenta = SorteaCuenta(kv::CurrentRandom(), Tipo, A, B);
    // An empty result from SorteaCuenta leaves the previous numbers, operation text and answer box
    // unchanged.
    if (!cuenta)
        return;
    A = cuenta->A;
    B = cuenta->B;
    C = cuenta->C;
    Resultado = cuenta->Resultado;
    TBOperación->SetText(cuenta->Texto);
    TBResultado->SetText(QString());
    TBResultado->SetFocus();
}

void FrmCarrera::TBResultado_KeyPress(int& KeyAscii)
{
    if (KeyAscii == kv::ascii::Return) {
        // Setting KeyAscii to 0 swallows the Return before Text4 gets a single blank and the
        // answer is checked.
        KeyAscii = 0;
        Text4->SetText(QStringLiteral(" "));
        CompruebaRespuesta();
        // CompruebaRespuesta may close the window; once it is no longer loaded nothing more is
        // touched.
        if (!IsLoaded())
            return;
    }
    // Every key switches the blank, so two verdicts in a row differ only
    // when an even number of other keys came between them.
    AlternaBlanco();
}

void FrmCarrera::IntroEnRespuesta()
{
    // Sends a Return through the key handler, so the answer is checked by the same path as a typed
    // Return.
    int k = kv::ascii::Return;
    TBResultado_KeyPress(k);
}

// Ctrl adds or removes a leading blank: the text changes, the operation stays.
void FrmCarrera::Form_KeyDown(int& KeyCode, int)
{
    if (KeyCode != kv::keys::Control || !TBOperación)
        return;
    const QString t = TBOperación->Text();
    // Example: "6 x 7" becomes " 6 x 7", and a second Ctrl gives "6 x 7" again.
    TBOperación->SetText(t.startsWith(u' ') ? t.mid(1) : QStringLiteral(" ") + t);
}

} // namespace kalvori3
