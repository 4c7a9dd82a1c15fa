/*
 * Qt unit tests for the core of a timed shopping simulation: drawing a shopping list from a
 * catalogue, the money and time allowance that follow from it, text formatting, the basket, the
 * checkout steps driven by Continuar, the verdict on returning home, and adding products to the
 * catalogue. Each test builds a Compra directly and fills Productos from the small catalogues in
 * the anonymous namespace. It sets fields such as Dinero, SegundosRestantes or Fase by hand so
 * that the test starts at a chosen step. Random draws come from kv::ScriptedRandom, which fixes
 * the list that is drawn. The checkout tests call EntraEnTienda, then AnadeACesta, then Continuar
 * repeatedly, the order in which a purchase moves through its steps.
 */
#include "common/core/numbers.h"
#include "common/core/text.h"
#include "kalvori5/core/compra.h"

#include <QTest>

#include <limits>

using namespace kalvori5;

namespace {

// Builds a product through AsignaNombre and AsignaTienda rather than raw fields, so name and shop
// are stored the way real catalogue entries are; the price is assigned directly.
Producto Hace(const QString& nombre, float precio, const QString& tienda)
{
    Producto p;
    p.AsignaNombre(nombre);
    p.Precio = precio;
    p.AsignaTienda(tienda);
    return p;
}

// Leche 0,85 and Pan 1,2 in the Frutería, Queso 3,5 and Sal 0,4 in the
// Panadería.
Catalogo Cuatro()
{
    // With CompraDeEjemplo's quantities these prices cost 0,85 + 2×1,2 + 3,5 + 3×0,4 = 7,95, the
    // CosteLista checked in ejemploDeCompra.
    return {Hace("Leche", 0.85f, "Frutería"), Hace("Pan", 1.2f, "Frutería"), Hace("Queso", 3.5f, "Panadería"),
            Hace("Sal", 0.4f, "Panadería")};
}

// The list 1 Leche, 2 Pan, 1 Queso, 3 Sal, drawn by script.
Compra CompraDeEjemplo()
{
    Compra c;
    c.Productos = Cuatro();
    // NuevaCompra consumes these values in order; changing any of them changes the list drawn,
    // which both ejemploDeCompra and veredictoJusto rely on.
    kv::ScriptedRandom rnd{0.0, 0.3, 0.25, 0.7, 0.5, 0.5, 0.1, 0.75, 0.9, 0.7};
    c.NuevaCompra(rnd);
    return c;
}

Articulo Linea(const Producto& p, std::int16_t indice, std::int16_t cantidad)
{
    // Aggregate order is index, quantity, product; a quantity of 0 is what LineaListaCompra shows
    // as "(X)".
    return Articulo{indice, cantidad, p};
}

} // namespace

class TestCompra : public QObject {
    Q_OBJECT
private slots:
    void ejemploDeCompra()
    {
        Compra c = CompraDeEjemplo();
        QCOMPARE(c.ListaCompra.size(), 4);
        QStringList lineas;
        for (const Articulo& a : c.ListaCompra)
            lineas << LineaListaCompra(a);
        QCOMPARE(lineas, QStringList({"(1) Leche", "(2) Pan", "(1) Queso", "(3) Sal"}));
        // 7,95 is the cost traced at Cuatro, and 10 is DineroParaCoste(7,95).
        QCOMPARE(c.CosteLista, 7.95f);
        QCOMPARE(c.Dinero, 10.0f);
        QCOMPARE(kv::FormatoEurosEnteros(c.Dinero), QStringLiteral("10€"));
        // The list touches both shops and the clock starts at 20 minutes; each Tick takes one
        // second off SegundosRestantes.
        QCOMPARE(c.TextoTiempo(), QStringLiteral("20 : 00"));
        QVERIFY(c.TemporizadorActivo);
        c.Tick();
        QCOMPARE(c.TextoTiempo(), QStringLiteral("19 : 59"));
        c.SegundosRestantes = 1;
        c.Tick();
        // At zero seconds TextoTiempo is empty, yet a further Tick still counts on to -1, so zero
        // is not a floor for the counter.
        QCOMPARE(c.TextoTiempo(), QString());
        c.Tick();
        QCOMPARE(c.SegundosRestantes, -1);
    }

