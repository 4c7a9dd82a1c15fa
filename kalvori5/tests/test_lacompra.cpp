// "La compra": the window over the game. Load and design, a purchase played
// through the controls from shop to checkout, typing from right to left, the
// empty catalogue and the way home.

#include "common/core/keycodes.h"
#include "common/testing/programtest.h"
#include "kalvori5/app.h"
#include "kalvori5/lacompra.h"
#include "kalvori5/tests/producto.h"

#include <QFileInfo>
#include <QTest>

using kalvori5::App;
using kalvori5::Form7;

using kalvori5::testing::Hace;

// Writes the catalogue to the data file before the window is fetched, then drives the window
// through its own handlers and controls. Dialog answers and random draws are queued on seams
// beforehand, and the messages shown are read back from seams.
class TestLaCompra : public kv::testing::DataFileTest {
    Q_OBJECT
public:
    TestLaCompra() : DataFileTest(App, QStringLiteral("productos.dat")) {}

private slots:
    void compraCompleta()
    {
        // Catalogue order puts Pan at index 0 and Leche at index 1; the ItemData checked in the
        // shop refers back to these positions.
        QVERIFY(kalvori5::GuardaProductos(Ruta(), {Hace("Pan", 1.25f, "Panadería"), Hace("Leche", 0.8f, "Panadería")})
                    .Guardado);
        // Pan twice, Leche once.
        seams->random.Push({0.0, 0.9, 0.1, 0.6, 0.2});
        auto& f = App().Get<Form7>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        QCOMPARE(f.Caption(), QStringLiteral("La compra"));
        QCOMPARE(f.WindowState(), kv::Maximized);
        // The shopping list shows the quantity still to buy in brackets before each name.
        QCOMPARE(f.List1->List(0), QStringLiteral("(2) Pan"));
        QCOMPARE(f.List1->ListIndex(), 0);
        QCOMPARE(f.TBDinero->Text(), QStringLiteral("05€"));
        QCOMPARE(f.TBTiempo->Text(), QStringLiteral("15 : 00"));
        QVERIFY(f.Timer1->Enabled());
        QCOMPARE(f.CBTienda[3]->Caption(), QStringLiteral("Kiosko"));
        QCOMPARE(f.CBTienda[3]->BackColor(), kv::Rgb(255, 216, 255));
        // Calling the timer handler directly counts one second off, taking 15 : 00 to 14 : 59.
        f.Timer1_Timer();
        QCOMPARE(f.TBTiempo->Text(), QStringLiteral("14 : 59"));

        f.CBTienda[5]->RaiseClick();
        QVERIFY(f.Frame3->Visible() && !f.Frame2->Visible());
        // Leche is listed first but keeps ItemData 1, its position in the catalogue, so the order
        // on screen and the catalogue index are separate.
        QCOMPARE(f.LIDisponibles->ListCount(), 2);
        QCOMPARE(f.LIDisponibles->List(0), QStringLiteral("Leche"));
        QCOMPARE(f.LIDisponibles->ItemData(0), 1);
        // Row 1 is Pan. A double click and the Return key each add one unit, giving two loaves,
        // and then row 0 adds one Leche, as the basket lines below show.
        f.LIDisponibles->SetListIndex(1);
        f.LIDisponibles_DblClick();
        int enter = kv::keys::Return;
        f.LIDisponibles_KeyDown(enter, 0);
        f.LIDisponibles->SetListIndex(0);
        f.LIDisponibles_DblClick();
        QCOMPARE(f.LICesta->List(0), QStringLiteral("(2) Pan 1,25"));
        QCOMPARE(f.LICesta->List(1), QStringLiteral("(1) Leche 0,8"));

        f.CbContinuar->RaiseClick();
        QVERIFY(f.TbResultado->Visible() && !f.LIDisponibles->Visible());
        // One line per unit with the amount padded to a fixed width, and "+" before every line
        // after the first: two loaves and one Leche give three lines.
        QCOMPARE(f.TBCantidades->Text(), QStringLiteral("  1,25\r\n+  1,25\r\n+  0,80"));
        QCOMPARE(f.TBCantidades->Height(), 855);
        // The box's bottom edge, Top plus Height, must land within 15 twips of 7540 because
        // positions are rounded to whole pixels.
        QVERIFY(qAbs(f.TBCantidades->Top() + f.TBCantidades->Height() - 7540) < 15); // whole pixels
        // Typed from right to left.
        kv::testing::TypeText(f.TbResultado, QStringLiteral("3"));
        kv::testing::TypeText(f.TbResultado, QStringLiteral("3"));
        kv::testing::TypeText(f.TbResultado, QStringLiteral(","));
        kv::testing::TypeText(f.TbResultado, QStringLiteral("3"));
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("3,33"));
        // SetText skips the typing order to enter the basket total, 1,25 + 1,25 + 0,8 = 3,3. The
        // next step then asks how much change comes from 5 euros, and 5 − 3,3 = 1,7 is entered as
        // the answer.
        f.TbResultado->SetText(QStringLiteral("3,3"));
        f.CbContinuar->RaiseClick();
        QVERIFY(f.TbInstrucciones->Text().startsWith(QStringLiteral("Has entregado 5 euros")));
        f.TbResultado->SetText(QStringLiteral("1,7"));
        f.CbContinuar->RaiseClick();
        // After the change is accepted, the same button becomes the exit, and pressing it returns
        // to the shopping list with Pan marked as bought.
        QCOMPARE(f.CbContinuar->Caption(), QStringLiteral("&Salir"));
        f.CbContinuar->RaiseClick();
        QVERIFY(f.Frame2->Visible());
        QCOMPARE(f.List1->List(0), QStringLiteral("(X) Pan"));
        QCOMPARE(f.TBDinero->Text(), QStringLiteral("1,7 €"));
        QCOMPARE(seams->dialogs.messages.last().title, QStringLiteral("Compra terminada"));

