/*
 * Builds and runs the column-by-column addition or subtraction exercise for the operation kind
 * held in cuenta_. Design lays out the operand, sign and result boxes, the key-taking Picture1 and
 * the spoken message box; Form_Load seeds the random source and draws a first operation.
 * GeneraOperacion and MnuOpcInt_Click both set Numero1, Numero2 and ColumnaEsperada, then
 * MuestraOperacion fills the boxes, computes ValorResultado and resets Columna and FilaResultado.
 * Keys on Picture1 move Columna or read it aloud, and digit keys go to CompruebaDigito, which
 * judges them against ColumnaEsperada and draws a new operation once the row is complete.
 */
#include "kalvori2/ventanaaprendo.h"

#include "common/exercise.h"
#include "common/keys.h"
#include "common/program.h"

#include <utility>

namespace kalvori2 {

namespace {

// The font of every operation box, built anew on each call.
QFont Numeros()
{
    return kv::DesignFont(QStringLiteral("Arial"), 18, true);
}

// A box of the operation: read-only, without border, in the numbers' font.
kv::TextBox* CajaOperacion(kv::TextBox* t, int alineacion, int tabIndex)
{
    t->SetAlignment(alineacion);
    t->SetBorderStyle(0);
    t->SetLocked(true);
    t->SetFont(Numeros());
    t->TabIndex = tabIndex;
    return t;
}

} // namespace

// Only stores the operation kind; the controls are created by Design and the state is set by
// Form_Load.
VentanaAprendo::VentanaAprendo(kv::Program& program, kv::sumas::Cuenta cuenta) : Form(program), cuenta_(cuenta) {}

void VentanaAprendo::Design()
{
    SetCaption(TituloAprendo(cuenta_));

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcNue = NewItem(MnuOpc, QStringLiteral("MnuOpcNue"), QStringLiteral("&Nueva operación"),
                        QStringLiteral("Ctrl+N"));
    MnuOpcNue->Click = [this] { MnuOpcNue_Click(); };
    MnuOpcMax = NewItem(MnuOpc, QStringLiteral("MnuOpcMax"), QStringLiteral("Max. cifras = 3 "));
    MnuOpcMax->Click = [this] { MnuOpcMax_Click(); };
    MnuOpcInt = NewItem(MnuOpc, QStringLiteral("MnuOpcInt"), QStringLiteral("&Introducir operación"),
                        QStringLiteral("F2"));
    MnuOpcInt->Click = [this] { MnuOpcInt_Click(); };
    MnuOpcAyu = NewItem(MnuOpc, QStringLiteral("MnuOpcAyu"), QStringLiteral("&Ayuda..."));
    MnuOpcAyu->Click = [this] { MnuOpcAyu_Click(); };

    SetClientSize(11880, 8295);

    // The design texts 123 and 45 are overwritten by MuestraOperacion when the first operation is
    // drawn.
    Text1 = CajaOperacion(New<kv::TextBox>(QStringLiteral("Text1"), 3000, 500, 6000, 550), kv::AlignRight, 0);
    Text1->SetText(QStringLiteral("123"));
    // Tab order runs Text1, Text2, Text3, Text4, Picture1, TBMens (0 to 5), not the order of
    // creation: the sign box Text3 comes after Text2.
    Text3 = CajaOperacion(New<kv::TextBox>(QStringLiteral("Text3"), 3000, 1050, 500, 550), kv::AlignCenter, 2);
    Text3->SetText(kv::sumas::SignoCuenta(cuenta_));
    Text2 = CajaOperacion(New<kv::TextBox>(QStringLiteral("Text2"), 3500, 1050, 5500, 550), kv::AlignRight, 1);
    Text2->SetText(QStringLiteral("45"));
    // The line is made with zero points and then set under the operands from x 3000 to 9000 at y
    // 1650, the same span as Text1 and Text4.
    Line1 = New<kv::Line>(QStringLiteral("Line1"), 0, 0, 0, 0);
    Line1->SetPoints(3000, 1650, 9000, 1650);
    Text4 = CajaOperacion(New<kv::TextBox>(QStringLiteral("Text4"), 3000, 1700, 6000, 550), kv::AlignRight, 3);

    // Picture1 takes the focus so that Picture1_KeyDown receives the exercise keys; its spoken
    // name tells the pupil which keys to use.
    Picture1 = New<kv::PictureBox>(QStringLiteral("Picture1"), 2400, 1700, 500, 300);
    Picture1->SetTakesFocus(true);
    Picture1->SetSpokenName(QStringLiteral("Operación: usa las flechas y las cifras"));
    Picture1->TabIndex = 4;
    Picture1->KeyDown = [this](int& KeyCode, int Shift) { Picture1_KeyDown(KeyCode, Shift); };

    TBMens = New<kv::TextBox>(QStringLiteral("TBMens"), 0, 6000, 12000, 495);
    kv::EstiloRespuesta(TBMens);
    TBMens->SetSpoken(true);
    TBMens->TabIndex = 5;

    MPlayer1 = kv::NewMediaPlayer(*this);
}

void VentanaAprendo::Form_Load()
{
    // Fills the member table of column names from the free function of the same name, one entry
    // for each index 0 to 6.
    for (int i = 0; i < int(NombreColumna.size()); ++i)
        NombreColumna[i] = kalvori2::NombreColumna(i);
    // Seeds the random source from the timer, so each run draws a different sequence of
    // operations.
    kv::Randomize(kv::TimerSeconds());
    // MaxCifras goes back to CifrasIniciales on every load, so a value chosen in the menu lasts
    // only until the window is loaded again.
    MaxCifras = CifrasIniciales;
    GeneraOperacion();
}

void VentanaAprendo::GeneraOperacion()
{
    // ColumnaEsperada starts at 0, the units: the units digit is due first, and each right digit
    // moves it one column left.
    ColumnaEsperada = 0;
    const kv::sumas::OperandosEnteros o = SorteaOperacion(kv::CurrentRandom(), MaxCifras);
    Numero1 = o.Operando1;
    Numero2 = o.Operando2;
    MuestraOperacion();
}

void VentanaAprendo::MuestraOperacion()
{
    Cadena1 = QString::number(Numero1);
    Cadena2 = QString::number(Numero2);
    Text1->SetText(Cadena1);
    Text2->SetText(Cadena2);
    Text4->SetText(QString());
    // The result is computed once per operation; CompruebaDigito compares the typed row against it
    // to know when the operation is finished.
    ValorResultado = std::int32_t(kv::sumas::ResultadoCuenta(cuenta_, kv::sumas::OperandosEnteros{Numero1, Numero2}));
    // The pupil starts on the leftmost column of a number of MaxCifras digits.
    Columna = std::int16_t(1 - MaxCifras);
    // FilaVacia gives the empty row that PonDigito later fills one column at a time.
    FilaResultado = FilaVacia();
    Anuncia(TextoOperacionActual());
}

QString VentanaAprendo::TextoOperacionActual() const
{
    return TextoOperacion(cuenta_, Cadena1, Cadena2, FilaResultado);
}

void VentanaAprendo::Anuncia(const QString& Mensaje)
{
    // The screen reader says each new text of the box.
    TBMens->SetText(TextoAnunciado(TBMens->Text(), Mensaje));
}

void VentanaAprendo::LeeColumna()
{
    Anuncia(TextoColumna(cuenta_, Cadena1, Cadena2, FilaResultado, Columna));
}

int VentanaAprendo::DigitoColumna(std::int32_t Numero, int c) const
{
    return kalvori2::DigitoColumna(Numero, c);
}

// Shift is ignored, so Shift with an arrow or a digit acts like the plain key; keys other than
// those tested below do nothing.
void VentanaAprendo::Picture1_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    namespace keys = kv::keys;
    if (KeyCode == keys::Space || KeyCode == keys::Down) {
        LeeColumna();
    } else if (KeyCode == keys::Up) {
        Anuncia(TextoOperacionActual());
    } else if (KeyCode == keys::Right) {
        // Right moves toward the units, Left toward ColumnaMasAlta; at either end the column
        // stays, a beep marks the edge, and the column is read either way.
        if (Columna < ColumnaUnidades)
            ++Columna;
        else
            kv::Beep();
        LeeColumna();
    } else if (KeyCode == keys::Left) {
        if (Columna > ColumnaMasAlta)
            --Columna;
        else
            kv::Beep();
        LeeColumna();
    } else if (KeyCode >= keys::Key0 && KeyCode <= keys::Key9) {
        // The digit value is the offset from Key0, e.g. Key7 gives 7; the same holds for the
        // keypad range below.
        CompruebaDigito(KeyCode - keys::Key0);
    } else if (KeyCode >= keys::Numpad0 && KeyCode <= keys::Numpad9) {
        CompruebaDigito(KeyCode - keys::Numpad0);
    }
}

