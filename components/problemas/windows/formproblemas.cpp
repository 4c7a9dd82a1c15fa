/*
 * Runs a word-problem exercise. Form_Load seeds the random generator, optionally resets the
 * counter, and passes the type selection and the bank's lines to Sorteo before drawing a first
 * problem. GeneraProblema shows the drawn statement and unit and keeps the integer result, which
 * Command1 compares with the typed answer before updating Contador and the status line. The menu
 * hands control to the program's editor and selection dialogs; if the player is still loaded when
 * they return, it rereads the bank or draws again. problemaMostrado_ blocks judging and revealing
 * until some draw has succeeded.
 */
#include "components/problemas/windows/formproblemas.h"

#include "common/core/numbers.h"
#include "common/program.h"
#include "common/services.h"
#include "components/problemas/core/archivobanco.h"
#include "components/problemas/windows/dlgproblemas.h"
#include "components/problemas/windows/dlgselprob.h"

namespace kv::problemas {

namespace {
// Shown alone when the bank has no lines, and as the head of the message that lists discarded
// lines.
const QString SinProblemas = QStringLiteral("No hay problemas disponibles para mostrar");
} // namespace

FormProblemas::FormProblemas(Program& program, ConfigVentanasProblemas config)
    : Form(program), config_(std::move(config))
{
}

void FormProblemas::Design()
{
    SetCaption(QStringLiteral("Problemas"));
    SetClientSize(11880, 8295);
    SetFont(DesignFont(QStringLiteral("Arial"), 14.25));

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcGes = NewItem(MnuOpc, QStringLiteral("MnuOpcGes"), QStringLiteral("&Gestión de problemas..."),
                        QStringLiteral("Ctrl+G"));
    MnuOpcGes->Click = [this] { MnuOpcGes_Click(); };
    // The selection item exists only for variants with types; otherwise MnuOpcSel stays null.
    if (config_.variante.ConTipos()) {
        MnuOpcSel = NewItem(MnuOpc, QStringLiteral("MnuOpcSel"), QStringLiteral("&Seleccionar problemas..."),
                            QStringLiteral("Ctrl+S"));
        MnuOpcSel->Click = [this] { MnuOpcSel_Click(); };
    }
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir Alt + F4"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    LBInstruc = New<Label>(QStringLiteral("LBInstruc"), 0, 0, 12000, 500);
    LBInstruc->SetCaption(QStringLiteral("Resuelva el problema, introduzca el resultado y pulse Hecho"));
    LBInstruc->SetAlignment(AlignCenter);

    TBEnunciado = New<TextBox>(QStringLiteral("TBEnunciado"), 0, 500, 12000, 3000, true);
    TBEnunciado->SetScrollBars(2);
    TBEnunciado->SetLocked(true);
    TBEnunciado->SetBackColor(colors::Highlight);
    TBEnunciado->SetForeColor(colors::HighlightText);
    TBEnunciado->TabIndex = 0;

    LBRespuesta = New<Label>(QStringLiteral("LBRespuesta"), 4000, 3600, 4000, 400);
    LBRespuesta->SetCaption(QStringLiteral("Respuesta"));
    LBRespuesta->SetAlignment(AlignCenter);

    // The unit label lies under the right half of the answer's area, so the
    // unit shows beside the box.
    LBUnidad = New<Label>(QStringLiteral("LBUnidad"), 4000, 4000, 4000, 450);
    LBUnidad->SetAlignment(AlignRight);
    TBRespuesta = New<TextBox>(QStringLiteral("TBRespuesta"), 4000, 4000, 2000, 450);
    TBRespuesta->SetAlignment(AlignCenter);
    TBRespuesta->TabIndex = 1;
    TBRespuesta->KeyPress = [this](int& k) { TBRespuesta_KeyPress(k); };
    // Raised above LBUnidad, which it overlaps from 4000 to 6000, so the label does not cover the
    // box.
    TBRespuesta->ZOrder(0);

    const QFont botones = DesignFont(QStringLiteral("Arial"), 9.75);
    Command1 = CreaBotonHecho(*this, {5250, 4600, 1500, 495, 2}, botones);
    Command1->Click = [this] { Command1_Click(); };

    TBCorrecto = New<TextBox>(QStringLiteral("TBCorrecto"), 5000, 5100, 2000, 495);
    EstiloRespuesta(TBCorrecto);
    TBCorrecto->SetFont(botones);
    TBCorrecto->TabIndex = 3;

    // Index 0 (centre) draws a new problem, 1 (left) clears the answer and 2 (right) writes the
    // solution, as Command2_Click handles them.
    CreaBotonesEjercicio(*this, Command2,
                         {{1, {3000, 5600, 1500, 495, 5}}, {0, {5250, 5600, 1500, 495, 4}}, {2, {7500, 5600, 1500, 495, 6}}},
                         botones);
    Command2.Click = [this](int i) { Command2_Click(i); };

    LBEstado = New<Label>(QStringLiteral("LBEstado"), 0, 7700, 12000, 495);
    LBEstado->SetCaption(QStringLiteral("Ejercicios:   Errores:   "));
    LBEstado->SetAlignment(AlignCenter);

    SetWindowState(Maximized);
}

bool FormProblemas::LeeBancoEnSorteo()
{
    const Banco banco = LeeBanco(program().DataFolder(), config_.variante.archivo);
    // An unreadable file is reported, but its texts still go to the draw; the return value depends
    // only on whether the file exists.
    if (banco.estado == EstadoBanco::Ilegible)
        MsgBox(banco.motivo, mb::OKOnly | mb::Exclamation);
    Sorteo.CargaBanco(banco.Textos());
    return banco.Existe();
}

void FormProblemas::Form_Load()
{
    Randomize(ClockSeed(Time()));
    problemaMostrado_ = false;
    if (config_.reiniciaAlCargar) {
        Contador.PonACero();
        Contador.NuevoEjercicio();
        TipoSeleccionado = {};
    }
    // The mode always returns to ModoTodos here, while the types kept from before survive unless
    // the reset above cleared them.
    CargaDatos(ModoTodos, std::uint8_t(MascaraDeTipos(TipoSeleccionado)));
    ColoreaBotones(Command1, Command2);
    // Without a bank file, and unless the configuration draws anyway, no problem is shown and
    // problemaMostrado_ stays false.
    if (!LeeBancoEnSorteo() && !config_.sorteaSinArchivo)
        return;
    GeneraProblema();
}

void FormProblemas::GeneraProblema()
{
    const ResultadoSorteo r = Sorteo.GeneraProblema();
    // On either failure the screen, ResultadoProblema and problemaMostrado_ keep the previous
    // problem, so a problem shown earlier can still be judged.
    switch (r.estado) {
    case ResultadoSorteo::Estado::BancoVacio:
        MsgBox(SinProblemas);
        return;
    case ResultadoSorteo::Estado::NingunoDisponible:
        // Lines whose templates fail are left out of the draw; the teacher
        // learns how many and why (for the first few) when nothing else is
        // left.
        MsgBox(r.numeroDescartes == 0 ? SinProblemas
                                      : SinProblemas + QStringLiteral("\r\n\r\n") + TextoDescartes(r));
        return;
    case ResultadoSorteo::Estado::Problema:
        break;
    }
    problemaMostrado_ = true;
    TBEnunciado->SetText(r.problema.enunciado);
    ResultadoProblema = r.problema.resultado;
    LBUnidad->SetCaption(r.problema.unidad);
    TBCorrecto->SetText(QString());
}

void FormProblemas::Command1_Click()
{
    // With no problem on screen (a missing or empty bank, or no line that
    // can be drawn) there is nothing to judge and nothing is counted.
    if (!problemaMostrado_)
        return;
    const double x = Val(TBRespuesta->Text());
    // The integer result is compared as a double, so only an exact value counts. A wrong answer
    // keeps the focus in the box; a right one moves it to the new-problem button.
    if (x != double(ResultadoProblema)) {
        TBCorrecto->SetText(QStringLiteral("Respuesta incorrecta"));
        if (config_.borraRespuestaErronea)
            TBRespuesta->SetText(QString());
        TBRespuesta->SetFocus();
        Contador.Fallo();
    } else {
        TBCorrecto->SetText(QStringLiteral("Respuesta correcta"));
        Command2[0]->SetFocus();
        Contador.Acierto();
    }
    LBEstado->SetCaption(ContadorBlanco(Contador));
}

void FormProblemas::Command2_Click(int Index)
{
    switch (Index) {
    case 0:
        // The exercise is counted as new before the draw, even when the draw then fails and the
        // old problem stays.
        Contador.NuevoEjercicio();
        GeneraProblema();
        TBRespuesta->SetText(QString());
        TBRespuesta->SetFocus();
        break;
    case 1:
        TBRespuesta->SetText(QString());
        break;
    case 2:
        if (!problemaMostrado_)
            break;
        TBRespuesta->SetText(QString::number(ResultadoProblema));
        if (config_.seleccionaSolucion) {
            TBRespuesta->SetSelStart(0);
            TBRespuesta->SetSelLength(int(TBRespuesta->Text().size()));
        }
        Contador.TerminaEjercicio();
        break;
    default:
        break;
    }
}

void FormProblemas::TBRespuesta_KeyPress(int& KeyAscii)
{
    EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

void FormProblemas::MnuOpcGes_Click()
{
    DLGProblemas* editor = Editor();
    if (!editor)
        return;
    if (config_.ocultaDuranteEdicion)
        Hide();
    editor->Show(config_.editorModal ? Modal : Modeless);
    // If the player was unloaded while the editor was shown, nothing more is done; otherwise the
    // bank is read again.
    if (!IsLoaded())
        return;
    // With a modeless editor the player reads the bank as the editor found
    // it; saved changes reach it at its next reading.
    LeeBancoEnSorteo();
}

void FormProblemas::MnuOpcSel_Click()
{
    // The dialog's "Aceptar" has already passed its mode and mask through CargaDatos. After either
    // button, and also when the program has no such dialog, a new problem is drawn with the
    // selection then in force.
    if (DLGSelProb* sel = Seleccion())
        sel->Show(Modal);
    if (!IsLoaded())
        return;
    Contador.NuevoEjercicio();
    GeneraProblema();
    TBRespuesta->SetText(QString());
    TBRespuesta->SetFocus();
}

void FormProblemas::MnuOpcSal_Click()
{
    // Any editor the program holds is unloaded before the player.
    if (DLGProblemas* editor = Editor())
        editor->Unload();
    Unload();
}

void FormProblemas::CargaDatos(std::int16_t modo, std::uint8_t mascara)
{
    // The player keeps the mode and types for CumpleSeleccion, and the draw gets the same pair for
    // its later draws.
    ModoSeleccion = modo;
    TipoSeleccionado = TiposDeMascara(mascara);
    Sorteo.CargaDatos(modo, mascara);
}

bool FormProblemas::CumpleSeleccion(const QString& linea) const
{
    return problemas::CumpleSeleccion(ModoSeleccion, TipoSeleccionado, linea);
}

QString FormProblemas::ExtraeTipos(const QString& linea) const { return problemas::ExtraeTipos(linea); }

} // namespace kv::problemas
