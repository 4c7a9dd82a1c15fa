/*
 * Runs the reading and writing exercise: a random number of Cifras digits is drawn and turned into
 * words, and the pupil either writes the digits for the words shown or the words for the digits
 * shown. Design lays out the menu and controls and wires each event to its handler. Form_Load
 * resets the counter, seeds the random source, loads the digit-count items and starts the first
 * exercise. NuevoEjercicio sets Numero and Palabras, which Command1_Click judges against and "Ver
 * solución" writes out. LecturaANumero decides, through CajaRespuesta and CajaMostrada, which of
 * Text2 and Text3 the pupil answers in.
 */
#include "kalvori1/lecturaescritura.h"

#include "common/core/letras.h"
#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/fonts.h"
#include "common/services.h"
#include "kalvori1/core/lecturaescritura.h"
#include "kalvori1/respuesta.h"

namespace kalvori1 {

namespace {
// The digit-count submenu holds items 0 to MaxCifras - 1, captioned 1 to 19; any number of 19
// digits still fits exactly in the std::uint64_t Numero.
constexpr int MaxCifras = 19;
// The words of 19 digits take up to seven lines of the words box, which was
// designed for three: it is this much taller, and everything below it
// stands this much lower.
constexpr int MasAltoPalabras = 1200;
// MnuOpcPas_Click switches the item between these two captions; it starts with the
// reading-to-number one, matching LecturaANumero's starting value of true.
const QString CaptionLectura = QStringLiteral("&Pasar de lectura a número");
const QString CaptionEscritura = QStringLiteral("&Pasar de número a lectura");

} // namespace

Form2::Form2(kv::Program& program) : Form(program)
{
    // The menu array is named here, as the control arrays are named in their initialisers in the
    // header.
    MnuOpcCifLis.Name = QStringLiteral("MnuOpcCifLis");
}

void Form2::Design()
{
    SetCaption(QStringLiteral("LECTURA Y ESCRITURA DE NÚMEROS"));
    // The words box is taller than designed (see Text2), and what stands
    // below it lower by as much.
    SetClientSize(8000, 8200 + MasAltoPalabras);

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcCif = NewItem(MnuOpc, QStringLiteral("MnuOpcCif"), QStringLiteral("&Cifras"));
    // Only item 0, captioned "&1", is designed; Form_Load loads items 1 to 18.
    MnuOpcCifLis.Add(0, MnuOpcCif, QStringLiteral("&1"));
    MnuOpcCifLis.Click = [this](int Index) { MnuOpcCifLis_Click(Index); };
    MnuOpcPas = NewItem(MnuOpc, QStringLiteral("MnuOpcPas"), CaptionLectura);
    MnuOpcPas->SetChecked(true);
    MnuOpcPas->Click = [this] { MnuOpcPas_Click(); };
    MnuOpcFor = NewItem(MnuOpc, QStringLiteral("MnuOpcFor"), QStringLiteral("&Forzar ceros intermedios"));
    MnuOpcFor->Click = [this] { MnuOpcFor_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir (Alt-F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // Fonts before texts here: each text is laid out once, in its font.
    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 1000, 300, 6000, 600);
    Text1->SetFont(kv::Arial(12));
    Text1->SetText(QStringLiteral("Rellena la casilla vacía y pulsa el botón \"Hecho\""));
    kv::EstiloInstrucciones(Text1);
    Text1->SetTabStop(false);
    Text1->SetBackColor(kv::colors::Highlight);
    Text1->SetForeColor(kv::colors::HighlightText);
    Text1->TabIndex = 0;

    Label1 = New<kv::Label>(QStringLiteral("Label1"), 1500, 1200, 5000, 600);
    Label1->SetCaption(QStringLiteral("&Lectura del número"));
    Label1->TabIndex = 1;
    // The words box is 1200 + 1200 = 2400 twips tall, and every control below it is shifted down
    // by the same 1200.
    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 1500, 1800, 5000, 1200 + MasAltoPalabras, true);
    Text2->SetFont(kv::Arial(14.25));
    Text2->SetBackColor(kv::colors::Highlight);
    Text2->SetForeColor(kv::colors::HighlightText);
    Text2->SetHideSelection(false);
    // The handler only acts when the words box is the answer box, that is when LecturaANumero is
    // false.
    Text2->KeyPress = [this](int& KeyAscii) { Text2_KeyPress(KeyAscii); };
    Text2->TabIndex = 2;

    Label2 = New<kv::Label>(QStringLiteral("Label2"), 1500, 3300 + MasAltoPalabras, 5000, 600);
    Label2->SetCaption(QStringLiteral("&Escritura del número"));
    Label2->TabIndex = 3;
    Text3 = New<kv::TextBox>(QStringLiteral("Text3"), 1500, 3900 + MasAltoPalabras, 5000, 600);
    Text3->SetFont(kv::Arial(15.75));
    Text3->SetHideSelection(false);
    Text3->KeyPress = [this](int& KeyAscii) { Text3_KeyPress(KeyAscii); };
    Text3->TabIndex = 4;

    // The fifth value is the tab index, 5, which falls between Text3's 4 and Text4's 6.
    Command1 = kv::CreaBotonHecho(*this, {2500, 4800 + MasAltoPalabras, 3000, 600, 5});
    Command1->SetCaption(QStringLiteral("&HECHO"));
    Command1->Click = [this] { Command1_Click(); };

    Text4 = New<kv::TextBox>(QStringLiteral("Text4"), 1500, 5700 + MasAltoPalabras, 5000, 600);
    Text4->SetLocked(true);
    Text4->SetFont(kv::Arial(12));
    Text4->SetHideSelection(false);
    Text4->TabIndex = 6;

    // Left to right on screen: "&borrar", "&Continuar", "&Ver solución".
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{1, {1500, 6600 + MasAltoPalabras, 1600, 600, 7}, QStringLiteral("&borrar")},
                              {0, {3200, 6600 + MasAltoPalabras, 1600, 600, 8}},
                              {2, {4900, 6600 + MasAltoPalabras, 1600, 600, 9}}});
    // Index 0 continues to a new exercise, index 1 empties the answer box and index 2 shows the
    // solution, as Command2_Click switches on them.
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    // The counters at three digits («Ejercicios:  250; errores:  250») need
    // more than the designed 3000 twips: the box grows by 150 on each side,
    // centred under the buttons as designed.
    Text5 = New<kv::TextBox>(QStringLiteral("Text5"), 2350, 7500 + MasAltoPalabras, 3300, 400);
    Text5->SetFont(kv::Arial(12));
    // The counters start at zero exercises and zero errors.
    Text5->SetText(kv::ContadorDosBlancos(0, 0));
    Text5->SetLocked(true);
    Text5->TabIndex = 10;
}

