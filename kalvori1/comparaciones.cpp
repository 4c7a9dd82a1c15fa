/*
 * Runs the comparison exercise. A Comparacion is drawn, two of its three parts are shown in locked
 * boxes, and the remaining box is left open for the pupil to type in. Actual is the comparison in
 * force, holding the pupil's answer once it is right, and Sorteada is the one as drawn.
 * Command1_Click judges the empty box, and Command2 goes on, clears or shows the solution. Key
 * filters keep each box to digits or signs. Change handlers, guarded by ComparacionLista, put back
 * any edit made to the shown boxes.
 */
#include "kalvori1/comparaciones.h"

#include "common/core/keycodes.h"
#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/fonts.h"
#include "common/services.h"

namespace kalvori1 {

namespace {

// The digits pass in the number boxes, and only these three signs pass in the sign box.
constexpr QStringView Cifras = u"0123456789";
constexpr QStringView Signos = u"<=>";

// The key when it is one of `permitidas` or Backspace; 0 otherwise.
int Admitida(int KeyAscii, QStringView permitidas)
{
    // Backspace always passes so the pupil can erase. Any other key passes only when it lies
    // between 1 and 0xFFFF, so it can become a QChar, and is in the list. For example, 'a' typed
    // in a number box gives 0 and is dropped.
    const bool admitida = KeyAscii == kv::ascii::Back
        || (KeyAscii > 0 && KeyAscii < 0x10000 && permitidas.contains(QChar(KeyAscii)));
    return admitida ? KeyAscii : 0;
}

} // namespace

Form6::Form6(kv::Program& program) : Form(program) {}

void Form6::Design()
{
    SetCaption(QStringLiteral("COMPARACIONES"));
    SetClientSize(7000, 6900);

    // Fonts before texts here: each text is laid out once, in its font.
    TbInstruc = New<kv::TextBox>(QStringLiteral("TbInstruc"), 500, 1200, 6000, 600);
    TbInstruc->SetFont(kv::Arial(12));
    TbInstruc->SetText(QStringLiteral("Completa el cuadro vacío con <, >, = o un número."));
    kv::EstiloInstrucciones(TbInstruc);
    TbInstruc->SetTabStop(false);
    TbInstruc->TabIndex = 0;

    // The tab order goes on from TbInstruc (0): Text1 is 1, Text2 is 2 and Text3 is 3, and
    // Command1 is 4.
    int tab = 1;
    for (auto [caja, nombre, left] : {std::tuple{&Text1, "Text1", 2250}, std::tuple{&Text2, "Text2", 3150},
                                      std::tuple{&Text3, "Text3", 4050}}) {
        *caja = New<kv::TextBox>(QString::fromLatin1(nombre), left, 2500, 700, 500);
        (*caja)->SetAlignment(kv::AlignCenter);
        (*caja)->SetMaxLength(3);
        (*caja)->SetFont(kv::Arial(14.25));
        (*caja)->TabIndex = tab++;
    }
    Text1->KeyPress = [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); };
    Text2->KeyPress = [this](int& KeyAscii) { Text2_KeyPress(KeyAscii); };
    Text3->KeyPress = [this](int& KeyAscii) { Text3_KeyPress(KeyAscii); };
    // A paste brings in the characters each box accepts, and nothing else.
    for (auto [caja, permitidas] : {std::pair{Text1, Cifras}, std::pair{Text2, Signos}, std::pair{Text3, Cifras}})
        caja->PasteFilter = [permitidas](int& KeyAscii) { KeyAscii = Admitida(KeyAscii, permitidas); };
    // Because the paste filter runs Admitida without the Enter test, a pasted Return is dropped
    // rather than running the check.
    Text1->Change = [this] { Text1_Change(); };
    Text2->Change = [this] { Text2_Change(); };
    Text3->Change = [this] { Text3_Change(); };

    Command1 = kv::CreaBotonHecho(*this, {2500, 3400, 2000, 600, 4});
    Command1->SetCaption(QStringLiteral("&HECHO"));
    Command1->Click = [this] { Command1_Click(); };

    Text4 = New<kv::TextBox>(QStringLiteral("Text4"), 1500, 4300, 4000, 500);
    Text4->SetLocked(true);
    Text4->SetAlignment(kv::AlignCenter);
    Text4->SetFont(kv::Arial(12));
    Text4->TabIndex = 5;

    // Only button 1 gets its own caption, "&borrar"; the other two keep what CreaBotonesEjercicio
    // gives them.
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {800, 5100, 1700, 600, 6}},
                              {1, {2650, 5100, 1700, 600, 7}, QStringLiteral("&borrar")},
                              {2, {4500, 5100, 1700, 600, 8}}});
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    Text5 = New<kv::TextBox>(QStringLiteral("Text5"), 1500, 6100, 4000, 450);
    Text5->SetText(kv::ContadorDosBlancos(0, 0));
    Text5->SetLocked(true);
    Text5->SetAlignment(kv::AlignCenter);
    Text5->SetFont(kv::Arial(12));
    Text5->TabIndex = 9;
}

void Form6::Form_Load()
{
    // The counter is reset and an exercise opened here, and NuevaComparacion opens one again when
    // it runs just below.
    Contador.PonACero();
    Contador.NuevoEjercicio();
    kv::Randomize(kv::ProductSeed(kv::Time()));
    kv::ColoreaBotones(Command1, Command2);
    NuevaComparacion();
}

// Both CajaSigno and any other value fall to the default case and give Text2.
kv::TextBox* Form6::CajaVacia() const
{
    switch (Actual.Vacia()) {
    case CajaIzquierda:
        return Text1;
    case CajaDerecha:
        return Text3;
    default:
        return Text2;
    }
}

