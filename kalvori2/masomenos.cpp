/*
 * Runs the "Más o menos" activity. Design lays out the instruction, the story box, two answer
 * buttons, a verdict box, a continue button and a counter line. Form_Load zeroes the counts, seeds
 * the random source and shows the first story. GeneraHistoria stores each story's answer index in
 * TipoProblema. Command1_Click compares the pressed button's index with that value and updates the
 * counts. Command2_Click clears the verdict, opens a new exercise and draws the next story.
 */
#include "kalvori2/masomenos.h"

#include "common/exercise.h"
#include "common/services.h"

namespace kalvori2 {

Form5::Form5(kv::Program& program) : Form(program) {}

void Form5::Design()
{
    using kv::DesignFont;
    SetCaption(QStringLiteral("Más o menos"));
    SetClientSize(6885, 5985);

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 250, 500, 6500, 500);
    Text1->SetText(QStringLiteral("Indica con qué operación se resuelve este problema"));
    Text1->SetLocked(true);
    Text1->SetTabStop(false);
    Text1->SetFont(DesignFont(QStringLiteral("Arial"), 12));
    Text1->TabIndex = 0;

    // The longest stories take three lines, which need 870 twips (800
    // designed): the box grows downwards, clear of the answer buttons.
    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 500, 1500, 6000, 870, true);
    Text2->SetLocked(true);
    Text2->SetBorderStyle(0);
    Text2->SetBackColor(kv::colors::Highlight);
    Text2->SetForeColor(kv::colors::HighlightText);
    Text2->SetFont(DesignFont(QStringLiteral("Arial"), 12));
    Text2->TabIndex = 1;

    const QFont courier = DesignFont(QStringLiteral("Courier New"));
    const QString respuestas[] = {QStringLiteral("&SUMAR"), QStringLiteral("&RESTAR")};
    for (int i = 0; i < 2; ++i) {
        // Both buttons share one name and are told apart by index: index 0 sits at left 0 and
        // index 1 at left 4000, matching TipoProblema's 0 and 1.
        auto* b = Command1.Add(i, New<kv::CommandButton>(QStringLiteral("Command1"), 4000 * i, 2500, 1500, 400));
        b->SetCaption(respuestas[i]);
        b->SetStyle(1); // graphical, so that its colour shows
        b->SetFont(courier);
        b->TabIndex = 2 + i;
    }
    // The handler gets the index of the pressed button, which is the value compared with
    // TipoProblema.
    Command1.Click = [this](int Index) { Command1_Click(Index); };

    Text3 = New<kv::TextBox>(QStringLiteral("Text3"), 1250, 3500, 3000, 400);
    kv::EstiloRespuesta(Text3);
    Text3->SetFont(DesignFont(QStringLiteral("Times New Roman")));
    Text3->TabIndex = 4;

    Command2 = New<kv::CommandButton>(QStringLiteral("Command2"), 1750, 4500, 2000, 400);
    Command2->SetCaption(kv::CaptionContinuar);
    Command2->SetFont(DesignFont(QStringLiteral("MS Sans Serif")));
    Command2->TabIndex = 5;
    Command2->Click = [this] { Command2_Click(); };

    tbResultados = New<kv::TextBox>(QStringLiteral("tbResultados"), 1250, 5500, 3000, 400);
    tbResultados->SetLocked(true);
    // The counter line starts from zero exercises and zero errors, before any answer is given.
    tbResultados->SetText(kv::ContadorRelleno(0, 0));
    tbResultados->TabIndex = 6;
}

void Form5::Form_Load()
{
    Contador.PonACero();
    Contador.NuevoEjercicio();
    // The random source is seeded from the clock on each load, before the first story is drawn.
    kv::Randomize(kv::ClockSeed(kv::Time()));
    // The answer colours are set at load rather than in Design; style 1 lets them show.
    Command1[0]->SetBackColor(kv::colors::Yellow);
    Command1[1]->SetBackColor(kv::colors::Cyan);
    GeneraHistoria();
}

void Form5::Command1_Click(int Index)
{
    // The same verdict twice in a row is written the same way.
    if (Index != TipoProblema) {
        Text3->SetText(QStringLiteral("respuesta incorrecta"));
        Contador.Fallo();
    } else {
        Text3->SetText(QStringLiteral("Respuesta correcta"));
        Contador.Acierto();
    }
    Command2->SetFocus();
    // The counter line is rewritten after every press, right or wrong.
    tbResultados->SetText(kv::ContadorRelleno(Contador));
}

void Form5::Command2_Click()
{
    Text3->SetText(QString());
    Contador.NuevoEjercicio();
    GeneraHistoria();
    Command1[0]->SetFocus();
}

void Form5::GeneraHistoria()
{
    // The judged answer and the shown text come from the same drawn story, so they always belong
    // together.
    const Historia h = Generador.GeneraHistoria(kv::CurrentRandom());
    TipoProblema = h.tipo;
    Text2->SetText(h.texto);
}

void Form5::ProblemaSuma() { Text2->SetText(Generador.ProblemaSuma(kv::CurrentRandom())); }
void Form5::ProblemaResta() { Text2->SetText(Generador.ProblemaResta(kv::CurrentRandom())); }

} // namespace kalvori2