    void sorteoRepiteIndicesYaElegidos()
    {
        Compra c;
        c.Productos = Cuatro();
        c.NumProductos = 2;
        // 0.1 -> 0, then 0.2 -> 0 again (drawn anew), 0.6 -> 2.
        kv::ScriptedRandom rnd{0.1, 0.0, 0.2, 0.6, 0.0};
        c.NuevaCompra(rnd);
        // Index 0 drawn a second time is drawn anew, so the second line holds index 2; Remaining()
        // of 0 shows that every scripted value, including the repeated draw, was consumed.
        QCOMPARE(c.ListaCompra[1].Indice, 2);
        QCOMPARE(rnd.Remaining(), std::size_t(0));
        // Leche and Queso come from different shops, which gives the same 20 minutes as the full
        // example list.
        QCOMPARE(c.SegundosRestantes, 20 * 60);
    }

    void tiendasCuentanElCampoEntero()
    {
        Compra c;
        c.Productos = {Hace("A", 1, "frutería"), Hace("B", 1, "Frutería")};
        c.NumProductos = 2;
        kv::ScriptedRandom rnd{0.0, 0.0, 0.5, 0.0};
        c.NuevaCompra(rnd);
        // Shop fields that differ only in case are expected to count as two shops, matching the 20
        // minutes that two distinct shops give above.
        QCOMPARE(c.SegundosRestantes, 20 * 60);
    }

    void dineroParaCoste_data()
    {
        QTest::addColumn<double>("coste");
        QTest::addColumn<double>("dinero");
        // The rows fit rounding the cost half-to-even to whole euros and then taking the next
        // multiple of 5 above it: 14,5 rounds to 14 and gives 15, while 14,6 rounds to 15 and
        // gives 20.
        QTest::newRow("7,95") << 7.95 << 10.0;
        QTest::newRow("10") << 10.0 << 15.0;
        QTest::newRow("12,5 a par") << 12.5 << 15.0;
        QTest::newRow("2,5 a par") << 2.5 << 5.0;
        QTest::newRow("14,5") << 14.5 << 15.0;
        QTest::newRow("14,6") << 14.6 << 20.0;
        QTest::newRow("15") << 15.0 << 20.0;
        // In double precision 1e30 + 5.0 equals 1e30, so this row only checks that a huge cost
        // comes back unchanged instead of failing.
        QTest::newRow("absurdo") << 1e30 << 1e30 + 5.0;
    }
    void dineroParaCoste()
    {
        QFETCH(double, coste);
        QFETCH(double, dinero);
        QCOMPARE(DineroParaCoste(coste), dinero);
    }

    void catalogoCorto()
    {
        // Three products, four wanted: three lines.
        Compra c;
        c.Productos = {Hace("A", 1, "Kiosko"), Hace("B", 2, "Kiosko"), Hace("C", 3, "Kiosko")};
        kv::ScriptedRandom rnd;
        // With an empty script the list is expected to stop at the catalogue size rather than wait
        // for a fourth distinct index; the bound 6 is 1 + 2 + 3 at one unit each.
        QVERIFY(c.NuevaCompra(rnd));
        QCOMPARE(c.ListaCompra.size(), 3);
        QCOMPARE(c.CosteLista >= 6.0f, true);

        // The empty catalogue: no line, no hang.
        Compra vacia;
        // An empty catalogue makes NuevaCompra report failure, yet it still sets the allowance: 5
        // euros and 600 seconds with no shop.
        QVERIFY(!vacia.NuevaCompra(rnd));
        QVERIFY(vacia.ListaCompra.isEmpty());
        QCOMPARE(vacia.Dinero, 5.0f);
        QCOMPARE(vacia.SegundosRestantes, 600);
    }

