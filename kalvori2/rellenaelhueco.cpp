#include "kalvori2/rellenaelhueco.h"

#include "common/core/keycodes.h"
#include "common/core/numbers.h"
#include "common/exercise.h"

namespace kalvori2 {

namespace {
constexpr int TamanoOperacion = 18;
} // namespace

Form8::Form8(kv::Program& program) : Form(program) {}

void Form8::Design()
{
    SetCaption(QStringLiteral("Rellena el hueco"));
    // 120 twips wider than designed, so that the instruction box shows whole.
    SetClientSize(4800, 6990);

    TBInstruc = New<kv::TextBox>(QStringLiteral("TBInstruc"), 50, 50, 4700, 495);
    kv::EstiloInstrucciones(TBInstruc);
    TBInstruc->SetText(QStringLiteral("Rellena el hueco que hay en esta operación "));
    TBInstruc->TabIndex = 0;

    // The operation a + b = c from left to right. The operands take three
    // characters: a difference may miss a first operand of 100.
    const struct {
        int left, width, maxLength;
        bool locked;
    } cajas[4] = {{400, 800, 3, false}, {1200, 800, 0, true}, {2000, 800, 3, false}, {2800, 1600, 0, true}};
    for (int i = 0; i < 4; ++i) {
        kv::TextBox* t = TBDatos.Add(i, New<kv::TextBox>(TBDatos.Name(), cajas[i].left, 1500, cajas[i].width, 800));
        t->SetFontName(QStringLiteral("Arial"));
        t->SetFontBold(true);
        t->SetAlignment(kv::AlignCenter);
        t->SetMaxLength(cajas[i].maxLength);
        t->SetLocked(cajas[i].locked);
        t->SetHideSelection(false);
        t->TabIndex = 1 + i;
    }
    TBDatos.Change = [this](int i) { TBDatos_Change(i); };
    TBDatos.KeyPress = [this](int i, int& k) { TBDatos_KeyPress(i, k); };

    Command1 = kv::CreaBotonHecho(*this, {1650, 3300, 1500, 300, 5});
    Command1->Click = [this] { Command1_Click(); };

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 1400, 3900, 2000, 495);
    kv::EstiloRespuesta(Text1);
    Text1->TabIndex = 6;

    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {1400, 4700, 2000, 500, 7}},
                              {1, {200, 5400, 2000, 500, 8}},
                              {2, {2600, 5400, 2000, 500, 9}, QStringLiteral("&ver solución")}});
    Command2.Click = [this](int i) { Command2_Click(i); };

    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 400, 6400, 4000, 400);
    Text2->SetLocked(true);
    Text2->SetText(kv::ContadorDobleBlanco(0, 0));
    Text2->TabIndex = 10;
}

void Form8::Form_Load()
{
    for (int i = 0; i < 4; ++i)
        TBDatos[i]->SetFontSize(TamanoOperacion);
    kv::Randomize(kv::TimerSeconds());
    NuevoHueco();
}

void Form8::NuevoHueco()
{
    static_cast<HuecoSumaResta&>(*this) = HuecoSumaResta::Sortea(kv::CurrentRandom());
    // The given operand is shown and locked, the missing one emptied for
    // typing. Each write empties the verdict (TBDatos_Change).
    const auto operando = [](kv::TextBox* t, std::int16_t valor, bool dado) {
        t->SetText(dado ? QString::number(valor) : QString());
        t->SetLocked(dado);
    };
    operando(TBDatos[0], a, Hueco == 2);
    TBDatos[1]->SetText(Operacion == Suma ? QStringLiteral("+") : QStringLiteral("-"));
    operando(TBDatos[2], b, Hueco == 1);
    TBDatos[3]->SetText(QStringLiteral("= ") + QString::number(c));
    for (int i = 0; i < 4; ++i)
        kv::Resalta(TBDatos[i]);
}

void Form8::Command1_Click()
{
    if (kv::Val(CajaHueco()->Text()) == Falta()) {
        Text1->SetText(QStringLiteral("Resultado correcto"));
        Command2[0]->SetFocus();
        Contador.Acierto();
    } else {
        Text1->SetText(QStringLiteral("Resultado incorrecto"));
        Contador.Fallo();
    }
    Text2->SetText(kv::ContadorDobleBlanco(Contador));
}

void Form8::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        NuevoHueco();
        Contador.NuevoEjercicio();
        CajaHueco()->SetFocus();
        break;
    case 1: // "&Borrar"
        CajaHueco()->SetText(QString());
        break;
    case 2: // "&ver solución": counts and the exercise's flag stay as they are
        CajaHueco()->SetText(QString::number(Falta()));
        break;
    default:
        break;
    }
}

void Form8::TBDatos_Change(int)
{
    Text1->SetText(QString());
}

void Form8::TBDatos_KeyPress(int, int& KeyAscii)
{
    // Enter checks; the key goes on to the box, which takes no line break.
    if (KeyAscii == kv::ascii::Return)
        Command1_Click();
}

} // namespace kalvori2
