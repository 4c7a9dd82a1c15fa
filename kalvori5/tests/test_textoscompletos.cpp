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
#include "kalvori5/multiplicaciones.h"
#include "kalvori5/productos.h"
#include "kalvori5/restas.h"
#include "kalvori5/sumas.h"
#include "kalvori5/tests/producto.h"

#include <QTest>

using kalvori5::App;
using kv::testing::RndParaCifras;

namespace {

using Cortes = kv::testing::TextosCortados;

void Pulsa(kv::CommandButton* b)
{
    kv::testing::MouseClick(b->widget());
}

// Types `texto` into `caja` from its last character to its first, as the
// answer boxes that write from right to left take it: each key lands in
// front of the ones typed before. The caret does not step back after a
// group point: the pupil moves it with the Left key.
void TecleaDeDerechaAIzquierda(kv::TextBox* caja, const QString& texto, QStringView sinRetroceso = u".")
{
    caja->SetFocus();
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        kv::testing::TypeText(caja, texto.mid(i, 1));
        if (sinRetroceso.contains(texto[i]))
            kv::testing::PressKey(caja, Qt::Key_Left);
    }
    QCOMPARE(caja->Text(), texto);
}

// Types `texto` over a row written in overwrite mode, from its first
// character.
void Sobrescribe(kv::TextBox* fila, const QString& texto)
{
    fila->SetFocus();
    kv::testing::PressKey(fila, Qt::Key_Home);
    kv::testing::TypeText(fila, texto);
}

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

    // Sums and subtractions: the operands typed on F2 and F3 at the widths
    // the menus draw (seven digits and six decimals; a negative one with a
    // digit less, so that its sign takes that digit's place), and the right
    // answer typed from right to left, group points and sign included,
    // measured before and after "&Hecho".
    void cuentasTecleadas()
    {
        Cortes cortes;
        auto cuenta = [&](kv::sumas::VentanaCuentaDecimal& f, const QString& uno, const QString& dos,
                          const QString& respuesta) {
            QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
            const QString cuando = f.Caption() + QStringLiteral(" ") + uno + QStringLiteral(", ") + dos;
            seams->dialogs.inputAnswers = {uno, dos};
            kv::testing::PressKey(f.Text3, Qt::Key_F2);
            kv::testing::PressKey(f.Text3, Qt::Key_F3);
            QCOMPARE(seams->dialogs.inputs.size() % 2, 0);
            cortes.Mira(f, cuando);
            TecleaDeDerechaAIzquierda(f.Text3, respuesta, u".-");
            cortes.Mira(f, cuando + QStringLiteral(", typed"));
            kv::testing::PressKey(f.Text3, Qt::Key_Return);
            QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));
            cortes.Mira(f, cuando + QStringLiteral(", checked"));
            f.Unload();
        };
        const QString mayor = QStringLiteral("9999999,999999");
        const QString negativo = QStringLiteral("-999999,999999");
        auto& sumas = App().Get<kalvori5::Form2>();
        cuenta(sumas, mayor, mayor, QStringLiteral("19.999.999,999998"));
        cuenta(sumas, negativo, negativo, QStringLiteral("-1.999.999,999998"));
        auto& restas = App().Get<kalvori5::Form3>();
        cuenta(restas, mayor, negativo, QStringLiteral("10.999.999,999998"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // Factors of ten digits and five decimals, the largest F2 and F3 take;
    // every row's product and the result typed from right to left.
    void multiplicacionTecleada()
    {
        Cortes cortes;
        auto& f = App().Get<kalvori5::Form4>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        const QString mayor = QStringLiteral("9999999999,99999");
        seams->dialogs.inputAnswers = {mayor, mayor};
        f.MnuOpcIn1->Press();
        f.MnuOpcIn2->Press();
        QCOMPARE(f.TbFactor[1]->Text(), mayor);
        cortes.Mira(f, QStringLiteral("typed factors"));
        Pulsa(f.Command2[2]);
        QStringList filas;
        for (int i : f.TbParcial.Indexes())
            filas << f.TbParcial[i]->Text();
        const QString resultado = f.TbResultado->Text();
        Pulsa(f.Command2[1]);
        for (int i : f.TbParcial.Indexes())
            TecleaDeDerechaAIzquierda(f.TbParcial[i], filas[i], u" ");
        TecleaDeDerechaAIzquierda(f.TbResultado, resultado);
        cortes.Mira(f, QStringLiteral("typed rows and result"));
        Pulsa(f.Command1);
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto "));
        cortes.Mira(f, QStringLiteral("checked"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
        f.Unload();
    }

    // The widest right answers of four-digit numbers by 10 000 typed in:
    // 0,9999 / 10 000 written out in plain digits, and 999,9 x 10 000.
    void diezCienMilTecleado()
    {
        Cortes cortes;
        auto& f = App().Get<kalvori5::FrmUnidad>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        f.MnuOpcCi2Lis[3]->Press();
        const struct {
            int decimales;
            double divide;
            const char* respuesta;
        } casos[] = {{4, 0.7, "0,00009999"}, {1, 0.2, "9999000"}};
        for (const auto& c : casos) {
            seams->random.Push({RndParaCifras(9999, 4), kv::testing::RndPara(c.decimales - 1, 4, 0),
                                kv::testing::RndPara(3, 4, 0), c.divide});
            f.MnuOpcCi1Lis[3]->Press();
            f.TBRespuesta->SetFocus();
            kv::testing::TypeText(f.TBRespuesta, QLatin1String(c.respuesta));
            cortes.Mira(f, QLatin1String(c.respuesta));
            kv::testing::PressKey(f.TBRespuesta, Qt::Key_Return);
            QCOMPARE(f.TbResultado->Text(), QStringLiteral("Resultado correcto "));
            cortes.Mira(f, QLatin1String(c.respuesta) + QStringLiteral(", checked"));
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
        f.Unload();
    }

    // Six addends of five digits: the solution typed row by row in
    // overwrite mode, then every row full of the widest digit.
    void colocaYSumaTecleada()
    {
        Cortes cortes;
        auto& f = App().Get<kalvori5::FormColoSuma>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        f.MnuOpcCifLis[f.MnuOpcCifLis.UBound()]->Press();
        for (int semilla = 1; semilla <= 4; ++semilla) {
            kv::testing::Siembra(seams->random, semilla);
            f.MnuOpcSumLis[f.MnuOpcSumLis.UBound()]->Press();
            Pulsa(f.Command2[2]);
            QStringList filas;
            for (int i = 0; i < f.NumSumandos; ++i)
                filas << f.TbSumando[i]->Text();
            const QString resultado = f.TbResultado->Text();
            Pulsa(f.Command2[1]);
            for (int i = 0; i < f.NumSumandos; ++i)
                Sobrescribe(f.TbSumando[i], filas[i]);
            Sobrescribe(f.TbResultado, resultado);
            QCOMPARE(f.TbResultado->Text().trimmed(), resultado.trimmed());
            cortes.Mira(f, QStringLiteral("seed %1, typed").arg(semilla));
            Pulsa(f.Command1);
            QCOMPARE(f.Text1->Text().trimmed(), QStringLiteral("Resultado correcto"));
            cortes.Mira(f, QStringLiteral("seed %1, checked").arg(semilla));
        }
        for (int i = 0; i < f.NumSumandos; ++i)
            Sobrescribe(f.TbSumando[i], QString(f.TbSumando[i]->MaxLength(), u'8'));
        Sobrescribe(f.TbResultado, QString(f.TbResultado->MaxLength(), u'8'));
        cortes.Mira(f, QStringLiteral("full rows"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
        f.Unload();
    }

    // The counters at three digits, reached as the pupil reaches them: 250
    // wrong checks of an empty answer, or 250 rounds of a wrong and a right
    // number.
    void contadoresDeTresCifras()
    {
        Cortes cortes;
        auto cuenta = [&](kv::sumas::VentanaCuentaDecimal& f) {
            QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
            f.Text3->SetFocus();
            for (int i = 0; i < 250; ++i)
                kv::testing::PressKey(f.Text3, Qt::Key_Return);
            QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:250; Errores:250"));
            cortes.Mira(f, f.Caption());
            f.Unload();
        };
        cuenta(App().Get<kalvori5::Form2>());
        cuenta(App().Get<kalvori5::Form3>());

        auto& producto = App().Get<kalvori5::Form4>();
        QVERIFY(kv::testing::ShowAndActivate(producto, kv::Modal));
        for (int i = 0; i < 250; ++i)
            Pulsa(producto.Command1);
        QCOMPARE(producto.Contador.NumErrores(), 250);
        cortes.Mira(producto, producto.Caption());
        producto.Unload();

        auto& mayor = App().Get<kalvori5::Form6>();
        QVERIFY(kv::testing::ShowAndActivate(mayor, kv::Modal));
        for (int i = 0; i < 250; ++i) {
            const int correcto = mayor.IndiceCorrecto;
            Pulsa(mayor.CbNúmero[correcto == 0 ? 1 : 0]);
            Pulsa(mayor.CbNúmero[correcto]);
        }
        QCOMPARE(mayor.Text2->Text(), QStringLiteral("Aciertos: 250;   Errores: 250."));
        cortes.Mira(mayor, mayor.Caption());
        mayor.Unload();
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The shop with the answers typed as the pupil types them, from right to
    // left: the dearest basket the column writes (nine products of up to
    // 999,99, a sum of four whole digits) and its change; then a product of
    // the longest name "&Añadir producto" takes, put 250 times into the
    // basket: a column taller than the shop, a sum of four whole digits
    // again, and the summary.
    void laCompraTecleada()
    {
        kalvori5::Catalogo catalogo;
        for (int i = 0; i < 9; ++i)
            catalogo.push_back(kalvori5::testing::Hace(QStringLiteral("Costillas de cordero (500 g) %1").arg(i),
                                                       i % 2 ? 888.88f : 999.99f, QStringLiteral("Supermercado")));
        QVERIFY(kalvori5::GuardaProductos(Ruta(), catalogo).Guardado);
        auto& f = App().Get<kalvori5::Form7>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Cortes cortes;
        const QString nombre =
            QStringLiteral("Costillas de cordero lechal de la sierra, cortadas finas y envasadas al vacío en bandejas de 500 gr.");
        QCOMPARE(nombre.size(), 100);
        seams->dialogs.inputAnswers = {nombre, QStringLiteral("39,99"), QStringLiteral("Supermercado")};
        kv::testing::PressKey(f.List1, Qt::Key_F2);
        QCOMPARE(f.Juego.Productos.size(), 10);
        auto importe = [](float x) { return QString::number(x, 'f', 2).replace(u'.', u','); };
        // The nine products once each, then the new one 250 times.
        const QList<QList<int>> cestas = {{0, 1, 2, 3, 4, 5, 6, 7, 8}, QList<int>(250, 9)};
        for (const QList<int>& cesta : cestas) {
            f.Juego.Dinero = 99999.0f; // enough for the basket
            Pulsa(f.CBTienda[9]);
            for (int k : cesta) {
                for (int i = 0; i < f.LIDisponibles->ListCount(); ++i)
                    if (f.LIDisponibles->ItemData(i) == k)
                        f.LIDisponibles->SetListIndex(i);
                kv::testing::PressKey(f.LIDisponibles, Qt::Key_Return);
            }
            const QString cuando = QStringLiteral("%1 units").arg(cesta.size());
            Pulsa(f.CbContinuar); // the prices to add up
            TecleaDeDerechaAIzquierda(f.TbResultado, importe(f.Juego.SumaCesta), u"");
            cortes.Mira(f, cuando + QStringLiteral(", sum typed"));
            Pulsa(f.CbContinuar); // the notes and the change
            QCOMPARE(f.Juego.Fase, 3);
            TecleaDeDerechaAIzquierda(f.TbResultado, importe(f.Juego.Entregado - f.Juego.Pagado), u"");
            cortes.Mira(f, cuando + QStringLiteral(", change typed"));
            Pulsa(f.CbContinuar); // the summary
            QCOMPARE(f.Juego.Fase, 4);
            cortes.Mira(f, cuando + QStringLiteral(", summary"));
            Pulsa(f.CbContinuar); // back in the street
            cortes.Mira(f, cuando + QStringLiteral(", street"));
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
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

    // The editor with a product added through "&Añadir" at the largest
    // price it takes, the top of the single range, loaded into the boxes.
    void editorConElMayorPrecio()
    {
        auto& f = App().Get<kalvori5::DLGProductos>();
        f.Ruta = Ruta();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        seams->dialogs.inputAnswers = {QStringLiteral("Costillas de cordero (500 g)"),
                                       QStringLiteral("340282300000000000000000000000000000000"),
                                       QStringLiteral("Supermercado")};
        Pulsa(f.CBAdd);
        QCOMPARE(f.TBDatos[2]->Text(), QStringLiteral("3,402823E+38"));
        Cortes cortes;
        cortes.Mira(f);
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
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
