// Every number and every text that kalvori5's exercise windows show, at the
// options' largest choices, shows whole: each window is worked at its widest
// cases (drawn with seeded numbers, and typed in where the input box takes
// a limited number of digits), the solution shown, and every visible
// control's text measured in its own font against the room it has.

#include "common/core/keycodes.h"
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori5/app.h"
#include "kalvori5/colocaysuma.h"
#include "kalvori5/diezcienmil.h"
#include "kalvori5/divisiones.h"
#include "kalvori5/lacompra.h"
#include "kalvori5/mayorymenor.h"
#include "kalvori5/productos.h"
#include "kalvori5/restas.h"
#include "kalvori5/sumas.h"
#include "kalvori5/tests/producto.h"

#include <QTest>

using kalvori5::App;
using kv::testing::RndParaCifras;

namespace {

using Cortes = kv::testing::TextosCortados;

} // namespace

class TestTextosCompletos : public kv::testing::DataFileTest {
    Q_OBJECT
public:
    TestTextosCompletos() : kv::testing::DataFileTest(App, QStringLiteral("productos.dat")) {}

private:
    // Sums and subtractions at seven digits and six decimals: the widest
    // operands, drawn and typed, the solution and a verdict.
    template <typename Ventana>
    void Cuenta(double operando1, double operando2)
    {
        auto& f = App().Get<Ventana>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Cortes cortes;
        f.MnuOpcCifLis[6]->Press();
        seams->random.Push({RndParaCifras(operando1, 13), RndParaCifras(operando2, 13)});
        f.MnuOpcDeCLis[6]->Press();
        QCOMPARE(f.Operando1 * 1e6, operando1);
        cortes.Mira(f);
        f.Command2[2]->Press();
        cortes.Mira(f);
        f.Text3->SetText(QString());
        f.Command1->Press();
        cortes.Mira(f);
        // Typed operands of the same widths, lined up by their commas.
        seams->dialogs.inputAnswers = {QStringLiteral("9999999,999999"), QStringLiteral("1,5")};
        f.MnuOpcIn1->Press();
        f.MnuOpcIn2->Press();
        QCOMPARE(f.Text2[1]->Text(), QStringLiteral("        1,5     "));
        cortes.Mira(f);
        f.Command2[2]->Press();
        cortes.Mira(f);
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
        f.Unload();
    }

private slots:
    void sumas() { Cuenta<kalvori5::Form2>(9999999999999.0, 9999999999999.0); }
    void restas() { Cuenta<kalvori5::Form3>(9999999999999.0, 1000000000001.0); }

    // Nine digits and five decimals over nine digits, and over one digit
    // (the longest quotient); typed numbers of nine digits.
    void divisiones()
    {
        auto& f = App().Get<kalvori5::Form5>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Cortes cortes;
        f.MnuOpcDivLis[8]->Press();
        f.MnuOpcDeDLis[5]->Press();
        for (bool restas : {false, true})
            for (int cifrasDivisor : {9, 1}) {
                if (restas != f.RestasIntermedias)
                    f.MnuOpcRes->Press();
                const double divisor = cifrasDivisor == 9 ? 999999999.0 : 2.0;
                seams->random.Push({RndParaCifras(99999999999999.0, 14), RndParaCifras(divisor, cifrasDivisor)});
                f.MnuOpcDisLis[cifrasDivisor - 1]->Press();
                QCOMPARE(f.Divisor, divisor);
                cortes.Mira(f);
                f.Command2[2]->Press();
                cortes.Mira(f);
                f.Command1->Press();
                cortes.Mira(f);
            }
        // Typed: the largest dividend and divisor the input boxes take.
        seams->dialogs.inputAnswers = {QStringLiteral("999999999"), QStringLiteral("999999999")};
        f.MnuOpcInt->Press();
        f.MnuOpcInd->Press();
        QCOMPARE(f.Divisor, 999999999.0);
        cortes.Mira(f);
        f.Command2[2]->Press();
        cortes.Mira(f);
        seams->dialogs.inputAnswers = {QStringLiteral("1")};
        f.MnuOpcInd->Press();
        f.Command2[2]->Press();
        cortes.Mira(f);
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
        f.Unload();
    }

