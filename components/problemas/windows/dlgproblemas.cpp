/*
 * Editor dialog for a bank of word problems. Form_Load reads the bank file into LineasProblema and
 * mirrors it in List1, followed by a "(Nuevo)" item. Clicking an item fills the three boxes and
 * the type boxes, and Guarda builds a line from the boxes to replace the selected line or append a
 * new one. LineasProblema and List1 are kept aligned index by index, with "(Nuevo)" after the last
 * line, so any index at or past NumLineas() means a new problem. Aceptar writes the whole list
 * back with its backup and shows the player again; an unreadable bank blocks that write.
 */
#include "components/problemas/windows/dlgproblemas.h"

#include "common/core/keycodes.h"
#include "common/core/text.h"
#include "common/program.h"
#include "common/services.h"
#include "components/problemas/core/lineaproblema.h"
#include "components/problemas/windows/formproblemas.h"

namespace kv::problemas {

namespace {
// Last item of the list. It stands for a problem not yet stored, and its index equals NumLineas().
const QString Nuevo = QStringLiteral("(Nuevo)");
const QString TituloDato = QStringLiteral("Insertar dato variable");
const QString TituloCalculo = QStringLiteral("Reinsertar dato variable");
// An ampersand followed by a blank, which the prompts forbid since &1 to &9 name the data. Any box
// holding it blocks saving.
const QString EspacioTrasAmpersand = QStringLiteral("& ");
// The width of the four insert buttons.
constexpr int AnchoInsertar = 1500;

// A line as the list shows it: whole, or only its start when it is too long
// to be a problem (a list item is one line, laid out whole).
QString TextoEnLista(const QString& linea)
{
    // A line that is not too long is listed whole; otherwise only its first 60 characters are
    // shown, followed by a note.
    if (!LineaDemasiadoLarga(linea))
        return linea;
    return linea.first(60) + QStringLiteral("… (la línea es demasiado larga)");
}
} // namespace

// config_ is kept for the dialog's whole life. Design reads the layout and type captions from it,
// and the handlers read the file names, type count and caret rule.
DLGProblemas::DLGProblemas(Program& program, ConfigVentanasProblemas config)
    : Form(program), config_(std::move(config))
{
}

void DLGProblemas::Design()
{
    SetCaption(QStringLiteral("Gestión de problemas"));
    // A fixed dialog frame, without maximise and minimise buttons.
    SetBorderStyle(BorderFixedDialog);
    // Without type marks the row of type boxes is left out. The action buttons then move up from
    // 5500 to 4500, and the client height drops from 6630 to 5625.
    const bool conTipos = config_.variante.ConTipos();
    const int accionTop = conTipos ? 5500 : 4500;
    SetClientSize(8910, conTipos ? 6630 : 5625);

    // Both helpers create the control through New, set its caption and tab index, and return it so
    // the caller can store the pointer.
    auto etiqueta = [this](const QString& name, int left, int top, const QString& caption, int tab) {
        auto* l = New<Label>(name, left, top, 3000, 400);
        l->SetCaption(caption);
        l->TabIndex = tab;
        return l;
    };
    auto boton = [this](const QString& name, int left, int top, int width, int height, const QString& caption,
                        int tab) {
        auto* b = New<CommandButton>(name, left, top, width, height);
        b->SetCaption(caption);
        b->TabIndex = tab;
        return b;
    };

    Label1 = etiqueta(QStringLiteral("Label1"), 50, 50, QStringLiteral("&Enunciado"), 0);
    Text1 = New<TextBox>(QStringLiteral("Text1"), 50, 450, 3000, 1200, true);
    Text1->TabIndex = 1;
    // The four insert buttons are 1500 wide (900 as designed): their
    // captions show on two lines in their own face.
    const QString insertar = QStringLiteral("Insertar dato &variable");
    const QString reinsertar = QStringLiteral("&Reinsertar dato variable");
    Command1 = boton(QStringLiteral("Command1"), 3200, 450, AnchoInsertar, 550, insertar, 2);
    Command2 = boton(QStringLiteral("Command2"), 3200, 1100, AnchoInsertar, 550, reinsertar, 3);
    Label2 = etiqueta(QStringLiteral("Label2"), 50, 1750, QStringLiteral("&Resultado"), 4);
    Text2 = New<TextBox>(QStringLiteral("Text2"), 50, 2150, 3000, 1200);
    Text2->TabIndex = 5;
    Command3 = boton(QStringLiteral("Command3"), 3200, 2150, AnchoInsertar, 550, insertar, 6);
    Command4 = boton(QStringLiteral("Command4"), 3200, 2800, AnchoInsertar, 550, reinsertar, 7);
    Label3 = etiqueta(QStringLiteral("Label3"), 50, 3450, QStringLiteral("&Unidad"), 8);
    Text3 = New<TextBox>(QStringLiteral("Text3"), 50, 3850, 3000, 500);
    Text3->TabIndex = 9;
    // Tab index 14 puts Probar after the type boxes, which take 10 upward, and before the action
    // buttons at 15 to 17.
    CBProbar = boton(QStringLiteral("CBProbar"), 3200, 3850, 900, 495, QStringLiteral("&Probar "), 14);

    // All three boxes share one key filter. It swallows '|', CR and LF with a beep by setting the
    // key to 0, since '|' parts the fields of a stored line.
    for (TextBox* t : {Text1.data(), Text2.data(), Text3.data()}) {
        t->KeyPress = [this](int& k) { Campo_KeyPress(k); };
        // "|" parts the fields of a line of the bank: a pasted one is left
        // out (a pasted line break comes in as a blank).
        t->PasteFilter = [](int& k) {
            if (k == '|')
                k = 0;
        };
    }
    // Only the statement and result boxes have validation; the unit box is checked only by
    // CompruebaCampo when saving.
    Text1->Validate = [this](bool& c) { Text1_Validate(c); };
    Text2->Validate = [this](bool& c) { Text2_Validate(c); };

    if (conTipos) {
        const QFont negrita = DesignFont(QStringLiteral("Arial"), 8.25, true);
        // The loop stops at the smaller of the variant's mark count and the number of captions.
        // Boxes are anchoTipo wide and 100 twips apart: with 1300 (kalvori7) their left edges fall
        // at 50, 1450 and 2850; with 900 at 50, 1050, 2050 and 3050.
        for (int i = 0; i < config_.variante.numeroTipos && i < config_.nombresTipos.size(); ++i) {
            auto* c = CHOpera.Add(i, New<CheckBox>(QStringLiteral("CHOpera"), 50 + (config_.anchoTipo + 100) * i, 4500,
                                                   config_.anchoTipo, 495));
            c->SetCaption(config_.nombresTipos.at(i));
            c->SetFont(negrita);
            c->TabIndex = 10 + i;
        }
    }

    const QStringList acciones = {QStringLiteral("&Guardar"), QStringLiteral("&Limpiar"), QStringLiteral("&Borrar")};
    for (int i = 0; i < 3; ++i)
        CBAccion.Add(i, boton(QStringLiteral("CBAccion"), 50 + 1425 * i, accionTop, 1200, 500, acciones.at(i), 15 + i));
    CBAccion.Click = [this](int i) { CBAccion_Click(i); };

    Label4 = New<Label>(QStringLiteral("Label4"), 5000, 50, 3000, 400);
    Label4->SetCaption(QStringLiteral("Problemas &disponibles"));
    Label4->TabIndex = 18;
    List1 = New<ListBox>(QStringLiteral("List1"), 5000, 450, 3000, 3765);
    // The list starts with only "(Nuevo)". An unreadable or missing bank therefore still offers a
    // new problem.
    List1->AddItem(Nuevo);
    List1->TabIndex = 21;
    List1->Click = [this] { List1_Click(); };
    OKButton = boton(QStringLiteral("OKButton"), 5000, 4500, 1200, 375, QStringLiteral("Aceptar"), 19);
    // Cancelar carries an access key only when the variant has type marks.
    CancelButton = boton(QStringLiteral("CancelButton"), 6800, 4500, 1200, 375,
                         conTipos ? QStringLiteral("&Cancelar") : QStringLiteral("Cancelar"), 20);
    // The list's label goes just before it: its key reaches the list, not
    // "Aceptar", which would save the bank and close the editor.
    PlaceLabelBefore(Label4, List1);

    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
    Command3->Click = [this] { Command3_Click(); };
    Command4->Click = [this] { Command4_Click(); };
    CBProbar->Click = [this] { CBProbar_Click(); };
    OKButton->Click = [this] { OKButton_Click(); };
    CancelButton->Click = [this] { CancelButton_Click(); };
}

void DLGProblemas::Form_Load()
{
    Randomize(ClockSeed(Time()));
    // Cleared first, so an unreadable or missing file leaves no lines from an earlier opening.
    LineasProblema.clear();
    const Banco banco = LeeBanco(program().DataFolder(), config_.variante.archivo);
    bancoIlegible_ = banco.estado == EstadoBanco::Ilegible;
    // An unreadable file leaves the list as designed and sets bancoIlegible_. OKButton_Click
    // checks that flag and refuses to write over the file.
    if (bancoIlegible_) {
        MsgBox(banco.motivo + QStringLiteral(" No se guardarán cambios en este archivo."),
               mb::OKOnly | mb::Exclamation);
        return;
    }
    // A missing file is not an error: the editor opens with only "(Nuevo)".
    if (!banco.Existe())
        return;
    LineasProblema = banco.lineas;
    // The list is rebuilt so that item i is line i. "(Nuevo)" is then appended and selected, so
    // the editor opens on a new problem.
    List1->Clear();
    for (const LineaBanco& l : LineasProblema)
        List1->AddItem(TextoEnLista(l.Texto()));
    List1->AddItem(Nuevo);
    List1->SetListIndex(List1->ListCount() - 1);
}

void DLGProblemas::List1_Click()
{
    // ListIndex is -1 when nothing is selected, as after Borra; the boxes are then left as they
    // are.
    const int i = List1->ListIndex();
    if (i < 0)
        return;
    // An index past the last line is "(Nuevo)": Borrar is disabled and the boxes are emptied. In
    // this branch and the long-line branch the type boxes keep their previous checks.
    const bool nuevo = i >= NumLineas();
    CBAccion[2]->SetEnabled(!nuevo);
    if (nuevo) {
        Text1->SetText(QString());
        Text2->SetText(QString());
        Text3->SetText(QString());
        return;
    }
    const QString& linea = LineasProblema.at(i).Texto();
    if (LineaDemasiadoLarga(linea)) {
        // Only its start is shown, in the list: the boxes stay empty, and the
        // line is kept as it is unless it is replaced or deleted.
        Text1->SetText(QString());
        Text2->SetText(QString());
        Text3->SetText(QString());
        return;
    }
    // Each type box is checked from the matching mark of the line. A box whose index lies beyond
    // the parsed marks is cleared.
    const CamposProblema c = SeparaCampos(linea, config_.variante.ConTipos());
    Text1->SetText(c.enunciado);
    Text2->SetText(c.resultado);
    Text3->SetText(c.unidad);
    for (int t : CHOpera.Indexes())
        CHOpera[t]->SetValue(t < int(c.tipos.size()) && c.tipos[t] ? 1 : 0);
}

void DLGProblemas::Text1_Validate(bool& Cancel)
{
    // Setting Cancel keeps the focus in the box. The type boxes are marked again from the text
    // even when the text is refused.
    if (Text1->Text().contains(EspacioTrasAmpersand)) {
        Cancel = true;
        MsgBox(QStringLiteral("Hay una expresión incorrecta en el enunciado. No debe dejar espacios entre el "
                              "signo & y el número que lo sigue."));
    }
    MarcaTiposEnunciado(Text1->Text());
}

void DLGProblemas::Text2_Validate(bool& Cancel)
{
    if (Text2->Text().contains(EspacioTrasAmpersand)) {
        Cancel = true;
        MsgBox(QStringLiteral("Hay una expresión incorrecta en el resultado. No debe dejar espacios entre el "
                              "signo & y el número que lo sigue. "));
    }
    MarcaTiposResultado(Text2->Text());
}

// Guesses types from the statement: '(' checks Div, '+' Sum and '-' Rest, and each box is set or
// cleared. It acts only with four or more boxes, so kalvori7's three boxes and kalvori2's none
// keep what the user set.
void DLGProblemas::MarcaTiposEnunciado(const QString& texto)
{
    if (CHOpera.Count() < 4)
        return;
    CHOpera[1]->SetValue(texto.contains(u'(') ? 1 : 0);
    CHOpera[2]->SetValue(texto.contains(u'+') ? 1 : 0);
    CHOpera[3]->SetValue(texto.contains(u'-') ? 1 : 0);
}

// The result box marks only multiplication, from a '*'.
void DLGProblemas::MarcaTiposResultado(const QString& texto)
{
    if (CHOpera.Count() < 4)
        return;
    CHOpera[0]->SetValue(texto.contains(u'*') ? 1 : 0);
}

void DLGProblemas::Campo_KeyPress(int& KeyAscii)
{
    if (KeyAscii == '|' || KeyAscii == ascii::Return || KeyAscii == ascii::LineFeed) {
        KeyAscii = 0;
        Beep();
    }
}

void DLGProblemas::Inserta(TextBox* box, const QString& plantilla, bool caretTras)
{
    const QString t = box->Text();
    // SelStart is clamped to the text, so a caret past the end inserts at the end. Example: with
    // text "abc", caret 5 and "[1_9]", the result is "abc[1_9]"; with caretTras the caret ends at
    // 3+5 = 8, otherwise at 0.
    const int p = qBound(0, box->SelStart(), int(t.size()));
    box->SetText(t.left(p) + plantilla + t.mid(p));
    box->SetSelStart(caretTras ? p + int(plantilla.size()) : 0);
    box->SetFocus();
}

void DLGProblemas::InsertaDato(TextBox* box, bool caretTras)
{
    // Both bounds are trimmed, and cancelling or leaving either prompt blank inserts nothing. The
    // bounds go in as typed, with no check that they are numbers; minimum 1 and maximum 9 give
    // "[1_9]".
    const QString minimo = Trim(InputBox(QStringLiteral("valor mínimo posible: "), TituloDato)).toString();
    if (minimo.isEmpty())
        return;
    const QString maximo = Trim(InputBox(QStringLiteral("valor máximo posible: "), TituloDato)).toString();
    if (maximo.isEmpty())
        return;
    Inserta(box, QStringLiteral("[") + minimo + QStringLiteral("_") + maximo + QStringLiteral("]"), caretTras);
}

void DLGProblemas::InsertaCalculo(TextBox* box, const QString& prompt)
{
    // The expression is not trimmed. Only an empty answer or "& " is refused before it is wrapped
    // in braces. The caret then follows config_.caretTrasCalculo.
    const QString expresion = InputBox(prompt, TituloCalculo);
    if (expresion.isEmpty())
        return;
    if (expresion.contains(EspacioTrasAmpersand)) {
        MsgBox(QStringLiteral("Error en la expresión, no debe dejar espacios en blanco tras el signo &"),
               mb::OKOnly | mb::Critical, QStringLiteral("Error"));
        return;
    }
    Inserta(box, QStringLiteral("{") + expresion + QStringLiteral("}"), config_.caretTrasCalculo);
}

// A datum inserted in the statement leaves the caret after it. One inserted in the result sends
// the caret to the start of the box.
void DLGProblemas::Command1_Click() { InsertaDato(Text1, true); }
void DLGProblemas::Command3_Click() { InsertaDato(Text2, false); }

void DLGProblemas::Command2_Click()
{
    InsertaCalculo(Text1, QStringLiteral("Escriba la expresión a insertar. Utilice &1 para insertar el primer dato, "
                                         "&2 para el segundo  y así sucesivamente hasta &9. No deje espacios tras "
                                         "el signo &."));
}

void DLGProblemas::Command4_Click()
{
    InsertaCalculo(Text2, QStringLiteral("Escriba la expresión a insertar. Utilice &1 para insertar el primer dato, "
                                         "&2 para el segundo  y así sucesivamente hasta &9:"));
}

void DLGProblemas::CBProbar_Click()
{
    // Expands the three boxes with the dialog's own source azar_ and the variant's rules for
    // parentheses and number width. It shows either the expanded text or the reason the expansion
    // fails.
    const ResultadoExpansion r = ExpandePrueba(Text1->Text(), Text2->Text(), Text3->Text(), DatoVariable, azar_,
                                               config_.variante.expresionesDirectas, config_.variante.anchoCalculos);
    if (r.Valido())
        MsgBox(r.texto);
    else
        MsgBox(QStringLiteral("No se puede desarrollar el problema: ") + r.motivo, mb::OKOnly | mb::Exclamation);
}

void DLGProblemas::CBAccion_Click(int Index)
{
    switch (Index) {
    case 0:
        Guarda();
        break;
    // Limpiar empties the three boxes but keeps the selection and the type boxes.
    case 1:
        Text1->SetText(QString());
        Text2->SetText(QString());
        Text3->SetText(QString());
        break;
    case 2:
        Borra();
        break;
    default:
        break;
    }
}

void DLGProblemas::Guarda()
{
    // A button pressed by code leaves the focus in the box, so the box's
    // rules have not run yet; a box holding "& " is refused
    // whichever way the button was pressed.
    bool cancel = false;
    // The active box is validated first. After that, any box still holding "& " is validated, so
    // its message shows even when the focus is elsewhere; the first refusal stops the save.
    if (ActiveControl() == Text1.data())
        Text1_Validate(cancel);
    else if (ActiveControl() == Text2.data())
        Text2_Validate(cancel);
    if (!cancel && Text1->Text().contains(EspacioTrasAmpersand))
        Text1_Validate(cancel);
    if (!cancel && Text2->Text().contains(EspacioTrasAmpersand))
        Text2_Validate(cancel);
    if (cancel)
        return;

    // Marks are collected only for indexes that fit TiposProblema. With no checked box, alguno
    // stays false, which blocks saving only when the variant has types.
    TiposProblema tipos{};
    bool alguno = false;
    for (int t : CHOpera.Indexes()) {
        if (t < int(tipos.size()) && CHOpera[t]->Value() == 1) {
            tipos[t] = true;
            alguno = true;
        }
    }
    if (config_.variante.ConTipos() && !alguno) {
        MsgBox(config_.mensajeSinTipos);
        return;
    }
    const QString campos[] = {QStringLiteral("Enunciado"), QStringLiteral("Resultado"), QStringLiteral("Unidad")};
    const QString textos[] = {Text1->Text(), Text2->Text(), Text3->Text()};
    // Fields are checked in order: statement, result, unit. The first non-empty reason is shown
    // and stops the save.
    for (int c = 0; c < 3; ++c) {
        if (const QString motivo = CompruebaCampo(campos[c], textos[c]); !motivo.isEmpty()) {
            MsgBox(motivo, mb::OKOnly | mb::Exclamation);
            return;
        }
    }
    // Variants without types build a line with no Tipos field.
    const QString linea = config_.variante.ConTipos() ? ComponeLinea(textos[0], textos[1], textos[2], tipos)
                                                      : ComponeLinea(textos[0], textos[1], textos[2]);
    // A composed line that is too long is refused. This dialog therefore never stores a line that
    // it could only list in part.
    if (LineaDemasiadoLarga(linea)) {
        MsgBox(QStringLiteral("No se puede guardar el problema: ") + MotivoLineaLarga(), mb::OKOnly | mb::Exclamation);
        return;
    }

    int i = List1->ListIndex();
    if (i < 0) {
        // Nothing selected (after a deletion, or a bank without problems):
        // the line is stored as a new problem, never over another line.
        i = NumLineas();
        if (NumLineas() == 0)
            List1->SetListIndex(0);
    }
    // Appending a line: the new text takes over the "(Nuevo)" item at the same index, or is added
    // when the list has no item there. A fresh "(Nuevo)" is then added after it.
    if (i >= NumLineas()) {
        LineasProblema.append(LineaBanco(linea));
        i = NumLineas() - 1;
        if (List1->ListCount() <= i)
            List1->AddItem(linea);
        else
            List1->SetList(i, linea);
        List1->AddItem(Nuevo);
    } else {
        LineasProblema[i].FijaTexto(linea);
        List1->SetList(i, linea);
    }
    // Either way the selection moves to "(Nuevo)", ready for the next problem, and the focus
    // returns to the statement box.
    List1->SetListIndex(List1->ListCount() - 1);
    Text1->SetFocus();
}

void DLGProblemas::Borra()
{
    const int i = List1->ListIndex();
    if (i < 0 || i >= NumLineas())
        return;
    // The line and its list item are removed at the same index, so the two stay aligned. "(Nuevo)"
    // cannot be removed, because its index is NumLineas().
    LineasProblema.removeAt(i);
    List1->RemoveItem(i);
    // Nothing is selected afterwards; the boxes keep the deleted line.
    List1->SetListIndex(-1);
}

void DLGProblemas::OKButton_Click()
{
    // The dialog stays open with its changes; Cancelar is the only way out that shows the player
    // again.
    if (bancoIlegible_) {
        MsgBox(QStringLiteral("El archivo de problemas no se pudo leer al abrir esta ventana; no se guarda "
                              "nada para no perder su contenido."),
               mb::OKOnly | mb::Exclamation);
        return;
    }
    // The whole list goes to GuardaBanco with the variant's file and backup names. Lines too long
    // to edit are written back as they were read.
    const ResultadoGuardado r =
        GuardaBanco(program().DataFolder(), config_.variante.archivo, config_.variante.copia, LineasProblema);
    if (!r.ok) {
        // The editor stays open with every change so that nothing is lost.
        MsgBox(r.motivo, mb::OKOnly | mb::Exclamation);
        return;
    }
    // Aceptar and Cancelar both unload the editor first, then show the player.
    Unload();
    MuestraReproductor();
}

void DLGProblemas::CancelButton_Click()
{
    Unload();
    MuestraReproductor();
}

void DLGProblemas::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Only a close from the window's control menu is redirected: the unload is cancelled and
    // CancelButton_Click unloads and shows the player. Any other unload goes ahead unchanged.
    if (UnloadMode != FormControlMenu)
        return;
    Cancel = 1;
    CancelButton_Click();
}

void DLGProblemas::MuestraReproductor()
{
    // The player is shown modeless only when Reproductor() returns one.
    if (FormProblemas* f = Reproductor())
        f->Show(Modeless);
}

} // namespace kv::problemas
