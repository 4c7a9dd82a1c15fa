/*
 * Builds the main menu window from its TablaMenu and handles its clicks. Design creates one
 * Command1 button per row, Coloca then places and colours them, and Command1_Click either opens
 * the row's first declared class or ends the program, as `salida` says. Ventanas and Descarga
 * match design names against the table's declared classes. The table is held by reference, so it
 * must outlive the menu.
 */
#include "common/mainmenu.h"

#include "common/program.h"

#include <cmath>

namespace kv {

// Rows made with Pendiente or BotonSalir have no classes and add nothing.
std::vector<VentanaDeclarada> TablaMenu::Ventanas() const
{
    std::vector<VentanaDeclarada> out;
    for (const BotonMenu& b : botones)
        out.insert(out.end(), b.abre.clases.begin(), b.abre.clases.end());
    return out;
}

void TablaMenu::Descarga(Program& program, const std::vector<QString>& nombres) const
{
    const std::vector<VentanaDeclarada> ventanas = Ventanas();
    // Order follows `nombres`, not the table. existente gives null for a window never created, so
    // unloading never creates one.
    for (const QString& nombre : nombres)
        for (const VentanaDeclarada& v : ventanas)
            if (v.nombre == nombre)
                if (Form* f = v.existente(program))
                    f->Unload();
}

OleColor TablaMenu::ColorDe(int index, int ultimo) const
{
    // With 5 rows and ultimo 4: index 4 takes row 4's colour, index 2 takes row 2's, and index 6
    // takes row 0's. If ultimo were 6, index 4 would also take row 0's, since it fails index <
    // size - 1.
    if (botones.empty())
        return colors::Green;
    if (index == ultimo)
        return botones.back().color;
    if (index >= 0 && index < int(botones.size()) - 1)
        return botones[std::size_t(index)].color;
    return botones.front().color;
}

MenuPrincipal::MenuPrincipal(Program& program, QString caption, int innerWidth, int innerHeight,
                             const TablaMenu& tabla, double fontSize, int buttonWidth)
    : Form(program), caption_(std::move(caption)), innerWidth_(innerWidth), innerHeight_(innerHeight),
      tabla_(tabla), fontSize_(fontSize), buttonWidth_(buttonWidth)
{
    // Done in the constructor, so the fonts are declared before Design runs.
    program.DeclareDesignFonts(tabla.tipos);
}

void MenuPrincipal::Design()
{
    SetCaption(caption_);
    MnuAce = NewMenu(QStringLiteral("MnuAce"), QStringLiteral("Acerca de..."));
    MnuAce->Click = [this] { MnuAce_Click(); };
    SetClientSize(innerWidth_, innerHeight_);
    for (int i = 0; i < int(tabla_.botones.size()); ++i) {
        // The vertical argument grows by 600 per row; for example, row 2 gets 500 + 2 * 600 =
        // 1700.
        auto* b = Command1.Add(i, New<CommandButton>(QStringLiteral("Command1"), 500, 500 + i * 600, buttonWidth_, 500));
        b->SetCaption(tabla_.botones[std::size_t(i)].caption);
        b->SetStyle(1);
        b->SetFont(DesignFont(QStringLiteral("Arial"), fontSize_));
        b->TabIndex = i;
    }
    Command1.Click = [this](int index) { Command1_Click(index); };
}

void MenuPrincipal::Coloca(const std::vector<Lugar>& lugares)
{
    for (int i : Command1.Indexes()) {
        // Stops at the first index that has no Lugar; later buttons keep their place and colour.
        if (i >= int(lugares.size()))
            break;
        const Lugar& l = lugares[std::size_t(i)];
        CommandButton* b = Command1[i];
        // A negative Width keeps the button's current width. The other values are rounded to the
        // nearest integer.
        b->Move(int(std::lround(l.Left)), int(std::lround(l.Top)), l.Width < 0 ? b->Width() : int(std::lround(l.Width)),
                int(std::lround(l.Height)));
        b->SetBackColor(tabla_.ColorDe(i, Command1.UBound()));
    }
}

void MenuPrincipal::Command1_Click(int Index)
{
    // The highest loaded index is treated as the exit button, whichever row it shows.
    if (Index == Command1.UBound()) {
        if (tabla_.salida == Salida::TerminaYa) {
            program().End();
            return;
        }
        // The windows of alSalir are unloaded before the menu itself.
        tabla_.Descarga(program(), tabla_.alSalir);
        Unload();
        if (tabla_.salida == Salida::DescargaYTermina)
            program().End();
        return;
    }
    if (Index < 0 || Index >= int(tabla_.botones.size()))
        return;
    const BotonMenu& boton = tabla_.botones[std::size_t(Index)];
    // Pendiente rows open nothing. The front class is the activity's window, which objeto creates
    // on first use.
    if (boton.abre.Construida())
        boton.abre.clases.front().objeto(program()).Show(boton.modo);
}

void MenuPrincipal::Form_QueryUnload(int&, int)
{
    tabla_.Descarga(program(), tabla_.alCerrar);
}

void MenuPrincipal::MnuAce_Click()
{
    AcercaDe(program().Title());
}

} // namespace kv