    // The division typed: the largest dividend and divisor the input boxes
    // take, the longest right quotient (nine digits and five decimals over
    // 1) typed with real keys before "&Hecho", and the counters at 250
    // exercises and 250 errors, each a real press of "&Hecho".
    void divisionesTecleadas()
    {
        auto& f = App().Get<kalvori5::Form5>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Cortes cortes;
        f.MnuOpcDeDLis[5]->Press();
        seams->dialogs.inputAnswers = {QStringLiteral("999999999"), QStringLiteral("1")};
        f.MnuOpcInt->Press();
        f.MnuOpcInd->Press();
        QCOMPARE(f.Dividendo, 999999999.0);
        f.Text3->SetFocus();
        kv::testing::TypeText(f.Text3, QStringLiteral("999999999,00000"));
        cortes.Mira(f, QStringLiteral("quotient typed"));
        f.Text3->SetText(QString());
        for (int i = 0; i < 250; ++i)
            QTest::mouseClick(f.Command1->widget(), Qt::LeftButton);
        QCOMPARE(f.Contador.NumEjercicios(), 250);
        QCOMPARE(f.Contador.NumErrores(), 250);
        cortes.Mira(f, QStringLiteral("250 exercises and 250 errors"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
        f.Unload();
    }

    // Both questions, a few rounds of six numbers, and the counters after
    // wrong and right clicks.
    void mayorYMenor()
    {
        auto& f = App().Get<kalvori5::Form6>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Cortes cortes;
        for (int semilla = 1; semilla <= 6; ++semilla) {
            kv::testing::Siembra(seams->random, semilla);
            const int correcto = f.IndiceCorrecto;
            const int otro = correcto == 0 ? 1 : 0;
            cortes.Mira(f);
            f.CbNúmero[otro]->RaiseClick();
            cortes.Mira(f);
            f.CbNúmero[correcto]->RaiseClick();
            cortes.Mira(f);
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
        f.Unload();
    }

    // Four digits in the first factor and powers up to 10 000, both
    // operations: the widest factors, results and their exponent forms.
    void diezCienMil()
    {
        auto& f = App().Get<kalvori5::FrmUnidad>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Cortes cortes;
        f.MnuOpcCi2Lis[3]->Press();
        for (double divide : {0.2, 0.7})
            for (int potencia : {1, 4}) { // x / 10 or x / 10 000
                // x = 9999, its power, 10 000 as the second factor, the operation.
                seams->random.Push({RndParaCifras(9999, 4), kv::testing::RndPara(potencia - 1, 4, 0),
                                    kv::testing::RndPara(3, 4, 0), divide});
                f.MnuOpcCi1Lis[3]->Press();
                cortes.Mira(f);
                f.Command2[2]->Press();
                cortes.Mira(f);
                f.Command1->Press();
                cortes.Mira(f);
            }
        f.TBRespuesta->SetText(QStringLiteral("0"));
        f.Command1->Press();
        cortes.Mira(f);
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
        f.Unload();
    }

    // Six addends of up to five digits: the rows, the solution (whole parts
    // of five digits and the total) and the verdicts.
    void colocaYSuma()
    {
        auto& f = App().Get<kalvori5::FormColoSuma>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Cortes cortes;
        f.MnuOpcCifLis[f.MnuOpcCifLis.UBound()]->Press();
        for (int semilla = 1; semilla <= 8; ++semilla) {
            kv::testing::Siembra(seams->random, semilla);
            f.MnuOpcSumLis[f.MnuOpcSumLis.UBound()]->Press();
            cortes.Mira(f);
            f.Command2[2]->Press();
            cortes.Mira(f);
            f.Command1->Press();
            cortes.Mira(f);
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
        f.Unload();
    }

    // Ten products on the list, of the longest names and the dearest prices
    // the checkout's column writes (sums of four whole digits); every shop visited, every product it
    // sells put in the basket and paid for through the four checkout steps.
    void laCompra()
    {
        kalvori5::Catalogo catalogo;
        const QStringList tiendas = {"Carnicería", "Charcutería", "Frutería",   "Kiosko",     "Librería",
                                     "Panadería",  "Papelería",   "Pastelería", "Pescadería", "Supermercado"};
        // Two products in each shop, nine in the supermarket (as many as
        // the shop's own catalogue puts in one shop).
        for (const QString& tienda : tiendas)
            for (int i = 0; i < (tienda == tiendas.last() ? 9 : 2); ++i)
                catalogo.push_back(kalvori5::testing::Hace(QStringLiteral("Costillas de cordero (500 g) %1").arg(i),
                                                           i % 2 ? 888.88f : 999.99f, tienda));
        QVERIFY(kalvori5::GuardaProductos(Ruta(), catalogo).Guardado);
        auto& f = App().Get<kalvori5::Form7>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Cortes cortes;
        seams->dialogs.inputAnswers = {QStringLiteral("10")};
        kv::testing::Siembra(seams->random, 1, 400);
        f.MnuOpcNum->Press();
        QCOMPARE(f.List1->ListCount(), 10);
        cortes.Mira(f);
        for (int tienda = 0; tienda < 10; ++tienda) {
            f.Juego.Dinero = 99999.0f; // enough for every product of the shop
            f.CBTienda[tienda]->RaiseClick();
            for (int i = 0; i < f.LIDisponibles->ListCount(); ++i) {
                f.LIDisponibles->SetListIndex(i);
                kv::testing::PressKey(f.LIDisponibles, Qt::Key_Return);
            }
            cortes.Mira(f);
            f.CbContinuar->RaiseClick(); // the prices to add up
            cortes.Mira(f);
            f.TbResultado->SetText(QString::number(f.Juego.SumaCesta, 'f', 2).replace(u'.', u','));
            f.CbContinuar->RaiseClick(); // the notes and the change
            cortes.Mira(f);
            f.TbResultado->SetText(QString::number(f.Juego.Entregado - f.Juego.Pagado, 'f', 2).replace(u'.', u','));
            f.CbContinuar->RaiseClick(); // the summary
            cortes.Mira(f);
            f.CbContinuar->RaiseClick(); // back in the street
            cortes.Mira(f);
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
        f.Unload();
    }

    // The catalogue editor, with each product of the catalogue loaded into
    // its boxes.
    void editorDeProductos()
    {
        auto& f = App().Get<kalvori5::DLGProductos>();
        kalvori5::Catalogo catalogo{kalvori5::testing::Hace(QStringLiteral("Costillas de cordero (500 g)"), 999.99f,
                                                            QStringLiteral("Supermercado")),
                                    kalvori5::testing::Hace(QStringLiteral("Atlas del mundo"), 18.75f, QStringLiteral("Librería"))};
        QVERIFY(kalvori5::GuardaProductos(Ruta(), catalogo).Guardado);
        f.Ruta = Ruta();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Cortes cortes;
        QVERIFY(f.List1->ListCount() > 1);
        for (int i = 0; i < f.List1->ListCount(); ++i) {
            f.List1->SetListIndex(i);
            cortes.Mira(f);
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
        f.Unload();
    }
};

QTEST_MAIN(TestTextosCompletos)
#include "test_textoscompletos.moc"
