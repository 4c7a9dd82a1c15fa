/*
 * Lets the user pick which problem types the player draws. Design lays out the optional mode
 * buttons and one check box per configured type name, and Form_Load reads the bank's lines. Every
 * click on a mode or a type recounts the matching lines through CuentaDisponibles, which enables
 * "Aceptar" only while that count is at least one. "Aceptar" hands the mode and type mask to the
 * window returned by Reproductor and shows it again; "Cancelar" only shows it again.
 */
#include "components/problemas/windows/dlgselprob.h"

#include "common/exercise.h"
#include "common/program.h"
#include "components/problemas/core/archivobanco.h"
#include "components/problemas/core/seleccion.h"
#include "components/problemas/windows/formproblemas.h"

namespace kv::problemas {

DLGSelProb::DLGSelProb(Program& program, ConfigVentanasProblemas config)
    : Form(program), config_(std::move(config))
{
}

void DLGSelProb::Design()
{
    SetCaption(QStringLiteral("Selección de problemas"));
    // A fixed dialog frame, without maximise and minimise buttons.
    SetBorderStyle(BorderFixedDialog);
    SetClientSize(7410, 5130);

    int tab = 0;
    if (config_.eligeModo) {
        // Wide enough for "Con alguna de las seleccionadas" on one line.
        Frame1 = New<Frame>(QStringLiteral("Frame1"), 500, 500, 3200, 2000);
        Frame1->SetCaption(QStringLiteral("&Tipo de problemas"));
        Frame1->TabIndex = tab++;
        const QStringList modos = {QStringLiteral("Todos los tipos"), QStringLiteral("Con alguna de las seleccionadas"),
                                   QStringLiteral("Con todas las seleccionadas")};
        for (int i = 0; i < 3; ++i) {
            auto* o = Option1.Add(i, NewIn<OptionButton>(Frame1, QStringLiteral("Option1"), 200, 200 + 600 * i, 2800, 400));
            o->SetCaption(modos.at(i));
            o->TabIndex = tab++;
        }
        Option1.Click = [this](int i) { Option1_Click(i); };
    }

    // Beside the modes, or alone and centred over the count box.
    Frame2 = New<Frame>(QStringLiteral("Frame2"), config_.eligeModo ? 4000 : (7410 - 3000) / 2, 500, 3000, 2000);
    Frame2->SetCaption(config_.marcoSeleccion);
    Frame2->TabIndex = tab++;
    for (int i = 0; i < config_.nombresSeleccion.size(); ++i) {
        // Two columns of two boxes beside the modes; one column otherwise.
        const int left = config_.eligeModo ? (i % 2 ? 1600 : 200) : 300;
        // Beside the modes, box 0 sits at (200, 200), 1 at (1600, 200), 2 at (200, 1100) and 3 at
        // (1600, 1100); alone, each box sits 550 below the one before it.
        const int top = config_.eligeModo ? (i < 2 ? 200 : 1100) : 300 + 550 * i;
        auto* c = Check1.Add(i, NewIn<CheckBox>(Frame2, QStringLiteral("Check1"), left, top,
                                                config_.eligeModo ? 1200 : 2400, config_.eligeModo ? 700 : 450));
        c->SetCaption(config_.nombresSeleccion.at(i));
        c->TabIndex = tab++;
    }
    Check1.Click = [this](int i) { Check1_Click(i); };

    Text1 = New<TextBox>(QStringLiteral("Text1"), 2250, 3000, 3000, 400);
    EstiloRespuesta(Text1);
    Text1->SetFont(DesignFont(QStringLiteral("Arial"), 9.75));
    Text1->SetText(QStringLiteral("0 tipos seleccionados"));
    // The count box takes tab + 2, after OK (tab) and Cancel (tab + 1), so the focus reaches both
    // buttons before it.
    Text1->TabIndex = tab + 2;

    OKButton = New<CommandButton>(QStringLiteral("OKButton"), 1750, 4000, 1215, 375);
    OKButton->SetCaption(QStringLiteral("Aceptar"));
    OKButton->TabIndex = tab;
    OKButton->Click = [this] { OKButton_Click(); };
    CancelButton = New<CommandButton>(QStringLiteral("CancelButton"), 4000, 4000, 1215, 375);
    CancelButton->SetCaption(QStringLiteral("Cancelar"));
    CancelButton->TabIndex = tab + 1;
    CancelButton->Click = [this] { CancelButton_Click(); };
}

void DLGSelProb::Form_Load()
{
    // Replaces the one-empty-line list the dialog starts with by the texts of the configured bank
    // file.
    LineasProblema = LeeBanco(program().DataFolder(), config_.variante.archivo).Textos();
    if (!config_.eligeModo) {
        // Nothing is checked and nothing counted until the first click, so
        // there is nothing to accept yet.
        OKButton->SetEnabled(false);
        return;
    }
    // The first mode button takes the focus when the dialog opens, which
    // selects it and counts.
    Option1[0]->SetValue(true);
    Option1[0]->SetFocus();
}

void DLGSelProb::Option1_Click(int) { CuentaDisponibles(); }
void DLGSelProb::Check1_Click(int) { CuentaDisponibles(); }

int DLGSelProb::Modo() const
{
    // Without a mode choice the count uses ModoAlguno; otherwise the index of the selected option,
    // in the order of the captions, is the mode.
    if (!config_.eligeModo)
        return ModoAlguno;
    for (int i : Option1.Indexes())
        if (Option1[i]->Value())
            return i;
    return ModoNinguno;
}

int DLGSelProb::Mascara() const
{
    // Bit i stands for check box i and is set only when that box's value is 1; boxes 0 and 2
    // checked give 1 | 4 = 5.
    int mascara = 0;
    for (int i : Check1.Indexes())
        if (Check1[i]->Value() == 1)
            mascara |= 1 << i;
    return mascara;
}

void DLGSelProb::CuentaDisponibles()
{
    const int n = problemas::CuentaDisponibles(Modo(), TiposDeMascara(Mascara()), LineasProblema);
    Text1->SetText(QString::number(n) + QStringLiteral(" enunciados disponibles"));
    OKButton->SetEnabled(n >= 1);
}

void DLGSelProb::OKButton_Click()
{
    // A negative mode (no option selected) reaches the player as ModoTodos, and the mask is
    // narrowed to its low eight bits. The player receives the choice before this dialog unloads
    // and is shown only afterwards; the player's own menu handler then draws the new problem.
    const int modo = Modo();
    FormProblemas* f = Reproductor();
    if (f)
        f->CargaDatos(std::int16_t(modo < 0 ? ModoTodos : modo), std::uint8_t(Mascara()));
    Unload();
    if (f)
        f->Show(Modeless);
}

void DLGSelProb::CancelButton_Click()
{
    // The player comes back with the selection it already had.
    Unload();
    if (FormProblemas* f = Reproductor())
        f->Show(Modeless);
}

} // namespace kv::problemas
