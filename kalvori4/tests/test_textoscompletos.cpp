// Every number, word and caption that an activity window of the program
// shows, shows whole: each window is worked at the options that give its
// widest texts, with the widest exercises drawn and with seeded draws, the
// values typed on F2 and F3 at the largest the input boxes take, after
// "&Ver solución", with the right answer typed key by key, with the largest
// value a box takes and with the counters at three digits; the check looks
// at every visible control.

#include "common/controls.h"
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori4/app.h"
#include "kalvori4/cantidad.h"
#include "kalvori4/cocientedefracciones.h"
#include "kalvori4/comun.h"
#include "kalvori4/core/cantidad.h"
#include "kalvori4/core/descomposicion.h"
#include "kalvori4/descomposicion.h"
#include "kalvori4/diferenciadefracciones.h"
#include "kalvori4/expresa.h"
#include "kalvori4/ordenar.h"
#include "kalvori4/productodefracciones.h"
#include "kalvori4/representacion.h"
#include "kalvori4/serie.h"
#include "kalvori4/sumadefracciones.h"

#include <QFontMetrics>
#include <QTest>

#include <vector>

using namespace kalvori4;
using kv::testing::RndPara;
using kv::testing::Siembra;
using kv::testing::TextOverflow;

Q_DECLARE_METATYPE(kalvori4::Operacion)

namespace {

using Cortes = kv::testing::TextosCortados;

void Clic(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

// What a one-line box holds replaced by `texto`, typed as the pupil types
// it: the old text selected from its end with Shift+Home, then the keys.
void Teclea(kv::TextBox* caja, const QString& texto)
{
    kv::testing::PressKey(caja, Qt::Key_End);
    kv::testing::PressKey(caja, Qt::Key_Home, Qt::ShiftModifier);
    kv::testing::TypeText(caja, texto);
}

// The right answer typed: "&Ver solución" shows it, "&Borrar" empties the
// answer boxes and the pupil types each box's text again; the window is
// looked at with the answer typed, before "&Hecho".
template <class F>
void TecleaSolucion(Cortes& cortes, F& f, std::initializer_list<kv::TextBox*> cajas, const QString& cuando)
{
    Clic(f.Command2[2]);
    QStringList textos;
    for (kv::TextBox* c : cajas)
        textos << c->Text();
    Clic(f.Command2[1]);
    int i = 0;
    for (kv::TextBox* c : cajas)
        Teclea(c, textos[i++]);
    cortes.Mira(f, cuando);
}

} // namespace

class TestTextosCompletos : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestTextosCompletos() : kv::testing::ProgramTest(App) {}

private:
    VentanaOperacion& Operacion_(Operacion op)
    {
        switch (op) {
        case Operacion::Suma: return App().Get<Form2>();
        case Operacion::Diferencia: return App().Get<Form3>();
        case Operacion::Producto: return App().Get<Form4>();
        case Operacion::Cociente: break;
        }
        return App().Get<Form5>();
    }

