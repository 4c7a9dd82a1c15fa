// "Productos": the editor opened from the shop, its list, saving with
// "Aceptar" and the way back to the shop.

#include "common/core/text.h"
#include "common/testing/programtest.h"
#include "kalvori5/app.h"
#include "kalvori5/lacompra.h"
#include "kalvori5/productos.h"
#include "kalvori5/tests/producto.h"

#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <bit>

using kalvori5::App;
using kalvori5::DLGProductos;
using kalvori5::Form7;

using kalvori5::testing::Hace;

class TestProductos : public kv::testing::DataFileTest {
    Q_OBJECT
public:
    TestProductos() : DataFileTest(App, QStringLiteral("productos.dat")) {}

protected slots:
    // Every case starts with a catalogue of three products.
    void init()
    {
        DataFileTest::init();
        QVERIFY(kalvori5::GuardaProductos(Ruta(), {Hace("Manzanas", 1.25f, "Frutería"), Hace("Pollo", 4, "Carnicería"),
                                                   Hace("Peras", 2, "Frutería")})
                    .Guardado);
    }

private slots:
    void abreDesdeLaTiendaYGuarda()
    {
        auto& tienda = App().Get<Form7>();
        tienda.Show(kv::Modal);
        tienda.MnuOpcPro->Click();
        QVERIFY(!tienda.IsLoaded());
        auto& d = App().Get<DLGProductos>();
        QVERIFY(d.IsLoaded());
        QCOMPARE(d.Ruta, Ruta());
        QCOMPARE(d.List1->ListCount(), 3);
        QCOMPARE(d.List1->ItemData(0), 1);
        QCOMPARE(d.List1->ListIndex(), -1);

        d.List1->SetListIndex(1); // Manzanas
        QCOMPARE(d.TBDatos[2]->Text(), QStringLiteral("1,25"));
        d.TBDatos[2]->SetText(QStringLiteral("1,5"));
        d.OKButton->RaiseClick();
        QVERIFY(!d.IsLoaded());
        QVERIFY(tienda.IsLoaded());
        QCOMPARE(seams->modalShown.last(), QStringLiteral("Form7"));
        QCOMPARE(tienda.Juego.Productos[0].Precio, 1.5f);
    }

    void laListaConElFocoNoEligeLinea()
    {
        auto& d = App().Get<DLGProductos>();
        d.Ruta = Ruta();
        QVERIFY(kv::testing::ShowAndActivate(d, kv::Modal));
        d.List1->SetFocus();
        QVERIFY(d.List1->HasFocus());
        QCOMPARE(d.List1->ListIndex(), -1);
        QVERIFY(!d.Editor.Editando);
        QCOMPARE(d.TBDatos[0]->Text(), QString());
    }

    // The window asked to close during each input box of "Añadir" and
    // "Modificar" stays: the handler goes on with its list, and nothing is
    // saved until "Aceptar".
    void cerrarDuranteLasPreguntas_data()
    {
        QTest::addColumn<bool>("modifica");
        QTest::newRow("Añadir") << false;
        QTest::newRow("Modificar") << true;
    }
    void cerrarDuranteLasPreguntas()
    {
        QFETCH(bool, modifica);
        auto& d = App().Get<DLGProductos>();
        d.Ruta = Ruta();
        d.Show(kv::Modal);
        const QByteArray antes = Lee();
        QStringList log;
        kv::testing::CloseDuringEveryBox(seams->dialogs, d, log);
        // "Añadir" asks the name, the price and the shop; "Modificar" the
        // shop, the name and the price.
        if (modifica)
            seams->dialogs.inputAnswers = {QStringLiteral("Panadería"), QStringLiteral("Pan"), QStringLiteral("0,8")};
        else
            seams->dialogs.inputAnswers = {QStringLiteral("Pan"), QStringLiteral("0,8"), QStringLiteral("Panadería")};
        if (modifica)
            d.List1->SetListIndex(0);
        QTest::mouseClick(modifica ? d.CBModif : d.CBAdd, Qt::LeftButton);
        QCOMPARE(seams->dialogs.inputs.size(), 3);
        for (const QString& l : log)
            QVERIFY2(l.endsWith(QStringLiteral(": stays")), qPrintable(l));
        QVERIFY(d.IsLoaded());
        QCOMPARE(d.List1->ListCount(), modifica ? 3 : 4);
        QCOMPARE(Lee(), antes);

        seams->dialogs.onMessage = nullptr;
        seams->dialogs.onInput = nullptr;
        QTest::mouseClick(d.OKButton, Qt::LeftButton);
        QVERIFY(!d.IsLoaded());
        const kalvori5::Catalogo guardado = kalvori5::CargaProductos(Ruta()).Productos;
        QCOMPARE(int(guardado.size()), modifica ? 3 : 4);
        QVERIFY(std::any_of(guardado.begin(), guardado.end(),
                            [](const kalvori5::Producto& p) { return p.TextoNombre().trimmed() == u"Pan"; }));
    }