    void formatos_data()
    {
        QTest::addColumn<QString>("obtenido");
        QTest::addColumn<QString>("esperado");
        // Whole euros are padded to two digits and use a dot as thousands separator.
        QTest::newRow("euros 5") << kv::FormatoEurosEnteros(5) << "05€";
        QTest::newRow("euros 20") << kv::FormatoEurosEnteros(20) << "20€";
        QTest::newRow("euros 1005") << kv::FormatoEurosEnteros(1005) << "1.005€";
        // Minutes are not padded; seconds are always two digits.
        QTest::newRow("tiempo 1500") << kv::FormatoMinutos(1500) << "25 : 00";
        QTest::newRow("tiempo 75") << kv::FormatoMinutos(75) << "1 : 15";
        // Right-aligned in six characters with two decimals and a comma; wider values such as
        // 1234,50 are not cut.
        QTest::newRow("columna 0,5") << kv::FormatoColumna(0.5f) << "  0,50";
        QTest::newRow("columna 12") << kv::FormatoColumna(12.0f) << " 12,00";
        QTest::newRow("columna 1,125") << kv::FormatoColumna(1.125f) << "  1,13";
        // 2.675f is stored slightly below 2,675 and so rounds down, while 1.125f is exact and
        // rounds up.
        QTest::newRow("columna 2,675 single") << kv::FormatoColumna(2.675f) << "  2,67";
        QTest::newRow("columna 1234,5") << kv::FormatoColumna(1234.5f) << "1234,50";
        // The name is trimmed and a quantity of 0 shows as X.
        QTest::newRow("lista X") << LineaListaCompra(Linea(Hace("  Leche ", 0.85f, "Frutería"), 0, 0)) << "(X) Leche";
        QTest::newRow("cesta") << LineaCesta(Linea(Hace("Leche", 0.85f, "Frutería"), 0, 2)) << "(2) Leche 0,85";
        // StrSingle drops trailing zeros: 7,5 rather than 7,50.
        QTest::newRow("tras compra") << kv::StrSingle(7.5f) + " €" << "7,5 €";
    }
    void formatos()
    {
        QFETCH(QString, obtenido);
        QFETCH(QString, esperado);
        QCOMPARE(obtenido, esperado);
    }

    void cesta()
    {
        Compra c;
        c.Productos = Cuatro();
        c.EntraEnTienda(u"FRUTERÍA ");
        QCOMPARE(c.AnadeACesta(0), 0);
        QCOMPARE(c.AnadeACesta(0), 0);
        QCOMPARE(c.AnadeACesta(0), 0);
        QCOMPARE(LineaCesta(c.Cesta[0]), QStringLiteral("(3) Leche 0,85"));
        QCOMPARE(c.QuitaDeCesta(0), 0);
        QCOMPARE(LineaCesta(c.Cesta[0]), QStringLiteral("(2) Leche 0,85"));
        c.QuitaDeCesta(0);
        // QuitaDeCesta lowers the quantity, drops the line at zero and returns -1 once the basket
        // is empty.
        QCOMPARE(c.QuitaDeCesta(0), -1);
        QVERIFY(c.Cesta.isEmpty());

        // Removing the last of several lines selects line 0.
        c.AnadeACesta(0);
        c.AnadeACesta(1);
        QCOMPARE(c.AnadeACesta(2), 2);
        QCOMPARE(c.QuitaDeCesta(2), 0);
        QCOMPARE(c.QuitaDeCesta(0), 0);
        QCOMPARE(c.Cesta[0].Indice, 1);
    }

    void tiendaOfreceSusProductos()
    {
        Compra c;
        c.Productos = Cuatro();
        c.Fase = 3;
        // EntraEnTienda returns the catalogue indices of the shop's products and puts Fase back to
        // 1 whatever step it was at.
        QCOMPARE(c.EntraEnTienda(u"panadería"), QList<int>({2, 3}));
        QCOMPARE(c.Fase, 1);
    }