void Form6::NuevaComparacion()
{
    // While the boxes are refilled, ComparacionLista is false, so the Change handlers fired by
    // each SetText below do nothing.
    ComparacionLista = false;
    Contador.NuevoEjercicio();
    Text1->SetText(QString());
    Text2->SetText(QString());
    Text3->SetText(QString());
    Sorteada = SorteaComparacion(kv::CurrentRandom());
    // Actual starts as the drawn copy. Command1_Click later either keeps a right answer in it or
    // resets it to Sorteada.
    Actual = Sorteada;
    const int vacia = Actual.Vacia();
    ColoreaCasillas(vacia);
    // The pupil writes in the empty box only; the other two are read.
    for (kv::TextBox* caja : {Text1.data(), Text2.data(), Text3.data()})
        caja->SetLocked(caja != CajaVacia());
    // The empty box stays blank, and the other two show the drawn numbers and sign.
    if (vacia != CajaIzquierda)
        Text1->SetText(QString::number(Actual.Numeros[0]));
    if (vacia != CajaSigno)
        Text2->SetText(SignoDe(Actual.Relacion));
    if (vacia != CajaDerecha)
        Text3->SetText(QString::number(Actual.Numeros[1]));
    // From this point on, any edit to a shown box is undone by its Change handler.
    ComparacionLista = true;
}

void Form6::ColoreaCasillas(int box)
{
    // The box whose number k equals `box` gets the window colors, and the other two get the
    // highlight colors, so the empty box stands out.
    kv::TextBox* const cajas[] = {Text1, Text2, Text3};
    for (int k = 1; k <= 3; ++k) {
        kv::TextBox* caja = cajas[k - 1];
        caja->SetBackColor(k == box ? kv::colors::WindowBackground : kv::colors::Highlight);
        caja->SetForeColor(k == box ? kv::colors::WindowText : kv::colors::HighlightText);
    }
}

void Form6::Command1_Click()
{
    const std::optional<int> valor = LeeCasilla(Actual, CajaVacia()->Text());
    // When the text cannot be read, respuesta is only a copy of Actual, and the test below fails
    // on valor alone.
    const Comparacion respuesta = valor ? ConRespuesta(Actual, *valor) : Actual;
    // For example, with 12 and 20 shown and the sign box empty, typing "<" reads as Menor, and
    // Cumple(12, Menor, 20) is true.
    if (valor && Cumple(respuesta.Numeros[0], respuesta.Relacion, respuesta.Numeros[1])) {
        // Keeping the answered comparison makes Ver solución give back the pupil's own answer,
        // since Solucion returns a value that already holds.
        Actual = respuesta;
        Text4->SetText(QStringLiteral("Respuesta correcta"));
        Command2[0]->SetFocus();
        Contador.Acierto();
    } else {
        // After a wrong answer the drawn comparison comes back, so Solucion works from the numbers
        // as drawn.
        Actual = Sorteada;
        Text4->SetText(QStringLiteral("Respuesta incorrecta"));
        // Focus goes to the sign box whichever box is the empty one.
        Text2->SetFocus();
        Contador.Fallo();
    }
    Text5->SetText(kv::ContadorDosBlancos(Contador));
}

void Form6::Command2_Click(int Index)
{
    switch (Index) {
    case 0:
        Text4->SetText(QString());
        NuevaComparacion();
        CajaVacia()->SetFocus();
        break;
    case 1:
        // Only the empty box is cleared; the shown boxes keep their values.
        CajaVacia()->SetText(QString());
        CajaVacia()->SetFocus();
        break;
    case 2:
        // Writing the solution fires the empty box's Change handler, which returns at once because
        // that box is the empty one.
        Contador.TerminaEjercicio();
        CajaVacia()->SetText(Solucion(Actual));
        Text1->SetFocus();
        break;
    }
}

void Form6::Filtra(int& KeyAscii, QStringView permitidas)
{
    // Enter runs the check and is then swallowed, so it never reaches the box.
    if (KeyAscii == kv::ascii::Return) {
        Command1_Click();
        KeyAscii = 0;
        return;
    }
    KeyAscii = Admitida(KeyAscii, permitidas);
}

void Form6::Text1_KeyPress(int& KeyAscii)
{
    Filtra(KeyAscii, Cifras);
}

void Form6::Text2_KeyPress(int& KeyAscii)
{
    Filtra(KeyAscii, Signos);
}

void Form6::Text3_KeyPress(int& KeyAscii)
{
    Filtra(KeyAscii, Cifras);
}

void Form6::Text1_Change()
{
    // Nothing is put back during a refill, or when Text1 is the box the pupil writes in.
    if (!ComparacionLista || Actual.Vacia() == CajaIzquierda)
        return;
    const QString texto = Text1->Text();
    // Any text that is not an exact number, or whose value differs from the shown number, is
    // replaced; the second Change this causes finds the right value and stops.
    if (!kv::ValExacto(texto).Hay || kv::Val(texto) != Actual.Numeros[0])
        Text1->SetText(QString::number(Actual.Numeros[0]));
}

void Form6::Text2_Change()
{
    if (!ComparacionLista || Actual.Vacia() == CajaSigno)
        return;
    // The sign box is compared as text, and the restored text matches on the second Change, which
    // ends the repetition.
    if (Text2->Text() != SignoDe(Actual.Relacion))
        Text2->SetText(SignoDe(Actual.Relacion));
}

void Form6::Text3_Change()
{
    if (!ComparacionLista || Actual.Vacia() == CajaDerecha)
        return;
    // Text3 is compared by its exact text, unlike Text1, which is compared by its value.
    if (Text3->Text() != QString::number(Actual.Numeros[1]))
        Text3->SetText(QString::number(Actual.Numeros[1]));
}

} // namespace kalvori1