void Form2::Form_Load()
{
    // The seed is set before NuevoEjercicio, because GeneraNumero draws from kv::CurrentRandom();
    // CargaPalabras runs before the first call to ConvierteEnLetras.
    Contador.PonACero();
    Contador.NuevoEjercicio();
    kv::Randomize(kv::ClockSeed(kv::Time()));
    kv::ColoreaBotones(Command1, Command2);
    kv::CargaPalabras();
    // Loads items 1 to 18 with captions "2" to "19"; an item for which Load returns null is
    // skipped.
    for (int i = 1; i < MaxCifras; ++i)
        if (kv::MenuItem* item = MnuOpcCifLis.Load(i)) {
            item->SetCaption(QString::number(i + 1));
            item->SetVisible(true);
            item->SetEnabled(true);
        }
    // Index 3 is the item captioned "4", which keeps the check mark in step with Cifras = 4.
    MnuOpcCifLis.CheckOnly(3);
    Cifras = 4;
    LecturaANumero = true;
    // The menu item is unchecked by design: the setting follows it.
    FuerzaCeros = false;
    NuevoEjercicio();
}

void Form2::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    Q_UNUSED(Cancel);
    Q_UNUSED(UnloadMode);
    // Cancel is never set, so closing always goes ahead; it only zeroes the counter.
    Contador.PonACero();
}

kv::TextBox* Form2::CajaRespuesta() const
{
    // When reading words, the pupil types the digits in Text3; otherwise the pupil types the words
    // in Text2.
    return LecturaANumero ? Text3 : Text2;
}

kv::TextBox* Form2::CajaMostrada() const
{
    return LecturaANumero ? Text2 : Text3;
}

std::uint64_t Form2::GeneraNumero(int cifras)
{
    // Passes the current FuerzaCeros setting and the shared random source to the core generator.
    return kalvori1::GeneraNumero(cifras, FuerzaCeros, kv::CurrentRandom());
}