void VentanaAprendo::Suena(const QString& archivo)
{
    MPlayer1->Stop();
    MPlayer1->Open(program().DataPath(archivo));
}

void VentanaAprendo::CompruebaDigito(int Digito)
{
    // Any verdict but Correcto is spoken and sounded and leaves FilaResultado and ColumnaEsperada
    // as they were.
    const Juicio juicio = JuzgaDigito(cuenta_, Numero1, Numero2, Columna, ColumnaEsperada, Digito);
    if (juicio != Juicio::Correcto) {
        Anuncia(TextoJuicio(cuenta_, juicio, ColumnaEsperada));
        Suena(SonidoJuicio(juicio));
        return;
    }
    FilaResultado = PonDigito(FilaResultado, Columna, Digito);
    Text4->SetText(FilaResultado);
    // After a right digit the due column moves one left, e.g. from 0 (units) to -1 (tens).
    --ColumnaEsperada;
    Suena(SonidoJuicio(juicio));
    // Only a right digit can finish: a row with nothing typed reads as 0,
    // and a result of 0 must not be finished by a wrong digit.
    if (!FilaCompleta(FilaResultado, ValorResultado))
        return;
    Suena(SonidoTerminada());
    kv::MsgBox(TextoTerminada(cuenta_, Cadena1, Cadena2, FilaResultado), kv::mb::OKOnly, TituloAprendo(cuenta_));
    // The message box may have let the window close; a new operation is drawn only while it is
    // still loaded.
    if (IsLoaded())
        GeneraOperacion();
}