    // The factorisation window as it stands, and every row of the ladder on
    // one line of the box, with or without the scroll bar that a ladder
    // taller than the box shows: a wrapped row would break the column of
    // bars.
    static void MiraEscalera(Cortes& cortes, Form6& f, const QString& cuando)
    {
        cortes.Mira(f, cuando);
        for (const QString& fila : f.TbDesco->Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            cortes.MideFila(f.TbDesco, fila);
    }

    // The next exercise drawn from these four numbers (2 to 100 at "Hasta
    // &100"), by "&Continuar".
    void Continua(VentanaOperacion& f, std::initializer_list<int> numeros)
    {
        for (int n : numeros)
            seams->random.Push(RndPara(n, 99, 2));
        f.Command2[0]->Press();
    }

private slots:
    // The four operation windows at "Hasta &100" (and "&Distinto
    // denominador" where it exists): the widest operands and results, the
    // answer a pupil types with five digits and a sign, and seeded draws,
    // each before and after "&Ver solución".
    void operaciones_data()
    {
        QTest::addColumn<Operacion>("op");
        QTest::addColumn<QList<int>>("ancho"); // the draws of the widest result
        QTest::addColumn<QString>("operacion"); // as shown
        QTest::addColumn<QString>("solucion");
        // 100/99 + 100/100 = 19900/9900; 100/99 − 99/2 (99 and 99 drawn,
        // the first raised) = −9601/198; 100/100 × 100/100; 100/100 ÷ 100/100.
        QTest::newRow("suma") << Operacion::Suma << QList<int>{100, 99, 100, 100} << "100/99 100/100"
                              << "19900/9900";
        QTest::newRow("diferencia") << Operacion::Diferencia << QList<int>{99, 99, 99, 2} << "100/99 99/2"
                                    << "-9601/198";
        QTest::newRow("producto") << Operacion::Producto << QList<int>{100, 100, 100, 100} << "100/100 100/100"
                                  << "10000/10000";
        QTest::newRow("cociente") << Operacion::Cociente << QList<int>{100, 100, 100, 100} << "100/100 100/100"
                                  << "10000/10000";
    }
    void operaciones()
    {
        QFETCH(Operacion, op);
        QFETCH(QList<int>, ancho);
        QFETCH(QString, operacion);
        QFETCH(QString, solucion);
        VentanaOperacion& f = Operacion_(op);
        f.Show();
        Cortes cortes;
        f.MnuOpcCanLis[2]->Press();
        if (f.MnuOpcDenLis.Count() > 0)
            f.MnuOpcDenLis[1]->Press();

        // Each exercise as drawn, with its solution, and read whole (F3:
        // the operation and the result in words).
        auto ejercicio = [&] {
            cortes.Mira(f);
            f.Command2[2]->Press();
            cortes.Mira(f);
            kv::testing::PressKey(f.Text1[4], Qt::Key_F3);
            cortes.Mira(f);
        };
        Continua(f, {ancho[0], ancho[1], ancho[2], ancho[3]});
        QCOMPARE(QStringLiteral("%1/%2 %3/%4")
                     .arg(f.Text1[0]->Text(), f.Text1[1]->Text(), f.Text1[2]->Text(), f.Text1[3]->Text()),
                 operacion);
        ejercicio();
        QCOMPARE(f.Text1[4]->Text() + u'/' + f.Text1[5]->Text(), solucion);
        QVERIFY(!f.TBMensajes->Text().section(u'=', 1).isEmpty());
        // 99/97 + 100/98 = 19402/9506, 9/10 + 8/9 = 161/90 and their kin.
        Continua(f, {99, 97, 100, 98});
        ejercicio();
        Continua(f, {9, 10, 8, 9});
        ejercicio();
        Continua(f, {100, 100, 100, 100});
        ejercicio();
        Siembra(seams->random, 57, 4 * 200);
        for (int i = 0; i < 200; ++i) {
            f.Command2[0]->Press();
            ejercicio();
        }
        // What the pupil types: an equal fraction with larger terms.
        for (QString respuesta : {"-99999", "99999", "19900", "-9601"})
            for (int i : {4, 5})
                cortes.Mide(f.Text1[i], respuesta);
        // The widest right answer typed key by key, and the widest equal
        // fraction with a sign, each looked at before "&Hecho" and read in
        // words (F2: the fraction typed, F3: the whole operation).
        auto leido = [&](const QString& cuando) {
            for (Qt::Key tecla : {Qt::Key_F2, Qt::Key_F3}) {
                kv::testing::PressKey(f.Text1[5], tecla);
                cortes.Mira(f, cuando + QStringLiteral(", read"));
            }
        };
        Continua(f, {ancho[0], ancho[1], ancho[2], ancho[3]});
        TecleaSolucion(cortes, f, {f.Text1[4], f.Text1[5]}, QStringLiteral("widest answer typed"));
        QCOMPARE(f.Text1[4]->Text() + u'/' + f.Text1[5]->Text(), solucion);
        leido(QStringLiteral("widest answer typed"));
        Teclea(f.Text1[4], QStringLiteral("-99999"));
        Teclea(f.Text1[5], QStringLiteral("-99999"));
        cortes.Mira(f, QStringLiteral("-99999 typed"));
        leido(QStringLiteral("-99999 typed"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // "Fracción de una cantidad" at "&Hasta 20": the quantities from 100 to
    // 200 and the widest sentences drawn; then the quantity, the numerator
    // and the denominator typed on F3 and F2 at the largest the input boxes
    // take, and the solution they give.
    void cantidad()
    {
        auto& f = App().Get<Form8>();
        f.Show();
        Cortes cortes;
        f.MnuOpcDenLis[1]->Press();
        QCOMPARE(f.IndiceDenominador, std::int16_t(1));

        // The widest sentence of the draws at "&Hasta 20".
        const QFontMetrics fm(f.TbTexto->focusWidget()->font());
        int n0 = 1, d0 = 2, k0 = 1;
        for (int n = 1; n <= 10; ++n)
            for (int d = 2; d <= 20; ++d)
                for (int k = 1; k <= 10; ++k)
                    if (fm.horizontalAdvance(FraseCantidad(n, d, k * d))
                        > fm.horizontalAdvance(FraseCantidad(n0, d0, k0 * d0))) {
                        n0 = n;
                        d0 = d;
                        k0 = k;
                    }
        auto sorteo = [&](int n, int d, int k) {
            seams->random.Push(RndPara(n, 10, 1));
            seams->random.Push(RndPara(d, 19, 2));
            seams->random.Push(RndPara(k, 10, 1));
            f.Command2[0]->Press();
            cortes.Mira(f);
            f.Command2[2]->Press();
            cortes.Mira(f);
        };
        sorteo(n0, d0, k0);
        sorteo(7, 15, 7); // 105
        QCOMPARE(f.Text2[2]->Text(), QStringLiteral("105"));
        sorteo(10, 20, 10); // 200
        Siembra(seams->random, 57, 3 * 200);
        for (int i = 0; i < 200; ++i) {
            f.Command2[0]->Press();
            cortes.Mira(f);
        }

        // Typed values: 1000 and the largest whole number the boxes take.
        for (QString valor : {"1000", "32767"}) {
            seams->dialogs.inputAnswers = {valor};
            seams->dialogs.msgAnswers = {kv::mb::Yes};
            f.MnuOpcCan->Press();
            QCOMPARE(f.Text2[2]->Text(), valor);
            cortes.Mira(f);
            seams->dialogs.inputAnswers = {valor, valor};
            seams->dialogs.msgAnswers = {kv::mb::Yes};
            f.MnuOpcFrac->Press();
            QCOMPARE(f.Text2[1]->Text(), valor);
            cortes.Mira(f);
            f.Command2[2]->Press();
            cortes.Mira(f);
        }
        // The widest sentence of typed values: the numerator, the
        // denominator and the quantity whose words are the widest of all the
        // input boxes take.
        auto masAncho = [&](auto frase) {
            int mejor = 0, ancho = 0;
            for (int v = 2; v <= 32767; ++v)
                if (const int a = fm.horizontalAdvance(frase(v)); a > ancho) {
                    ancho = a;
                    mejor = v;
                }
            return QString::number(mejor);
        };
        const QString n = masAncho([](int v) { return FraseCantidad(v, 2, 1); });
        const QString d = masAncho([](int v) { return FraseCantidad(2, v, 1); });
        const QString q = masAncho([](int v) { return FraseCantidad(2, 2, v); });
        seams->dialogs.inputAnswers = {n, d};
        seams->dialogs.msgAnswers = {kv::mb::Yes};
        f.MnuOpcFrac->Press();
        seams->dialogs.inputAnswers = {q};
        seams->dialogs.msgAnswers = {kv::mb::Yes};
        f.MnuOpcCan->Press();
        QCOMPARE(f.TbTexto->Text(), FraseCantidad(n.toInt(), d.toInt(), q.toInt()));
        cortes.Mira(f);
        f.Command2[2]->Press();
        cortes.Mira(f);
        // The largest solution: 32767 of 32767 halves.
        seams->dialogs.inputAnswers = {"32767", "2"};
        seams->dialogs.msgAnswers = {kv::mb::Yes};
        f.MnuOpcFrac->Press();
        f.Command2[2]->Press();
        cortes.Mira(f);
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // Prime factorisation: the product lines of nine factors (512, 768) and
    // of four with a prime of three digits, typed on F2; seeded draws at
    // "&Hasta 1000"; each solved with "&Ver solución".
    void descomposicion()
    {
        auto& f = App().Get<Form6>();
        f.Show();
        Cortes cortes;
        auto mira = [&] { MiraEscalera(cortes, f, QString()); };
        auto resuelve = [&] {
            mira();
            f.Command2[2]->Press();
            mira();
        };
        for (QString valor : {"512", "768", "808", "1000", "997", "96"}) {
            seams->dialogs.inputAnswers = {valor};
            f.MnuOpcInt->Press();
            QCOMPARE(f.TbValor->Text(), valor);
            resuelve();
        }
        QCOMPARE(f.TbFactores->Text(), QStringLiteral("2 * 2 * 2 * 2 * 2 * 3"));
        f.MnuOpcValLis[3]->Press();
        Siembra(seams->random, 57, 300);
        for (int i = 0; i < 300; ++i) {
            f.Command2[0]->Press();
            resuelve();
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // Every value the number box takes, typed there as the pupil types it:
    // the products of the most prime factors (fourteen for 16384 and 24576;
    // 2048 to 8192 give ladders of twelve to fourteen rows, more than the
    // box shows), the largest numbers with their largest primes (up to
    // 32749, whose ladder row has five figures either side of the bar), the
    // widest negative number, each solved with Tab and Alt+V ("&Ver
    // solución"); the product line of every value measured in its box; and
    // the ladder of 16384 typed row by row over the template and checked
    // with "&Hecho".
    void descomposicionHasta32767()
    {
        auto& f = App().Get<Form6>();
        f.Show();
        Cortes cortes;
        auto mira = [&](const QString& cuando) { MiraEscalera(cortes, f, cuando); };
        for (int v = 2; v <= 32767; ++v) {
            const std::vector<int> primos = FactoresPrimos(v);
            cortes.Mide(f.TbFactores, LineaFactores({primos.begin(), primos.end()}));
        }
        QStringList filasResueltas;
        for (QString valor : {"16384", "24576", "2048", "3072", "4096", "6144", "8192", "32767", "32749", "31622",
                              "-32768"}) {
            Teclea(f.TbValor, valor);
            QCOMPARE(f.TbValor->Text(), valor);
            mira(valor + QStringLiteral(" typed"));
            kv::testing::PressKey(f.TbValor, Qt::Key_Tab);
            kv::testing::PressKey(f.TbDesco, Qt::Key_V, Qt::AltModifier);
            QCOMPARE(f.TbDesco->Text(), Solucion(valor.toInt()));
            mira(valor + QStringLiteral(" solved"));
            filasResueltas << f.TbDesco->Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        }

        // 16384 = 2^14 typed on the ladder: the number left of each bar,
        // the prime right of it, and the last row's 1.
        Teclea(f.TbValor, QStringLiteral("16384"));
        Clic(f.Command2[1]);
        for (int r = 16384; r >= 1; r /= 2) {
            kv::testing::TypeText(f.TbDesco, QStringLiteral("%1").arg(r, 5));
            if (r == 1)
                break;
            kv::testing::PressKey(f.TbDesco, Qt::Key_Right);
            kv::testing::TypeText(f.TbDesco, QStringLiteral("2"));
            kv::testing::PressKey(f.TbDesco, Qt::Key_Down);
            kv::testing::PressKey(f.TbDesco, Qt::Key_Home);
        }
        mira(QStringLiteral("16384 typed on the ladder"));
        // The fifteen rows of the template show the scroll bar: every row of
        // the solutions above, five figures either side of the bar among
        // them, fits beside it.
        QVERIFY(kv::testing::ShowsVerticalScrollBar(f.TbDesco));
        for (const QString& fila : filasResueltas)
            cortes.MideFila(f.TbDesco, fila);
        Clic(f.Command1);
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto"));
        QCOMPARE(f.TbFactores->Text(), QStringList(14, QStringLiteral("2")).join(QStringLiteral(" * ")));
        mira(QStringLiteral("16384 typed and checked"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The right answer typed key by key into every answer box of the windows
    // that take typed answers, over seeded draws, each looked at before
    // "&Hecho": the fraction of a quantity, the parts of the rectangle (and
    // the largest number of parts the box takes), the fractions of the
    // tokens, the common denominator with its work and the term of a series
    // at each level.
    void respuestasTecleadas()
    {
        Cortes cortes;
        Siembra(seams->random, 61, 4000);

        auto& cantidad = App().Get<Form8>();
        cantidad.Show();
        cantidad.MnuOpcDenLis[1]->Press();
        for (int i = 0; i < 50; ++i) {
            Clic(cantidad.Command2[0]);
            TecleaSolucion(cortes, cantidad, {cantidad.Text6}, QStringLiteral("answer typed"));
        }
        seams->dialogs.inputAnswers = {QStringLiteral("32767"), QStringLiteral("2")};
        seams->dialogs.msgAnswers = {kv::mb::Yes};
        cantidad.MnuOpcFrac->Press();
        seams->dialogs.inputAnswers = {QStringLiteral("32767")};
        seams->dialogs.msgAnswers = {kv::mb::Yes};
        cantidad.MnuOpcCan->Press();
        TecleaSolucion(cortes, cantidad, {cantidad.Text6}, QStringLiteral("32767 halves of 32767 typed"));

        auto& graficas = App().Get<Form7>();
        graficas.Show();
        for (int i = 0; i < 30; ++i) {
            Clic(graficas.Command2[0]);
            Teclea(graficas.Text4[0], QString::number(graficas.Denominador));
            for (int k = 0; k < graficas.Numerador; ++k)
                Clic(graficas.CbParte[k]);
            QCOMPARE(graficas.Text4[1]->Text(), QString::number(graficas.Numerador));
            cortes.Mira(graficas, QStringLiteral("answer typed"));
        }
        Teclea(graficas.Text4[0], QStringLiteral("10"));
        QCOMPARE(graficas.Text4[0]->Text(), QStringLiteral("10"));
        cortes.Mira(graficas, QStringLiteral("10 parts typed"));

        auto& expresa = App().Get<FRExpresa>();
        expresa.Show();
        for (int i = 0; i < 50; ++i) {
            Clic(expresa.Command2[0]);
            TecleaSolucion(cortes, expresa,
                           {expresa.TBFrac[0], expresa.TBFrac[1], expresa.TBFrac[2], expresa.TBFrac[3],
                            expresa.TBFrac[4], expresa.TBFrac[5]},
                           QStringLiteral("answer typed"));
        }

        auto& comun = App().Get<FrmComun>();
        comun.Show();
        for (int i = 0; i < 50; ++i) {
            Clic(comun.Command2[0]);
            TecleaSolucion(cortes, comun,
                           {comun.TBMedi[0], comun.TBMedi[1], comun.TBMedi[2], comun.TBMedi[3], comun.TBFin[0],
                            comun.TBFin[1], comun.TBFin[2], comun.TBFin[3]},
                           QStringLiteral("answer typed"));
        }

        auto& serie = App().Get<Form9>();
        serie.Show();
        for (int nivel = 0; nivel < 8; ++nivel) {
            serie.MnuOpcDifLis[nivel]->Press();
            for (int i = 0; i < 20; ++i) {
                Clic(serie.Command2[0]);
                TecleaSolucion(cortes, serie, {serie.Text1[serie.PosicionHueco], serie.Text2[serie.PosicionHueco]},
                               QStringLiteral("answer typed"));
            }
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The counters at three digits in every window that keeps them: each
    // brought to 998 exercises and 998 errors, then one wrong "&Hecho" (and,
    // where a wrong answer counts only the error, a right one) shows 999
    // of each.
    void contadoresDeTresCifras()
    {
        Cortes cortes;
        const QString cuando = QStringLiteral("999 exercises and errors");
        auto tresNueves = [](const QString& contador) { return contador.count(QStringLiteral("999")) == 2; };

        for (Operacion op : {Operacion::Suma, Operacion::Diferencia, Operacion::Producto, Operacion::Cociente}) {
            VentanaOperacion& f = Operacion_(op);
            f.Show();
            f.Contador.Fija(998, 998);
            Clic(f.Command1);
            QVERIFY2(tresNueves(f.TBResultados->Text()), qPrintable(f.TBResultados->Text()));
            cortes.Mira(f, cuando);
        }

        auto& descomposicion = App().Get<Form6>();
        descomposicion.Show();
        Teclea(descomposicion.TbValor, QStringLiteral("96"));
        descomposicion.Contador.Fija(998, 998);
        Clic(descomposicion.Command1);
        QVERIFY2(tresNueves(descomposicion.TBResultados->Text()), qPrintable(descomposicion.TBResultados->Text()));
        MiraEscalera(cortes, descomposicion, cuando);

        auto& cantidad = App().Get<Form8>();
        cantidad.Show();
        cantidad.Contador.Fija(998, 998);
        Clic(cantidad.Command1);
        QVERIFY2(tresNueves(cantidad.TBResultados->Text()), qPrintable(cantidad.TBResultados->Text()));
        cortes.Mira(cantidad, cuando);

        auto& graficas = App().Get<Form7>();
        graficas.Show();
        graficas.Contador.Fija(998, 998);
        Clic(graficas.Command1);
        QVERIFY2(tresNueves(graficas.TBResultados->Text()), qPrintable(graficas.TBResultados->Text()));
        cortes.Mira(graficas, cuando);

        auto& expresa = App().Get<FRExpresa>();
        expresa.Show();
        expresa.NumEjercicios = expresa.NumErrores = 998;
        Clic(expresa.Command1);
        QVERIFY2(tresNueves(expresa.Label2->Caption()), qPrintable(expresa.Label2->Caption()));
        cortes.Mira(expresa, cuando);

        auto& comun = App().Get<FrmComun>();
        comun.Show();
        comun.NumEjercicios = comun.NumErrores = 998;
        Clic(comun.Command1);
        QVERIFY2(tresNueves(comun.TBResultados->Text()), qPrintable(comun.TBResultados->Text()));
        cortes.Mira(comun, cuando);

        // A wrong answer counts the error, a right one the exercise.
        auto& serie = App().Get<Form9>();
        serie.Show();
        serie.NumEjercicios = serie.NumErrores = 998;
        Clic(serie.Command1);
        const int hueco = serie.PosicionHueco;
        Teclea(serie.Text1[hueco], QString::number(serie.Numeradores[std::size_t(hueco)]));
        Teclea(serie.Text2[hueco], QString::number(serie.Denominadores[std::size_t(hueco)]));
        Clic(serie.Command1);
        QVERIFY2(tresNueves(serie.TBResultados->Text()), qPrintable(serie.TBResultados->Text()));
        cortes.Mira(serie, cuando);
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The windows without range options, over seeded draws, each exercise
    // before and after "&Ver solución": the fraction in pictures (with its
    // words read again on F3), the tokens (with their letters, the L key),
    // the fractions to order, the common denominator.
    void sinOpciones()
    {
        Cortes cortes;
        Siembra(seams->random, 57, 4000);

        auto& graficas = App().Get<Form7>();
        graficas.Show();
        for (int i = 0; i < 100; ++i) {
            graficas.Command2[0]->Press();
            graficas.MnuOpcLee->Press();
            cortes.Mira(graficas);
            graficas.Command2[2]->Press();
            cortes.Mira(graficas);
        }

        auto& expresa = App().Get<FRExpresa>();
        expresa.Show();
        kv::testing::PressKey(expresa.TBFrac[0], Qt::Key_L);
        QVERIFY(expresa.MuestraLetras);
        for (int i = 0; i < 100; ++i) {
            expresa.Command2[0]->Press();
            cortes.Mira(expresa);
            expresa.Command2[2]->Press();
            cortes.Mira(expresa);
        }

        auto& ordenar = App().Get<FRMComparaFrac>();
        ordenar.Show();
        for (int i = 0; i < 100; ++i) {
            ordenar.Command2[0]->Press();
            cortes.Mira(ordenar);
            ordenar.Command2[2]->Press();
            cortes.Mira(ordenar);
        }

        auto& comun = App().Get<FrmComun>();
        comun.Show();
        for (int i = 0; i < 100; ++i) {
            comun.Command2[0]->Press();
            cortes.Mira(comun);
            comun.Command2[2]->Press();
            cortes.Mira(comun);
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // The series at each of its eight levels, seeded draws, each before and
    // after "&Ver solución".
    void serie()
    {
        auto& f = App().Get<Form9>();
        f.Show();
        Cortes cortes;
        Siembra(seams->random, 57, 8000);
        for (int nivel = 0; nivel < 8; ++nivel) {
            f.MnuOpcDifLis[nivel]->Press();
            for (int i = 0; i < 60; ++i) {
                f.Command2[0]->Press();
                cortes.Mira(f);
                f.Command2[2]->Press();
                cortes.Mira(f);
            }
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }
};

QTEST_MAIN(TestTextosCompletos)
#include "test_textoscompletos.moc"