void Form2::NuevoEjercicio()
{
    // Clears the verdict and both boxes before the shown box is filled, so no earlier answer stays
    // on screen.
    Text4->SetText(QString());
    Numero = GeneraNumero(Cifras);
    Palabras = kv::ConvierteEnLetras(Numero);
    Text2->SetText(QString());
    Text3->SetText(QString());
    // The pupil writes in the answer box only; the shown box is read.
    Text2->SetLocked(LecturaANumero);
    Text3->SetLocked(!LecturaANumero);
    // Only the shown box is filled: digits with kv::FormateaNumero, or the words that were stored
    // in Palabras.
    if (LecturaANumero)
        Text2->SetText(Palabras);
    else
        Text3->SetText(kv::FormateaNumero(Numero));
}

void Form2::Command1_Click()
{
    // Text1 and Text2 are designed in highlight colours; each judgment gives both of them Text5's
    // colours.
    for (kv::TextBox* caja : {Text1.data(), Text2.data()}) {
        caja->SetBackColor(Text5->BackColor());
        caja->SetForeColor(Text5->ForeColor());
    }
    if (LecturaANumero) {
        // A number too large for any reader: the message, the box emptied,
        // nothing judged or counted.
        if (!LeeRespuesta(*Text3))
            return;
        // The typed text is compared with the exact integer Numero.
        if (EsElNumero(Text3->Text(), Numero)) {
            Text4->SetText(QStringLiteral("Valor correcto"));
            Contador.Acierto();
        } else {
            Text4->SetText(QStringLiteral("valor incorrecto"));
            Contador.Fallo();
        }
    } else {
        // ComparaLectura reports whether the words match and, when they don't, the text from the
        // point where they first differ, which is added to the message.
        const ComparaPalabras r = ComparaLectura(Text2->Text(), Palabras);
        if (r.iguales) {
            Text4->SetText(QStringLiteral("Valor correcto "));
            Contador.Acierto();
        } else {
            Text4->SetText(QStringLiteral("Hay un error en el texto a partir  de: ") + r.resto);
            Contador.Fallo();
        }
    }
    // After every judgment, right or wrong, focus moves to "&Continuar".
    Command2[0]->SetFocus();
    kv::Resalta(Text4);
    // The counters are rewritten with the lowercase format after each judgment.
    Text5->SetText(kv::ContadorDosBlancosMinuscula(Contador));
}

void Form2::Command2_Click(int Index)
{
    switch (Index) {
    case 0:
        // The new number is drawn before the counter opens a new exercise; EligeCaja then
        // highlights the shown box and focuses the answer box.
        NuevoEjercicio();
        Contador.NuevoEjercicio();
        EligeCaja();
        break;
    case 1:
        CajaRespuesta()->SetText(QString());
        CajaRespuesta()->SetFocus();
        break;
    case 2:
        // The exercise is closed in the counter before the solution is written into the answer
        // box.
        Contador.TerminaEjercicio();
        CajaRespuesta()->SetText(LecturaANumero ? kv::FormateaNumero(Numero) : Palabras);
        kv::Resalta(CajaRespuesta());
        break;
    }
}

void Form2::EligeCaja()
{
    kv::Resalta(CajaMostrada());
    CajaRespuesta()->SetFocus();
}

void Form2::MnuOpcCifLis_Click(int Index)
{
    MnuOpcCifLis.CheckOnly(Index);
    // The items are zero-based: Index 3, captioned "4", gives Cifras = 4.
    Cifras = Index + 1;
    NuevoEjercicio();
    EligeCaja();
}

void Form2::MnuOpcPas_Click()
{
    LecturaANumero = !LecturaANumero;
    MnuOpcPas->SetCaption(LecturaANumero ? CaptionLectura : CaptionEscritura);
    // When switching to number-to-words, Text2 becomes the answer box and takes Text3's colours
    // instead of the highlight; switching back leaves those colours as they are.
    if (!LecturaANumero) {
        Text2->SetBackColor(Text3->BackColor());
        Text2->SetForeColor(Text3->ForeColor());
    }
    NuevoEjercicio();
    EligeCaja();
}

void Form2::MnuOpcFor_Click()
{
    // No new exercise is drawn, so the setting applies from the next number onwards.
    FuerzaCeros = !FuerzaCeros;
    MnuOpcFor->SetChecked(FuerzaCeros);
}

void Form2::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void Form2::Text2_KeyPress(int& KeyAscii)
{
    // Enter presses "Hecho" only while this box is the answer box.
    if (!LecturaANumero)
        kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

void Form2::Text3_KeyPress(int& KeyAscii)
{
    if (LecturaANumero)
        kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

} // namespace kalvori1