void VentanaAprendo::MnuOpcNue_Click()
{
    GeneraOperacion();
}

void VentanaAprendo::MnuOpcMax_Click()
{
    const QString respuesta =
        kv::InputBox(PeticionMaxCifras(cuenta_), TituloAprendo(cuenta_), QString::number(MaxCifras));
    // A reply read as 0 leaves MaxCifras and the caption unchanged, but a new operation is drawn
    // whether or not the reply was used.
    if (const int cifras = LeeMaxCifras(respuesta)) {
        MaxCifras = std::int16_t(cifras);
        MnuOpcMax->SetCaption(CaptionMaxCifras(cifras));
    }
    GeneraOperacion();
}

// An empty reply is refused silently, NoValido and DemasiadoGrande are refused with a message box,
// and any other state falls through to false.
bool VentanaAprendo::AceptaNumero(const NumeroLeido& n)
{
    switch (n.estado) {
    case NumeroLeido::Valido:
        return true;
    case NumeroLeido::Vacio:
        return false;
    case NumeroLeido::NoValido:
        kv::MsgBox(AvisoNoValido(), kv::mb::OKOnly, TituloIntroducir());
        return false;
    case NumeroLeido::DemasiadoGrande:
        kv::MsgBox(AvisoDemasiadoGrande(), kv::mb::OKOnly, TituloIntroducir());
        return false;
    }
    return false;
}

void VentanaAprendo::MnuOpcInt_Click()
{
    // Nothing changes until both numbers are accepted: a Cancel keeps the
    // operation on screen with the digits typed so far.
    const NumeroLeido primero = LeeNumeroOperacion(kv::InputBox(PeticionNumero(cuenta_, 0), TituloIntroducir()));
    if (!AceptaNumero(primero))
        return;
    const NumeroLeido segundo = LeeNumeroOperacion(kv::InputBox(PeticionNumero(cuenta_, 1), TituloIntroducir()));
    if (!AceptaNumero(segundo))
        return;
    // The larger number goes first, e.g. replies 45 then 123 give Numero1 123 and Numero2 45, so
    // Numero1 - Numero2 is never negative.
    std::int32_t a = primero.valor, b = segundo.valor;
    if (a < b)
        std::swap(a, b);
    // CabeOperacion judges the ordered pair; a refusal leaves the previous operation in place.
    if (!CabeOperacion(cuenta_, a, b)) {
        kv::MsgBox(AvisoDemasiadoGrande(), kv::mb::OKOnly, TituloIntroducir());
        return;
    }
    // The same reset as GeneraOperacion, with the operands taken from the pupil instead of the
    // random draw.
    ColumnaEsperada = 0;
    Numero1 = a;
    Numero2 = b;
    MuestraOperacion();
}

void VentanaAprendo::MnuOpcAyu_Click()
{
    kv::MsgBox(TextoAyuda(), kv::mb::OKOnly, TituloAprendo(cuenta_));
}

} // namespace kalvori2