    void caja_data()
    {
        QTest::addColumn<QString>("suma");
        QTest::addColumn<int>("vista");
        QTest::addColumn<int>("avisos");
        QTest::addColumn<float>("pagado");
        QTest::addColumn<int>("segundos");
        // The basket is 2 Pan and 1 Leche, 3,3. An exact or near-exact sum moves on to change with
        // no warning; a short or unreadable sum sends the player out at a cost of 180 seconds; a
        // sum that is too high is accepted with a warning.
        QTest::newRow("justa") << "3,3" << int(PasoCaja::Cambio) << 0 << 3.3f << 1000;
        QTest::newRow("casi justa") << "3,30004" << int(PasoCaja::Cambio) << 0 << 3.30004f << 1000;
        QTest::newRow("corta") << "3,2" << int(PasoCaja::Calle) << 1 << 0.0f << 820;
        QTest::newRow("de más") << "3,5" << int(PasoCaja::Cambio) << 1 << 3.5f << 1000;
        // Sums above the 10 euros held, including 1E+60, return to choosing products without
        // costing time or recording a payment.
        QTest::newRow("sin dinero") << "10,5" << int(PasoCaja::Eleccion) << 1 << 0.0f << 1000;
        QTest::newRow("no es número") << "abc" << int(PasoCaja::Calle) << 1 << 0.0f << 820;
        QTest::newRow("infinita") << "1E+60" << int(PasoCaja::Eleccion) << 1 << 0.0f << 1000;
    }
    void caja()
    {
        QFETCH(QString, suma);
        QFETCH(int, vista);
        QFETCH(int, avisos);
        QFETCH(float, pagado);
        QFETCH(int, segundos);
        Compra c;
        c.Productos = {Hace("Pan", 1.25f, "Panadería"), Hace("Leche", 0.8f, "Panadería")};
        c.Dinero = 10;
        c.SegundosRestantes = 1000;
        c.EntraEnTienda(u"Panadería");
        c.AnadeACesta(0);
        c.AnadeACesta(0);
        c.AnadeACesta(1);
        const PasoCaja uno = c.Continuar({});
        // One entry per unit; every entry after the first carries a plus sign.
        QCOMPARE(uno.columna, QStringList({"  1,25", "+  1,25", "+  0,80"}));
        QCOMPARE(uno.columna.size() * 285, 855);
        QCOMPARE(c.SumaCesta, 3.3f);
        // Fase 2 is the step at which Continuar reads the typed sum.
        QCOMPARE(c.Fase, 2);

        const PasoCaja dos = c.Continuar(suma);
        QCOMPARE(int(dos.vista), vista);
        QCOMPARE(dos.avisos.size(), avisos);
        QCOMPARE(c.Pagado, pagado);
        QCOMPARE(c.SegundosRestantes, segundos);
        if (vista == PasoCaja::Eleccion)
            QCOMPARE(c.Fase, 1);
    }

    void mensajesDeLaCaja()
    {
        Compra c;
        c.Productos = {Hace("Pan", 1.25f, "Panadería"), Hace("Leche", 0.8f, "Panadería")};
        c.Dinero = 10;
        c.EntraEnTienda(u"Panadería");
        c.AnadeACesta(0);
        c.AnadeACesta(0);
        c.AnadeACesta(1);
        c.Continuar({});
        // The warning quotes the typed price and the real price in comma notation.
        QCOMPARE(c.Continuar("3,2").avisos.value(0),
                 QStringLiteral("Parece que te has equivocado al sumar, el dependiente, pensando que le querías "
                                "engañar,  te manda fuera de la tienda sin los productos que habías cogido.\r\n"
                                "(tu precio: 3,2 / precio real 3,3)"));
    }

    void billetes_data()
    {
        QTest::addColumn<QString>("suma");
        QTest::addColumn<QString>("entregado");
        QTest::newRow("3,3") << "3,3" << "5";
        QTest::newRow("15") << "15" << "20";
        QTest::newRow("14,5") << "14,5" << "15";
    }
    void billetes()
    {
        QFETCH(QString, suma);
        QFETCH(QString, entregado);
        Compra c;
        // The only product costs exactly the typed sum, so the sum is always right and only the
        // notes handed over differ between rows.
        c.Productos = {Hace("Cosa", kv::ParseSystemNumber(suma).value_or(0), "Kiosko")};
        c.Dinero = 50;
        c.EntraEnTienda(u"Kiosko");
        c.AnadeACesta(0);
        c.Continuar({});
        const PasoCaja paso = c.Continuar(suma);
        // The notes follow DineroParaCoste: 3,3 gives 5, 15 gives 20 and 14,5 gives 15, and that
        // amount heads the column.
        QVERIFY(paso.instrucciones.startsWith("Has entregado " + entregado + " euros en billetes"));
        QCOMPARE(paso.columna.value(0), kv::FormatoColumna(entregado.toDouble()));
    }

