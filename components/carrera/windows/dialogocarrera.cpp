/*
 * Builds and runs the race's options dialog from a ConfigDialogo. Design lays out three
 * label-and-list rows, the buttons and two previews. Form_Load fills the lists and selects their
 * first items. Clicks on the character and rival lists go through Previsualiza, which loads the
 * chosen picture from the data folder into Image1 or Image2. OKButton_Click stores the three list
 * indices and hides the dialog. CancelButton_Click keeps the stored indices, passing them through
 * IndiceValido against the configured list sizes.
 */
#include "components/carrera/windows/dialogocarrera.h"

#include "common/program.h"
#include "components/carrera/windows/imagen.h"

namespace kv::carrera {

namespace {
// Side of the square boxes both previews are created with. Fitted previews are later resized by
// CargaEstirada.
constexpr int AnchoVista = 540;
constexpr Medida CajaVista{1000, 540};

// A fitted preview's size.
Medida Encaja(Medida natural)
{
    // This is the size function given to both CargaEstirada and PrecargaEstirada, so the preload
    // decodes at the same size the preview later shows.
    return AjustaEnCaja(natural, CajaVista);
}
} // namespace

DialogoCarrera::DialogoCarrera(Program& program, ConfigDialogo config) : Form(program), config_(std::move(config)) {}

void DialogoCarrera::Design()
{
    SetCaption(QStringLiteral("Opciones"));
    // A fixed dialog frame: no maximise or minimise button.
    SetBorderStyle(BorderFixedDialog);
    SetClientSize(6030, 4020);
    const QFont fuente = DesignFont(QStringLiteral("Arial"), 12);

    // One entry per row, so that one loop builds all three rows. The references bind the member
    // pointers, so the loop assigns the new controls straight to Label1..3 and List1..3.
    const struct {
        QPointer<Label>& etiqueta;
        QPointer<ListBox>& lista;
        const char* nombreEtiqueta;
        const char* nombreLista;
        const QString& texto;
        int top;
    } filas[3] = {
        {Label1, List1, "Label1", "List1", config_.EtiquetaPersonaje, 500},
        {Label2, List2, "Label2", "List2", config_.EtiquetaRival, 1500},
        {Label3, List3, "Label3", "List3", config_.EtiquetaTipo, 2500},
    };
    // Tab order runs label, then list, for each row: 0 to 5. OKButton follows at 6 and
    // CancelButton at 7.
    int tab = 0;
    for (const auto& f : filas) {
        f.etiqueta = New<Label>(QString::fromLatin1(f.nombreEtiqueta), 500, f.top, 4000, 330);
        f.etiqueta->SetFont(fuente);
        f.etiqueta->SetCaption(f.texto);
        f.etiqueta->TabIndex = tab++;
        // One line high: one item shows at a time.
        f.lista = New<ListBox>(QString::fromLatin1(f.nombreLista), 500, f.top + 330, 4000, 330);
        f.lista->SetFont(fuente);
        f.lista->TabIndex = tab++;
    }
    // Only the character and rival lists have click handling, because the kind of race has no
    // preview.
    List1->Click = [this] { List1_Click(); };
    List2->Click = [this] { List2_Click(); };
    List1->Scroll = [this] { List1_Scroll(); };
    List2->Scroll = [this] { List2_Scroll(); };
    List3->Scroll = [this] { List3_Scroll(); };

    OKButton = New<CommandButton>(QStringLiteral("OKButton"), 500, 3500, 1215, 375);
    OKButton->SetCaption(QStringLiteral("Aceptar"));
    OKButton->Default = true;
    OKButton->TabIndex = 6;
    OKButton->Click = [this] { OKButton_Click(); };
    // Without ConCancelar, CancelButton is never created and stays null.
    if (config_.ConCancelar) {
        CancelButton = New<CommandButton>(QStringLiteral("CancelButton"), 3285, 3500, 1215, 375);
        CancelButton->SetCaption(QStringLiteral("Cancelar"));
        CancelButton->TabIndex = 7;
        CancelButton->Click = [this] { CancelButton_Click(); };
    }

    // Both previews stretch their pictures to their boxes (the fitted ones
    // are sized from each picture as it loads).
    Image1 = New<Image>(QStringLiteral("Image1"), 5000, 715, AnchoVista, AnchoVista);
    Image1->SetStretch(!config_.VistasEncajadas);
    Image2 = New<Image>(QStringLiteral("Image2"), 5000, 1725, AnchoVista, AnchoVista);
    Image2->SetStretch(!config_.VistasEncajadas);
}

void DialogoCarrera::Form_Load()
{
    for (const Participante& p : config_.Personajes)
        List1->AddItem(p.Texto);
    for (const Participante& p : config_.Rivales)
        List2->AddItem(p.Texto);
    for (const QString& t : config_.Tipos)
        List3->AddItem(t);
    // Selecting raises each list's click handling: both previews show at once.
    List1->SetListIndex(0);
    List2->SetListIndex(0);
    List3->SetListIndex(0);
}

void DialogoCarrera::List1_Click()
{
    Previsualiza(Image1, config_.Personajes, List1->ListIndex());
}

void DialogoCarrera::List2_Click()
{
    if (List2->ListIndex() >= 0)
        Previsualiza(Image2, config_.Rivales, List2->ListIndex());
}

void DialogoCarrera::Previsualiza(Image* vista, const std::vector<Participante>& tabla, int indice)
{
    // A missing image or an out-of-range index, including -1 for no selection, leaves the preview
    // as it was.
    if (!vista || indice < 0 || indice >= int(tabla.size()))
        return;
    const QString ruta = program().DataPath(tabla[std::size_t(indice)].Archivo);
    if (config_.VistasEncajadas) {
        // Hidden while CargaEstirada clears, resizes and refills it, so those intermediate states
        // are not drawn.
        vista->SetVisible(false);
        CargaEstirada(*vista, ruta, Encaja);
        vista->SetVisible(true);
        return;
    }
    // Each preview stretches the whole picture to its 540 x 540 box. A
    // picture that cannot be read leaves the preview blank.
    vista->LoadPicture(ruta);
}

// Static, so it runs without a dialog. It follows Previsualiza's two paths for the first item of
// each table, which is the item Form_Load selects.
void DialogoCarrera::PrecargaVistas(const Program& program, const ConfigDialogo& config)
{
    for (const std::vector<Participante>* tabla : {&config.Personajes, &config.Rivales}) {
        // An empty table has no first item, so it gets no preview.
        if (tabla->empty())
            continue;
        const QString ruta = program.DataPath(tabla->front().Archivo);
        if (config.VistasEncajadas)
            PrecargaEstirada(ruta, Encaja);
        else
            // Image::LoadPicture finds a file's picture in Qt's pixmap cache.
            QPixmap().load(ruta);
    }
}

// In a one-line list the top item is the only one visible, so scrolling selects it. A negative
// TopIndex selects nothing, and an item that is already selected is not selected again.
void DialogoCarrera::Desplazada(ListBox* lista)
{
    if (lista && lista->TopIndex() >= 0 && lista->TopIndex() != lista->ListIndex())
        lista->SetListIndex(lista->TopIndex());
}

void DialogoCarrera::List1_Scroll()
{
    if (config_.SeleccionaAlDesplazar)
        Desplazada(List1);
}

void DialogoCarrera::List2_Scroll()
{
    if (config_.SeleccionaAlDesplazar)
        Desplazada(List2);
}

void DialogoCarrera::List3_Scroll()
{
    if (config_.SeleccionaAlDesplazar)
        Desplazada(List3);
}

void DialogoCarrera::OKButton_Click()
{
    // Each choice passes through IndiceValido against its list's item count before being narrowed
    // to the 16-bit fields read by Personaje, Rival and Tipo.
    Personaje_ = std::int16_t(IndiceValido(List1->ListIndex(), List1->ListCount()));
    Rival_ = std::int16_t(IndiceValido(List2->ListIndex(), List2->ListCount()));
    Tipo_ = std::int16_t(IndiceValido(List3->ListIndex(), List3->ListCount()));
    // Hidden rather than unloaded, so the lists keep their items and selections for the next
    // opening.
    Hide();
}

void DialogoCarrera::CancelButton_Click()
{
    // The lists are not read here, so the values of the last Aceptar, or the initial zeros, stay
    // in place.
    Personaje_ = std::int16_t(IndiceValido(Personaje_, int(config_.Personajes.size())));
    Rival_ = std::int16_t(IndiceValido(Rival_, int(config_.Rivales.size())));
    Tipo_ = std::int16_t(IndiceValido(Tipo_, int(config_.Tipos.size())));
    Hide();
}

} // namespace kv::carrera