    // A field pasted with characters that no key types (DEL, a C1 control
    // of a mis-decoded text) saves the bytes of the same field typed without
    // them: the price «1,5» so pasted is 1,5.
    void unCampoPegadoSeGuardaComoTecleado_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("tienda") << 0 << "Mercado";
        QTest::newRow("nombre") << 1 << "Manzanas verdes";
        QTest::newRow("precio") << 2 << "1,5";
    }
    void unCampoPegadoSeGuardaComoTecleado()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        const QByteArray antes = Lee();
        QList<QByteArray> guardados;
        for (const bool pegado : {false, true}) {
            Escribe(antes);
            auto& d = App().Get<DLGProductos>();
            d.Ruta = Ruta();
            QVERIFY(kv::testing::ShowAndActivate(d, kv::Modal));
            kv::testing::ClickItem(d.List1, 1);
            QCOMPARE(d.TBDatos[2]->Text(), QStringLiteral("1,25"));
            kv::TextBox* caja = d.TBDatos[campo];
            caja->SetFocus();
            caja->SetSelLength(int(caja->Text().size()));
            if (pegado)
                kv::testing::PasteBy(caja, kv::testing::PasteWay::CtrlV,
                                     texto + QChar(0x7F) + QChar(0x81) + QChar(0x9D));
            else
                kv::testing::TypeText(caja, texto);
            QCOMPARE(caja->Text(), texto);
            kv::testing::MouseClick(d.OKButton);
            QVERIFY(!d.IsLoaded());
            guardados << Lee();
        }
        QCOMPARE(guardados[1], guardados[0]);
        QVERIFY(guardados[0] != antes);
        const kalvori5::LecturaProductos leidos = kalvori5::CargaProductos(Ruta());
        const auto manzanas = std::find_if(leidos.Productos.begin(), leidos.Productos.end(),
                                           [](const kalvori5::Producto& p) { return p.Precio != 4 && p.Precio != 2; });
        QVERIFY(manzanas != leidos.Productos.end());
        QCOMPARE(manzanas->Precio, campo == 2 ? 1.5f : 1.25f);
    }

    // A shop or a name holding a character no key types, put into its box
    // or answered to "&Añadir" or "&Modificar", is refused as one the
    // catalogue cannot hold: the message shows and nothing reaches the file.
    // The message names the field, as the editor shows it, and says
    // whether its text holds control characters.
    void unTextoNoTecleadoNoLlegaAlCatalogo_data()
    {
        QTest::addColumn<QString>("via"); // "caja", "Añadir" or "Modificar"
        QTest::addColumn<int>("campo");   // 0 shop, 1 name
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        const QString control = QStringLiteral(
            "El campo «%1» contiene caracteres de control, que no se pueden guardar en el catálogo.");
        const QString sinByte =
            QStringLiteral("El campo «%1» contiene caracteres que no se pueden guardar en el catálogo.");
        const QString tienda = QStringLiteral("Tienda"), nombre = QStringLiteral("Nombre");
        QTest::newRow("nombre en su caja") << "caja" << 1 << QStringLiteral("Manzanas\u0001") << control.arg(nombre);
        QTest::newRow("tienda en su caja") << "caja" << 0 << QStringLiteral("Frutería\nverde") << control.arg(tienda);
        QTest::newRow("nombre en Añadir") << "Añadir" << 1 << QStringLiteral("Pan\u0001") << control.arg(nombre);
        QTest::newRow("tienda en Añadir") << "Añadir" << 0 << QStringLiteral("Panader\u0081ía") << control.arg(tienda);
        QTest::newRow("nombre en Modificar") << "Modificar" << 1 << QStringLiteral("Manzanas\u007F")
                                             << control.arg(nombre);
        QTest::newRow("tienda en Modificar") << "Modificar" << 0 << QStringLiteral("Frutería\t") << control.arg(tienda);
        QTest::newRow("nombre sin byte en Añadir") << "Añadir" << 1 << QStringLiteral("Pan ☃") << sinByte.arg(nombre);
        QTest::newRow("tienda sin byte en Modificar") << "Modificar" << 0 << QStringLiteral("Frutería ☃")
                                                      << sinByte.arg(tienda);
    }
    void unTextoNoTecleadoNoLlegaAlCatalogo()
    {
        QFETCH(QString, via);
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        const QByteArray antes = Lee();
        auto& d = App().Get<DLGProductos>();
        d.Ruta = Ruta();
        QVERIFY(kv::testing::ShowAndActivate(d, kv::Modal));
        kv::testing::ClickItem(d.List1, 1); // Manzanas
        QCOMPARE(d.TBDatos[1]->Text(), QStringLiteral("Manzanas"));
        kv::CommandButton* boton = d.OKButton;
        if (via == u"caja") {
            d.TBDatos[campo]->SetText(texto);
        } else if (via == u"Añadir") {
            // Asked in the order name, price, shop.
            seams->dialogs.inputAnswers = {QStringLiteral("Pan"), QStringLiteral("0,8"), QStringLiteral("Panadería")};
            seams->dialogs.inputAnswers[campo == 1 ? 0 : 2] = texto;
            boton = d.CBAdd;
        } else {
            // Asked in the order shop, name, price.
            seams->dialogs.inputAnswers = {QStringLiteral("Frutería"), QStringLiteral("Manzanas"),
                                           QStringLiteral("1,25")};
            seams->dialogs.inputAnswers[campo] = texto;
            boton = d.CBModif;
        }
        kv::testing::MouseClick(boton);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.lastMessage(), mensaje);
        QVERIFY(d.IsLoaded());
        QCOMPARE(d.List1->ListCount(), 3);
        if (boton != d.OKButton) {
            kv::testing::MouseClick(d.OKButton);
            QVERIFY(!d.IsLoaded());
        }
        QCOMPARE(Lee(), antes);
    }

    // A record read with bytes no key types (a control byte in its name,
    // one that Windows-1252 leaves undefined in its shop) is saved back as
    // it was read when another product is edited, after the boxes showed
    // it, and when "&Modificar" on it is answered with Enter on the shop and
    // the name the input boxes offer and a new price.
    void unRegistroLeidoSeGuardaComoEra_data()
    {
        QTest::addColumn<bool>("modifica");
        QTest::newRow("otro producto editado") << false;
        QTest::newRow("Modificar con lo ofrecido") << true;
    }
    void unRegistroLeidoSeGuardaComoEra()
    {
        QFETCH(bool, modifica);
        kalvori5::Producto raro = Hace("Queso", 3, "Quesería");
        raro.Nombre[5] = '\x01';
        raro.Tienda[8] = '\x81';
        QVERIFY(kalvori5::GuardaProductos(Ruta(), {Hace("Manzanas", 1.25f, "Frutería"), raro}).Guardado);
        const QByteArray antes = Lee();
        auto& d = App().Get<DLGProductos>();
        d.Ruta = Ruta();
        QVERIFY(kv::testing::ShowAndActivate(d, kv::Modal));
        QCOMPARE(d.List1->ListCount(), 2);
        const int filaRaro = d.List1->ItemData(0) == 1 ? 0 : 1;
        kv::testing::ClickItem(d.List1, filaRaro);
        QCOMPARE(d.TBDatos[1]->Text(), QStringLiteral("Queso\u0001"));
        if (modifica) {
            // The input box shows what it is offered as it takes text in;
            // Enter answers what it shows.
            seams->dialogs.onInput = [this](const kv::testing::Shown& caja) {
                seams->dialogs.inputAnswers.push_back(caja.prompt == u"Precio:" ? QStringLiteral("1,5")
                                                                                 : kv::OneLinePasted(caja.defaultText));
            };
            kv::testing::MouseClick(d.CBModif);
            QCOMPARE(seams->dialogs.inputs.size(), 3);
            seams->dialogs.onInput = nullptr;
        } else {
            kv::testing::ClickItem(d.List1, 1 - filaRaro);
            kv::TextBox* precio = d.TBDatos[2];
            precio->SetFocus();
            precio->SetSelLength(int(precio->Text().size()));
            kv::testing::TypeText(precio, QStringLiteral("1,5"));
        }
        kv::testing::MouseClick(d.OKButton);
        QVERIFY2(seams->dialogs.messages.isEmpty(), qPrintable(seams->dialogs.lastMessage()));
        QVERIFY(!d.IsLoaded());
        // Only the price of the product edited changed.
        QByteArray esperado = antes;
        const qsizetype n = qsizetype(kalvori5::LongitudRegistro);
        const float precio = 1.5f;
        qToLittleEndian(std::bit_cast<quint32>(precio),
                        esperado.data() + (modifica ? n : 0) + qsizetype(kalvori5::LongitudNombre));
        QCOMPARE(Lee(), esperado);
    }

    // "Aceptar" refused for a text the catalogue cannot hold leaves the
    // boxes as the teacher left them: Ctrl+Z takes the typing back, and
    // "Aceptar" then saves the record as it was read.
    void aceptarRechazadoDejaLasCajas_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("tienda") << 0 << QStringLiteral(" artesana")
                                << QStringLiteral("El campo «Tienda» contiene caracteres de control, que no se pueden "
                                                  "guardar en el catálogo.");
        QTest::newRow("nombre") << 1 << QStringLiteral(" curado")
                                << QStringLiteral("El campo «Nombre» contiene caracteres de control, que no se pueden "
                                                  "guardar en el catálogo.");
    }
    void aceptarRechazadoDejaLasCajas()
    {
        QFETCH(int, campo);
        QFETCH(QString, tecleado);
        QFETCH(QString, mensaje);
        kalvori5::Producto raro = Hace("Queso", 3, "Quesería");
        raro.Nombre[5] = '\x01';
        raro.Tienda[8] = '\x81';
        QVERIFY(kalvori5::GuardaProductos(Ruta(), {raro}).Guardado);
        const QByteArray antes = Lee();
        auto& d = App().Get<DLGProductos>();
        d.Ruta = Ruta();
        QVERIFY(kv::testing::ShowAndActivate(d, kv::Modal));
        kv::testing::ClickItem(d.List1, 0);
        kv::TextBox* caja = d.TBDatos[campo];
        const QString cargado = caja->Text();
        QVERIFY(!kv::AllTyped(cargado));
        kv::testing::MouseClick(caja);
        kv::testing::PressKey(caja, Qt::Key_End);
        kv::testing::TypeText(caja, tecleado);
        QCOMPARE(caja->Text(), cargado + tecleado);

        kv::testing::MouseClick(d.OKButton);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.lastMessage(), mensaje);
        QVERIFY(d.IsLoaded());
        QCOMPARE(Lee(), antes);
        QCOMPARE(caja->Text(), cargado + tecleado);

        kv::testing::MouseClick(caja);
        kv::testing::PressKey(caja, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
        QCOMPARE(caja->Text(), cargado);
        kv::testing::MouseClick(d.OKButton);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QVERIFY(!d.IsLoaded());
        QCOMPARE(Lee(), antes);
    }

    void cancelarNoGuarda()
    {
        auto& tienda = App().Get<Form7>();
        tienda.Show(kv::Modal);
        tienda.MnuOpcPro->Click();
        auto& d = App().Get<DLGProductos>();
        d.List1->SetListIndex(0);
        d.CBElim->RaiseClick();
        QCOMPARE(d.List1->ListCount(), 2);
        d.CancelButton->RaiseClick();
        QVERIFY(tienda.IsLoaded());
        QCOMPARE(tienda.Juego.Productos.size(), 3);
    }
};

QTEST_MAIN(TestProductos)
#include "test_productos.moc"