        // Both queued answers are used up while going home, so the summary is the second-to-last
        // message rather than the last.
        seams->dialogs.msgAnswers = {kv::mb::OK, kv::mb::No};
        f.CBVolver->RaiseClick();
        QCOMPARE(seams->dialogs.messages.at(seams->dialogs.messages.size() - 2).prompt,
                 QStringLiteral("Has conseguido comprar todos los productos pedidos\r\nHas gastado justo el dinero "
                                "necesario.\r\nHas realizado la compra dentro del tiempo disponible."));
        QVERIFY(!f.IsLoaded());
    }

    // A pupil who shops with the mouse alone: a click enters the shop, a
    // double click on a product puts one unit into the basket, one on a
    // basket line takes one out.
    void compraConElRaton()
    {
        QVERIFY(kalvori5::GuardaProductos(Ruta(), {Hace("Pan", 1.25f, "Panadería"), Hace("Leche", 0.8f, "Panadería")})
                    .Guardado);
        auto& f = App().Get<Form7>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        kv::testing::MouseClick(f.CBTienda[5]);
        QVERIFY(f.Frame3->Visible());
        QCOMPARE(f.LIDisponibles->List(1), QStringLiteral("Pan"));
        // Reads the basket from top to bottom, so each comparison also checks the order of the
        // lines.
        auto cesta = [&f] {
            QStringList lineas;
            for (int i = 0; i < f.LICesta->ListCount(); ++i)
                lineas << f.LICesta->List(i);
            return lineas;
        };
        // Row 1 is Pan and row 0 is Leche. Each double click on the basket takes one unit from the
        // clicked line and removes the line once its count reaches zero: (2) Pan, then (1) Pan,
        // then gone, and then Leche goes.
        kv::testing::DoubleClickItem(f.LIDisponibles, 1);
        QCOMPARE(cesta(), QStringList{"(1) Pan 1,25"});
        kv::testing::DoubleClickItem(f.LIDisponibles, 1);
        kv::testing::DoubleClickItem(f.LIDisponibles, 0);
        QCOMPARE(cesta(), (QStringList{"(2) Pan 1,25", "(1) Leche 0,8"}));
        kv::testing::DoubleClickItem(f.LICesta, 0);
        QCOMPARE(cesta(), (QStringList{"(1) Pan 1,25", "(1) Leche 0,8"}));
        kv::testing::DoubleClickItem(f.LICesta, 0);
        QCOMPARE(cesta(), QStringList{"(1) Leche 0,8"});
        kv::testing::DoubleClickItem(f.LICesta, 0);
        QCOMPARE(cesta(), QStringList());
    }

    // An amount pasted at the checkout comes in as it was pasted, not units
    // first as typed keys go: "1,25" pays for the basket's one loaf.
    void importePegado_data()
    {
        // One row for each paste way that the helper offers, leaving out Drop.
        QTest::addColumn<int>("way");
        for (const auto& [name, way] : kv::testing::PasteWays())
            if (way != kv::testing::PasteWay::Drop)
                QTest::newRow(name) << int(way);
    }
    void importePegado()
    {
        QFETCH(int, way);
        QVERIFY(kalvori5::GuardaProductos(Ruta(), {Hace("Pan", 1.25f, "Panadería")}).Guardado);
        auto& f = App().Get<Form7>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        kv::testing::MouseClick(f.CBTienda[5]);
        // The basket holds one loaf at 1,25, so the pasted "1,25" is the exact total, and the
        // checkout moves on to the change step.
        kv::testing::DoubleClickItem(f.LIDisponibles, 0);
        kv::testing::MouseClick(f.CbContinuar);
        QVERIFY(f.TbResultado->Visible());
        f.TbResultado->SetFocus();
        kv::testing::PasteBy(f.TbResultado, kv::testing::PasteWay(way), QStringLiteral("1,25"));
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("1,25"));
        kv::testing::MouseClick(f.CbContinuar);
        QVERIFY2(f.TbInstrucciones->Text().startsWith(QStringLiteral("Has entregado")),
                 qPrintable(f.TbInstrucciones->Text()));
    }

    void teclasDeAcceso()
    {
        // A label's access key moves the focus to the control after it.
        auto& f = App().Get<Form7>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        // Each letter sent as an access key lands on the control that follows its label: the first
        // shop button, the money box, then the shopping list.
        QVERIFY(f.AccessKey(QLatin1Char('e')));
        QVERIFY(f.CBTienda[0]->HasFocus());
        QVERIFY(f.AccessKey(QLatin1Char('d')));
        QVERIFY(f.TBDinero->HasFocus());
        QVERIFY(f.AccessKey(QLatin1Char('l')));
        QVERIFY(f.List1->HasFocus());
    }

    void catalogoVacio()
    {
        auto& f = App().Get<Form7>();
        // With no catalogue written, the window opens with an empty list and reports the empty
        // catalogue in a message.
        f.Show(kv::Modal);
        QCOMPARE(f.List1->ListCount(), 0);
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("No hay productos en el catálogo."));
        // Going home at once is allowed: nothing is pending.
        seams->dialogs.msgAnswers = {kv::mb::OK, kv::mb::No};
        f.CBVolver->RaiseClick();
        QVERIFY(!f.IsLoaded());
    }

    void anadeProductoEnMemoria()
    {
        auto& f = App().Get<Form7>();
        f.Show(kv::Modal);
        // The answers are given in the order the prompts ask for them: name, price, shop.
        seams->dialogs.inputAnswers = {QStringLiteral("Pan"), QStringLiteral("1,2"), QStringLiteral("Panadería")};
        f.MnuOpcAdd->Click();
        QCOMPARE(seams->dialogs.inputs.first().title, QStringLiteral("Añadir producto"));
        QCOMPARE(f.Juego.Productos.size(), 1);
        QVERIFY(kalvori5::EsDeTienda(f.Juego.Productos[0], u"Panadería"));
        // The file is not written.
        QCOMPARE(QFileInfo(Ruta()).size(), 0);
    }
};

QTEST_MAIN(TestLaCompra)
#include "test_lacompra.moc"
