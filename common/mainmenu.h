#pragma once
// The main menu windows: one large button per activity in a control array
// `Command1`, the last one ending the program, and "Acerca de...". Each
// program describes its buttons in one table (`TablaMenu`); the captions,
// what each button opens and how, the colours, the windows that closing the
// menu unloads, the windows declared for tools and tests and the fonts those
// windows are designed with all come from it.

#include "common/core/menulayout.h"
#include "common/exercise.h"
#include "common/form.h"
#include "common/program.h"

#include <QtCore/qobjectdefs.h>
#include <vector>

namespace kv {

// A window class of a program under its design name (the class name without
// its namespace), with the ways to reach its one object.
struct VentanaDeclarada {
    QString nombre;
    Form& (*objeto)(Program&) = nullptr; // created on first use
    Form* (*existente)(Program&) = nullptr; // null while never created
};

template <class F> VentanaDeclarada Declara()
{
    static_assert(QtPrivate::HasQ_OBJECT_Macro<F>::Value,
                  "a window class carries Q_OBJECT: its design name is read from its class name");
    QString nombre = QString::fromLatin1(F::staticMetaObject.className());
    nombre.remove(0, nombre.lastIndexOf(u':') + 1);
    return {nombre, [](Program& p) -> Form& { return p.Get<F>(); },
            [](Program& p) -> Form* { return p.Find<F>(); }};
}

// What a menu button opens: the activity's window (by its design name) and,
// once that window is built, its class followed by the classes of the
// windows it opens in turn (dialogs, editors), which are declared with it.
struct Actividad {
    QString ventana;
    std::vector<VentanaDeclarada> clases;
    bool Construida() const { return !clases.empty(); }
};

// The button opens window F; Otras are the windows that F opens.
template <class F, class... Otras> Actividad Abre()
{
    VentanaDeclarada principal = Declara<F>();
    QString nombre = principal.nombre;
    return {std::move(nombre), {std::move(principal), Declara<Otras>()...}};
}
// A button whose window is not built: it is shown and opens nothing.
inline Actividad Pendiente(const char* ventana)
{
    return {QString::fromLatin1(ventana), {}};
}

struct BotonMenu {
    QString caption;
    Actividad abre;
    int modo = Modal; // Modal or Modeless
    OleColor color = colors::Green;
};

// The last button: it ends the program and is red unless a menu paints it
// another colour.
inline BotonMenu BotonSalir(QString caption, OleColor color = colors::Red)
{
    return {std::move(caption), {}, Modal, color};
}

// How the last button ends the program.
enum class Salida {
    // Unloads the windows of `alSalir` in order, then the menu; the program
    // ends when no window of it is left loaded.
    DescargaVentanas,
    // Unloads the windows of `alSalir` in order and the menu, then ends at
    // once: any other window still open ends with the program.
    DescargaYTermina,
    // Ends at once: every window disappears and no closing handler runs.
    TerminaYa,
};

struct TablaMenu {
    std::vector<BotonMenu> botones; // in button order; the last is BotonSalir
    Salida salida = Salida::TerminaYa;
    // Design names of the windows that the last button unloads before the
    // menu, and that the menu's Form_QueryUnload unloads, in order. A name
    // whose row is Pendiente is skipped, and so is a window not loaded.
    std::vector<QString> alSalir = {};
    std::vector<QString> alCerrar = {};
    // The fonts that the windows of the table are designed with, each once
    // (see TipoDeLetra): the runtime prepares them after start. The main
    // menu's test checks that every font of every window is here.
    std::vector<TipoDeLetra> tipos = {};

    // Every built window class of the table, in table order.
    std::vector<VentanaDeclarada> Ventanas() const;
    // Unloads the windows named, in order, those built and loaded.
    void Descarga(Program& program, const std::vector<QString>& nombres) const;
    // The colour of button `index` when `ultimo` is the highest index of the
    // array: the highest takes the colour of the table's last row; the others
    // take their row's colour, and a button loaded past the table (or the
    // table's last row, once it is no longer the highest) the first row's.
    OleColor ColorDe(int index, int ultimo) const;
};

// Declares a program's menu window and every window of its table, so that
// tools and tests can open any of them by name.
template <class Menu> void DeclaraVentanas(Program& program)
{
    if (!program.WindowNames().isEmpty())
        return;
    const VentanaDeclarada menu = Declara<Menu>();
    program.DeclareWindow(menu.nombre, [&program, menu]() -> Form& { return menu.objeto(program); });
    for (const VentanaDeclarada& v : Menu::Tabla().Ventanas())
        program.DeclareWindow(v.nombre, [&program, v]() -> Form& { return v.objeto(program); });
}

class MenuPrincipal : public Form {
    Q_OBJECT
public:
    ControlArray<CommandButton> Command1{this, QStringLiteral("Command1")};
    QPointer<MenuItem> MnuAce;

    // Opens the activity of the button, or ends the program for the last one,
    // as the program's table says.
    virtual void Command1_Click(int Index);
    void MnuAce_Click();
    // Unloads the windows of the table's `alCerrar`; never cancels.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    const TablaMenu& Tabla() const { return tabla_; }

protected:
    MenuPrincipal(Program& program, QString caption, int innerWidth, int innerHeight, const TablaMenu& tabla,
                  double fontSize, int buttonWidth);
    void Design() override;
    // Places the buttons (after the window height is set) and gives each the
    // colour of its row.
    void Coloca(const std::vector<Lugar>& lugares);

private:
    QString caption_;
    int innerWidth_, innerHeight_;
    const TablaMenu& tabla_;
    double fontSize_;
    int buttonWidth_;
};

} // namespace kv
