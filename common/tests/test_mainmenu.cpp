// The main menu built from its table: captions, colours, what each button
// opens and how, the closing lists, the declared windows and their fonts.

#include "common/mainmenu.h"
#include "common/testing/testkit.h"

#include <QTest>

using namespace kv;

namespace {

// A window of 3000 by 2000 that the first button of Menu opens modally; the test checks that it is
// recorded as shown modal.
class Actividad1 : public Form {
    Q_OBJECT
public:
    using Form::Form;

protected:
    void Design() override { SetClientSize(3000, 2000); }
};

// Dialogo1 is listed in the same button row as Actividad1, so it is declared but never opened by
// the click. It is in Menu's close-box list, so closing the menu unloads it when it has been
// shown.
class Dialogo1 : public Form {
    Q_OBJECT
public:
    using Form::Form;

protected:
    void Design() override { SetClientSize(2000, 1000); }
};

class Actividad2 : public Form {
    Q_OBJECT
public:
    using Form::Form;

protected:
    void Design() override { SetClientSize(3000, 2000); }
};

// Records the order in which windows are unloaded.
QStringList g_descargas;

// Registers its class name in g_descargas when unloaded, so the tests can check which windows an
// exit or close unloaded, and in what order. section(u':', -1) keeps the text after the last
// colon, dropping the namespace qualifier that className() carries. That leaves names such as
// "Ventana1", the same form the menu tables' lists use.
class Registra : public Form {
    Q_OBJECT
public:
    using Form::Form;
    void Form_Unload(int&) override { g_descargas << QString::fromLatin1(metaObject()->className()).section(u':', -1); }

protected:
    void Design() override { SetClientSize(2000, 1000); }
};
// Ventana1 and Ventana2 differ only in their class name, which is all the unload log needs to tell
// them apart.
class Ventana1 : public Registra {
    Q_OBJECT
public:
    using Registra::Registra;
};
class Ventana2 : public Registra {
    Q_OBJECT
public:
    using Registra::Registra;
};

// The full menu: two rows open real windows, one modally and one modelessly. One row names a
// window that does not exist ("Form9"), two rows open the logging windows, and the last row is the
// exit button.
class Menu : public MenuPrincipal {
    Q_OBJECT
public:
    // Tabla() is called before the base is constructed. This works because it is static and
    // returns a function-local static.
    explicit Menu(Program& program) : MenuPrincipal(program, QStringLiteral("MENU"), 6000, 5000, Tabla(), 9.75, 2000) {}
    static const TablaMenu& Tabla()
    {
        // Built once on first use and shared by every Menu. With DescargaVentanas, the exit button
        // unloads alSalir's windows in list order, skipping any that are not loaded or not built.
        // It then closes the menu, whose close unloads alCerrar's windows. The close box runs only
        // the alCerrar step.
        static const TablaMenu tabla{
            .botones =
                {
                    {QStringLiteral("&Uno"), Abre<Actividad1, Dialogo1>(), Modal},
                    {QStringLiteral("&Dos"), Abre<Actividad2>(), Modeless},
                    {QStringLiteral("&Tres"), Pendiente("Form9"), Modal},
                    {QStringLiteral("&Cuatro"), Abre<Ventana1>(), Modeless},
                    {QStringLiteral("&Cinco"), Abre<Ventana2>(), Modeless},
                    BotonSalir(QStringLiteral("&Salir")),
                },
            .salida = Salida::DescargaVentanas,
            .alSalir = {QStringLiteral("Ventana2"), QStringLiteral("Form9"), QStringLiteral("Ventana1")},
            .alCerrar = {QStringLiteral("Dialogo1"), QStringLiteral("Ventana1")},
        };
        return tabla;
    }
    // Lays the buttons out in one column sized from the window's height and the current button
    // count. The colour test calls it again after loading an extra button so the new button gets
    // its place.
    void Form_Load() override { Coloca(UnaColumna(Height(), Command1.Count())); }
};

// The same menu ending the program at once.
class MenuBreve : public MenuPrincipal {
    Q_OBJECT
public:
    // The exit row here has no salida or lists, so pressing it ends the program at once. No
    // Form_Unload runs, and no window is left loaded.
    explicit MenuBreve(Program& program)
        : MenuPrincipal(program, QStringLiteral("BREVE"), 6000, 5000, Tabla(), 9.75, 2000)
    {
    }
    static const TablaMenu& Tabla()
    {
        static const TablaMenu tabla{
            .botones = {{QStringLiteral("&Uno"), Abre<Ventana1>(), Modeless}, BotonSalir(QStringLiteral("S&alir"))},
        };
        return tabla;
    }
};

// A two-column menu whose first row has a colour of its own, to tell the
// first row's colour from the others'.
class MenuDos : public MenuPrincipal {
    Q_OBJECT
public:
    // Only the first row sets a colour (yellow). The remaining rows show the defaults, green for
    // ordinary buttons and red for the highest index.
    explicit MenuDos(Program& program) : MenuPrincipal(program, QStringLiteral("DOS"), 6000, 5000, Tabla(), 9.75, 2000)
    {
    }
    static const TablaMenu& Tabla()
    {
        static const TablaMenu tabla{
            .botones =
                {
                    {QStringLiteral("&Uno"), Abre<Ventana1>(), Modeless, colors::Yellow},
                    {QStringLiteral("&Dos"), Abre<Ventana2>(), Modeless},
                    BotonSalir(QStringLiteral("&Salir")),
                },
        };
        return tabla;
    }
    // Places the buttons in two columns sized by height. With five buttons, element 4 falls in the
    // third row of the left column, two row steps below element 0.
    void Form_Load() override { Coloca(DosColumnasPorAltura(Height(), Command1.Count())); }
};

// A window in fonts that its menu's table declares, underlines aside; in
// one it does not; and words in a font declared for numbers only.
class Letras : public Form {
    Q_OBJECT
public:
    using Form::Form;

protected:
    // The title's font matches a declared entry once its underline is ignored. Numero's Courier
    // New 14.25 is declared without letra::Palabras and passes with digits and symbols. Cursiva's
    // Arial 18 italic is not declared. Hecho shows a word in Courier New 9.75, which is declared
    // without letra::Palabras.
    void Design() override
    {
        SetClientSize(4000, 3000);
        auto* titulo = New<Label>(QStringLiteral("Titulo"), 0, 0, 3000, 400);
        titulo->SetCaption(QStringLiteral("\u00BFCu\u00E1nto es?"));
        titulo->SetFont(DesignFont(QStringLiteral("Arial"), 12, true, false, true));
        auto* numero = New<TextBox>(QStringLiteral("Numero"), 0, 500, 1000, 400);
        numero->SetText(QStringLiteral("3,5 \u00D7 2"));
        numero->SetFont(DesignFont(QStringLiteral("Courier New"), 14.25));
        auto* cursiva = New<Label>(QStringLiteral("Cursiva"), 0, 1000, 1000, 400);
        cursiva->SetCaption(QStringLiteral("7"));
        cursiva->SetFont(DesignFont(QStringLiteral("Arial"), 18, false, true));
        auto* hecho = New<CommandButton>(QStringLiteral("Hecho"), 0, 1500, 1000, 400);
        hecho->SetCaption(QStringLiteral("&Hecho"));
        hecho->SetFont(DesignFont(QStringLiteral("Courier New"), 9.75));
    }
};

// Arial 20 is listed but no window uses it, so the font check reports it as unused.
class MenuLetras : public MenuPrincipal {
    Q_OBJECT
public:
    explicit MenuLetras(Program& program)
        : MenuPrincipal(program, QStringLiteral("LETRAS"), 6000, 5000, Tabla(), 9.75, 2000)
    {
    }
    static const TablaMenu& Tabla()
    {
        static const TablaMenu tabla{
            .botones = {{QStringLiteral("&Uno"), Abre<Letras>(), Modeless}, BotonSalir(QStringLiteral("S&alir"))},
            .tipos =
                {
                    {"MS Sans Serif", 8.25, letra::Palabras}, // the window's own font: its menu bar
                    {"Arial", 9.75, letra::Palabras},         // the menu's buttons
                    {"Arial", 12, letra::Negrita | letra::Palabras},
                    {"Courier New", 14.25},
                    {"Courier New", 9.75},
                    {"Arial", 20},
                },
        };
        return tabla;
    }
};

// One Program shared by every test. init wraps it in fresh seams and clears the unload log before
// each test.
Program& Programa()
{
    static Program p(QStringLiteral("menus"));
    return p;
}

} // namespace

class TestMainMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::ProgramSeams> seams;

private slots:
    void init()
    {
        seams = std::make_unique<testing::ProgramSeams>(Programa());
        g_descargas.clear();
    }
    void cleanup() { seams.reset(); }

    // The table gives Menu no colours, so every row is green except the highest index, which is
    // red. Tab order follows the array index.
    void buttonsComeFromTheTable()
    {
        Menu& m = Programa().Get<Menu>();
        m.Show();
        QCOMPARE(m.Command1.Count(), 6);
        const QStringList captions{QStringLiteral("&Uno"), QStringLiteral("&Dos"), QStringLiteral("&Tres"),
                                   QStringLiteral("&Cuatro"), QStringLiteral("&Cinco"), QStringLiteral("&Salir")};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(m.Command1[i]->Caption(), captions[i]);
            QCOMPARE(m.Command1[i]->TabIndex, i);
            QCOMPARE(m.Command1[i]->BackColor(), i == 5 ? colors::Red : colors::Green);
        }
    }

    // A button loaded at run time past the table: the highest index is red,
    // every other button takes its row's colour or, past the table, the
    // first row's; the table's last row, no longer the highest, too.
    void buttonLoadedPastTheTableTakesTheColourRule()
    {
        // Reads colours in the array's index order, so the result lines up with the element
        // numbers.
        auto colores = [](const ControlArray<CommandButton>& botones) {
            std::vector<OleColor> out;
            for (int i : botones.Indexes())
                out.push_back(botones[i]->BackColor());
            return out;
        };
        Menu& una = Programa().Get<Menu>();
        una.Show();
        // The new element 6 becomes the highest, so it turns red. Element 5 (Salir) is no longer
        // the highest and falls back to its row's green.
        una.Command1.Load(6);
        una.Form_Load();
        std::vector<OleColor> verdes(6, colors::Green);
        verdes.push_back(colors::Red);
        QCOMPARE(colores(una.Command1), verdes);
        MenuDos& dos = Programa().Get<MenuDos>();
        dos.Show();
        QCOMPARE(colores(dos.Command1), (std::vector<OleColor>{colors::Yellow, colors::Green, colors::Red}));
        // Elements 3 and 4 lie past the three-row table, so they take the first row's yellow.
        // Element 2, no longer the highest, takes yellow as well. Element 4, now the highest, is
        // red.
        dos.Command1.Load(3);
        dos.Command1.Load(4);
        dos.Form_Load();
        QCOMPARE(colores(dos.Command1), (std::vector<OleColor>{colors::Yellow, colors::Green, colors::Yellow,
                                                               colors::Yellow, colors::Red}));
        // The loaded button takes its own place: the third row, left column.
        QCOMPARE(dos.Command1[4]->Left(), dos.Command1[0]->Left());
        // Equal steps from row 0 to row 1 and from row 1 to row 2 show that element 4 sits two
        // rows below element 0.
        QCOMPARE(dos.Command1[4]->Top() - dos.Command1[2]->Top(), dos.Command1[2]->Top() - dos.Command1[0]->Top());
    }

    void buttonsOpenTheirWindowAsTheRowSays()
    {
        Menu& m = Programa().Get<Menu>();
        m.Show();
        // With the seams in place, a modal show records the window's name instead of running a
        // modal loop.
        m.Command1_Click(0);
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("Actividad1")});
        QVERIFY(Programa().Get<Actividad1>().IsModal());
        QVERIFY(!Programa().Find<Dialogo1>()); // declared, not opened

        m.Command1_Click(1);
        QVERIFY(Programa().Get<Actividad2>().IsLoaded());
        QVERIFY(!Programa().Get<Actividad2>().IsModal());
        m.Command1_Click(1); // the same window again, never a second one
        QCOMPARE(Programa().LoadedForms().count(&Programa().Get<Actividad2>()), 1);

        const int loaded = int(Programa().LoadedForms().size());
        // Row 2 names "Form9", which is not built: nothing is loaded, nothing is shown modally,
        // and the program does not end.
        m.Command1_Click(2); // a window not built yet: nothing happens
        QCOMPARE(int(Programa().LoadedForms().size()), loaded);
        QCOMPARE(seams->modalShown.size(), 1);
        QCOMPARE(seams->quits, 0);
    }

    void lastButtonUnloadsItsListThenTheMenu()
    {
        Menu& m = Programa().Get<Menu>();
        m.Show();
        m.Command1_Click(3);
        m.Command1_Click(4);
        Programa().Get<Dialogo1>().Show();
        // UBound() is 5 here, the exit row.
        m.Command1_Click(m.Command1.UBound());
        // Ventana2, then Ventana1 (Form9 is not built); the menu's own close
        // then unloads Dialogo1 (Ventana1 is already gone).
        QCOMPARE(g_descargas, (QStringList{QStringLiteral("Ventana2"), QStringLiteral("Ventana1")}));
        QVERIFY(!m.IsLoaded());
        QVERIFY(!Programa().Get<Dialogo1>().IsLoaded());
        QCOMPARE(seams->quits, 1);
    }

    void closeBoxUnloadsTheCloseList()
    {
        Menu& m = Programa().Get<Menu>();
        m.Show();
        m.Command1_Click(3);
        m.Command1_Click(4);
        // Closing through the window itself runs only the alCerrar list. Ventana2 is not on it and
        // stays loaded.
        m.window()->close();
        QVERIFY(!m.IsLoaded());
        QCOMPARE(g_descargas, QStringList{QStringLiteral("Ventana1")});
        QVERIFY(Programa().Get<Ventana2>().IsLoaded()); // not in the list
        QCOMPARE(seams->quits, 0);
    }

    void lastButtonCanEndAtOnce()
    {
        MenuBreve& m = Programa().Get<MenuBreve>();
        m.Show();
        m.Command1_Click(0);
        m.Command1_Click(1);
        QCOMPARE(seams->quits, 1);
        QVERIFY(g_descargas.isEmpty()); // no closing handler ran
        QVERIFY(Programa().LoadedForms().isEmpty());
    }

    void declaredWindowsFollowTheTable()
    {
        QStringList nombres;
        // Only rows built with Abre contribute, in row order. Pendiente("Form9") adds nothing, so
        // five names come back.
        for (const VentanaDeclarada& v : Menu::Tabla().Ventanas())
            nombres << v.nombre;
        QCOMPARE(nombres, (QStringList{QStringLiteral("Actividad1"), QStringLiteral("Dialogo1"),
                                       QStringLiteral("Actividad2"), QStringLiteral("Ventana1"),
                                       QStringLiteral("Ventana2")}));
        Program otro(QStringLiteral("otro"));
        // Registers the menu under its own class name first, then each declared window. The test
        // casts the result to check that a name builds the right class.
        DeclaraVentanas<Menu>(otro);
        QCOMPARE(otro.WindowNames(), QStringList{QStringLiteral("Menu")} + nombres);
        QVERIFY(dynamic_cast<Dialogo1*>(otro.WindowByName(QStringLiteral("Dialogo1"))));
        QCOMPARE(Menu::Tabla().botones[2].abre.ventana, QStringLiteral("Form9"));
        QVERIFY(!Menu::Tabla().botones[2].abre.Construida());
    }

    // The menu hands its table's fonts to the program; the check of the
    // main menus' tests names what the table misses and what it lists for
    // nothing.
    void fontCheckNamesWhatTheTableMisses()
    {
        // A separate Program keeps these fonts apart from the shared one's.
        Program programa(QStringLiteral("letras"));
        DeclaraVentanas<MenuLetras>(programa);
        // Building the menu hands its six table fonts to the program, as the next check counts.
        programa.WindowByName(QStringLiteral("MenuLetras"));
        QCOMPARE(programa.DesignFonts().size(), MenuLetras::Tabla().tipos.size());
        const QStringList faltan = testing::UndeclaredFonts(programa);
        QCOMPARE(faltan, (QStringList{
                             QStringLiteral("{\"Arial\", 18, letra::Cursiva} is not declared (Letras.Cursiva)"),
                             QStringLiteral("{\"Courier New\", 9.75} shows \"Hecho\", not drawn ahead (Letras.Hecho)"),
                             QStringLiteral("{\"Arial\", 20} is declared but no window uses it"),
                         }));
        // Checking the fonts leaves no window loaded.
        QVERIFY(programa.LoadedForms().isEmpty());
    }
};

QTEST_MAIN(TestMainMenu)
#include "test_mainmenu.moc"