    void cambio_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<int>("vista");
        QTest::addColumn<int>("avisos");
        // The change from 5 euros for 3,3 is 1,7; 1,6 is accepted with a warning, while 1,8 sends
        // the player out.
        QTest::newRow("1,7") << "1,7" << int(PasoCaja::Resumen) << 0;
        QTest::newRow("1,6") << "1,6" << int(PasoCaja::Resumen) << 1;
        QTest::newRow("1,8") << "1,8" << int(PasoCaja::Calle) << 1;
    }
    void cambio()
    {
        QFETCH(QString, cambio);
        QFETCH(int, vista);
        QFETCH(int, avisos);
        Compra c;
        c.Productos = {Hace("Pan", 1.25f, "Panadería"), Hace("Leche", 0.8f, "Panadería")};
        // The list asks for exactly what the basket will hold, so paying ticks off both lines.
        c.ListaCompra = {Linea(c.Productos[0], 0, 2), Linea(c.Productos[1], 1, 1)};
        c.Dinero = 10;
        c.SegundosRestantes = 1000;
        c.EntraEnTienda(u"Panadería");
        c.AnadeACesta(0);
        c.AnadeACesta(0);
        c.AnadeACesta(1);
        c.Continuar({});
        c.Continuar("3,3");
        const PasoCaja tres = c.Continuar(cambio);
        QCOMPARE(int(tres.vista), vista);
        QCOMPARE(tres.avisos.size(), avisos);
        if (vista != PasoCaja::Resumen)
            return;
        QCOMPARE(tres.instrucciones,
                 QStringLiteral("Has comprado los siguientes productos:\r\n(2) Pan\r\n(1) Leche\r\nSu precio es de "
                                "3,3€ y has pagado 3,3€ por ellos.\r\nPulsa el botón salir."));
        const PasoCaja cuatro = c.Continuar({});
        QCOMPARE(int(cuatro.vista), int(PasoCaja::Salida));
        QVERIFY(cuatro.terminada);
        QCOMPARE(LineaListaCompra(c.ListaCompra[0]), QStringLiteral("(X) Pan"));
        // Dinero drops by the 3,3 paid, and leaving costs 180 seconds, as after a wrong sum.
        QCOMPARE(c.Dinero, 6.7f);
        QCOMPARE(c.SegundosRestantes, 820);
    }

    void cestaVaciaVuelveALaCalle()
    {
        Compra c;
        c.SegundosRestantes = 500;
        c.EntraEnTienda(u"Kiosko");
        // An empty basket skips the checkout and still costs 180 seconds on leaving.
        QCOMPARE(int(c.Continuar({}).vista), int(PasoCaja::Calle));
        QCOMPARE(c.SegundosRestantes, 320);
    }

    void veredictoJusto()
    {
        // Paid 2,05 and 5,9 for a list that cost 7,95, out of 10.
        Compra c = CompraDeEjemplo();
        for (const char* pagado : {"2,05", "5,9"}) {
            c.Pagado = LeeImporte(QString::fromLatin1(pagado));
            // Fase 4 makes Continuar count each amount towards what was spent; 2,05 + 5,9 equals
            // the 7,95 CosteLista, which the verdict calls spending just the money needed.
            c.Fase = 4;
            c.Continuar({});
        }
        for (Articulo& a : c.ListaCompra)
            a.Cantidad = 0;
        const auto veredicto = c.VuelveACasa();
        QVERIFY(veredicto);
        QCOMPARE(*veredicto, QStringLiteral("Has conseguido comprar todos los productos pedidos\r\nHas gastado justo "
                                            "el dinero necesario.\r\nHas realizado la compra dentro del tiempo "
                                            "disponible."));
        // Giving a verdict stops the timer.
        QVERIFY(!c.TemporizadorActivo);
    }

    void volverACasaConPendientes_data()
    {
        QTest::addColumn<QString>("tienda");
        QTest::addColumn<float>("dinero");
        QTest::addColumn<bool>("puedeVolver");
        // With 2,5 still owed, 3 euros and a shop that sells the item keep the player shopping; 2
        // euros, or the item sold only at Zapatería, let them return.
        QTest::newRow("3 euros") << "Kiosko" << 3.0f << false;
        QTest::newRow("2 euros") << "Kiosko" << 2.0f << true;
        QTest::newRow("no lo vende nadie") << "Zapatería" << 30.0f << true;
    }
    void volverACasaConPendientes()
    {
        QFETCH(QString, tienda);
        QFETCH(float, dinero);
        QFETCH(bool, puedeVolver);
        Compra c;
        c.Productos = {Hace("Revista", 2.5f, tienda)};
        c.ListaCompra = {Linea(c.Productos[0], 0, 1)};
        c.Dinero = dinero;
        // Zero seconds left is why every verdict returned here ends with the too-slow sentence.
        c.SegundosRestantes = 0;
        c.TemporizadorActivo = true;
        const auto veredicto = c.VuelveACasa();
        QCOMPARE(bool(veredicto), puedeVolver);
        QCOMPARE(c.TemporizadorActivo, !puedeVolver);
        if (veredicto)
            QVERIFY(veredicto->endsWith("\r\nHas tardado demasiado en realizar la compra."));
    }

    void sumaExactaDeUnaCestaGrande()
    {
        Compra c;
        // Twenty units at 99,99 must match the typed 1999,8 even though twenty float additions can
        // drift from that value.
        c.Productos = {Hace("Tele", 99.99f, "Kiosko")};
        c.Dinero = 2005;
        c.EntraEnTienda(u"Kiosko");
        for (int i = 0; i < 20; ++i)
            c.AnadeACesta(0);
        c.Continuar({});
        QCOMPARE(int(c.Continuar("1999,8").vista), int(PasoCaja::Cambio));
    }

    void numProductos_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<int>("numero");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("10") << "10" << 10;
        // Counts from 1 to 10 are accepted after rounding: 0.6 becomes 1, while 10.6 is refused
        // like 11; value_or turns each refusal into 0.
        QTest::newRow("0.6") << "0.6" << 1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("11") << "11" << 0;
        QTest::newRow("10.6") << "10.6" << 0;
        QTest::newRow("99999") << "99999" << 0;
        QTest::newRow("letras") << "cuatro" << 0;
    }
    void numProductos()
    {
        QFETCH(QString, respuesta);
        QFETCH(int, numero);
        QCOMPARE(int(LeeNumProductos(respuesta).value_or(0)), numero);
    }

    void anadeProducto_data()
    {
        QTest::addColumn<QStringList>("respuestas");
        QTest::addColumn<bool>("anadido");
        QTest::addColumn<QString>("mensaje");
        // Answers are trimmed; an empty field, a zero price or a non-numeric price refuses the
        // product with an empty Mensaje.
        QTest::newRow("bien") << QStringList{" Pan ", "1,2", " Panadería "} << true << "";
        QTest::newRow("sin nombre") << QStringList{"", "1,2", "Panadería"} << false << "";
        QTest::newRow("precio 0") << QStringList{"Pan", "0", "Panadería"} << false << "";
        QTest::newRow("precio letras") << QStringList{"Pan", "uno", "Panadería"} << false << "";
        // 1E+39 is beyond the largest float, about 3,4E+38.
        QTest::newRow("precio enorme") << QStringList{"Pan", "1E+39", "Panadería"} << false
                                       << "El valor introducido es demasiado grande.";
        QTest::newRow("sin tienda") << QStringList{"Pan", "1,2", ""} << false << "";
        QTest::newRow("fuera del catálogo") << QStringList{"Pan ☃", "1,2", "Panadería"} << false
                                            << "El campo «Nombre» contiene caracteres que no se pueden guardar en el "
                                               "catálogo.";
        QTest::newRow("tienda fuera del catálogo") << QStringList{"Pan", "1,2", "Panadería ☃"} << false
                                                   << "El campo «Tienda» contiene caracteres que no se pueden guardar "
                                                      "en el catálogo.";
        // Characters no key types, however they came into the answers.
        const QString controlNombre = QStringLiteral(
            "El campo «Nombre» contiene caracteres de control, que no se pueden guardar en el catálogo.");
        const QString controlTienda = QStringLiteral(
            "El campo «Tienda» contiene caracteres de control, que no se pueden guardar en el catálogo.");
        // Control characters include the newline, the C1 range and DEL, and each field reports
        // them under its own name.
        QTest::newRow("nombre con control") << QStringList{QStringLiteral("Pan\u0001"), "1,2", "Panadería"} << false
                                            << controlNombre;
        QTest::newRow("nombre con salto") << QStringList{QStringLiteral("Pan\nde pueblo"), "1,2", "Panadería"}
                                          << false << controlNombre;
        QTest::newRow("tienda con C1") << QStringList{"Pan", "1,2", QStringLiteral("Panader\u009Día")} << false
                                       << controlTienda;
        QTest::newRow("tienda con DEL") << QStringList{"Pan", "1,2", QStringLiteral("Panadería\u007F")} << false
                                        << controlTienda;
    }
    void anadeProducto()
    {
        QFETCH(QStringList, respuestas);
        QFETCH(bool, anadido);
        QFETCH(QString, mensaje);
        Catalogo catalogo = Cuatro();
        QStringList preguntas;
        // The callback answers each prompt with the answer at the same position;
        // QStringList::value gives an empty string past the end.
        const ResultadoAnadir r = AnadeProducto(catalogo, [&](const QString& prompt) {
            preguntas << prompt;
            return respuestas.value(preguntas.size() - 1);
        });
        QCOMPARE(r.Anadido, anadido);
        QCOMPARE(r.Mensaje, mensaje);
        // Only a successful add grows the four-product catalogue.
        QCOMPARE(catalogo.size(), anadido ? 5 : 4);
        if (anadido) {
            QCOMPARE(preguntas, QStringList({"Nombre del producto", "Precio del producto:",
                                             "¿En qué tiendas se vende?: "}));
            QCOMPARE(kv::Trim(catalogo[4].TextoNombre()).toString(), QStringLiteral("Pan"));
            QVERIFY(EsDeTienda(catalogo[4], u"Panadería"));
            QCOMPARE(catalogo[4].Precio, 1.2f);
        }
    }

    void anadeProductoNormalizaYOcupaElRegistroVacio()
    {
        Catalogo catalogo{Producto{}};
        const QStringList respuestas{QStringLiteral("Pin\u0303a"), "2", QStringLiteral("Fruteri\u0301a")};
        int n = 0;
        QVERIFY(AnadeProducto(catalogo, [&](const QString&) { return respuestas[n++]; }).Anadido);
        // The default-constructed entry is filled in place rather than a new entry appended, and
        // the decomposed letter plus combining tilde is stored in composed form as Piña.
        QCOMPARE(catalogo.size(), 1);
        QCOMPARE(kv::Trim(catalogo[0].TextoNombre()).toString(), QStringLiteral("Piña"));
        QVERIFY(EsDeTienda(catalogo[0], u"Frutería"));
    }

    void coloresDeTiendas()
    {
        // Spot checks of single colour channels for shop indices 0 to 9.
        QCOMPARE(ColorDeTienda(0).azul, 216);
        QCOMPARE(ColorDeTienda(2).azul, 176);
        QCOMPARE(ColorDeTienda(4).verde, 196);
        QCOMPARE(ColorDeTienda(5).rojo, 236);
        QCOMPARE(ColorDeTienda(7).rojo, 196);
        QCOMPARE(ColorDeTienda(8).verde, 236);
        QCOMPARE(ColorDeTienda(9).azul, 216);
        QCOMPARE(ColorDeTienda(9).rojo, 255);
    }
};

// Runs the test slots without creating a QApplication; the moc include supplies the Q_OBJECT code
// for a class declared in a .cpp file.
QTEST_APPLESS_MAIN(TestCompra)
#include "test_compra.moc"
