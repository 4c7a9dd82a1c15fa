// Every number and every text of words that an exercise box of the program
// can get shows whole in it: the longest each box is given, measured in the
// box's font against the room the box has; and every text of every activity
// window shows whole at the options' largest choices, after the draw and
// after "&Ver solución", with the largest right answer typed, the largest
// value each box takes and the counters at three digits.

#include "common/core/contadores.h"
#include "common/core/letras.h"
#include "common/core/numbers.h"
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori1/app.h"
#include "kalvori1/aproximaciones.h"
#include "kalvori1/comparaciones.h"
#include "kalvori1/core/romanos.h"
#include "kalvori1/core/tiroalnumero.h"
#include "kalvori1/descomposicionnumeros.h"
#include "kalvori1/lecturaescritura.h"
#include "kalvori1/numerosromanos.h"
#include "kalvori1/ordenarnumeros.h"
#include "kalvori1/tiroalnumero.h"

#include <QFontMetrics>
#include <QTest>
#include <algorithm>
#include <functional>

using kalvori1::App;
using kv::testing::RndPara;
using kv::testing::TextOverflow;

namespace {

// Scripts the Rnd values that draw 19 digits one by one.
void Cifras19(kv::ScriptedRandom& random, std::uint64_t numero)
{
    const QString digitos = QString::number(numero);
    random.Push(RndPara(digitos[0].digitValue(), 9, 1));
    for (int i = 1; i < digitos.size(); ++i)
        random.Push(RndPara(digitos[i].digitValue(), 10, 0));
}

// The numbers whose words are the widest in `box`'s font, widest first:
// `cuantos` of the numbers made of a first group and one three-digit group
// repeated, `grupos` times, after it (the first group from 1 to `primero`).
// Every word of a group and every scale word shows in some of them.
std::vector<std::uint64_t> PalabrasMasAnchas(kv::TextBox* box, std::uint64_t primero, int grupos, std::size_t cuantos)
{
    const QFontMetrics fm(box->focusWidget()->font());
    std::vector<std::pair<int, std::uint64_t>> anchos;
    for (std::uint64_t d = 1; d <= primero; ++d)
        for (std::uint64_t g = 0; g < 1000; ++g) {
            std::uint64_t n = d;
            for (int i = 0; i < grupos; ++i)
                n = n * 1000 + g;
            anchos.push_back({fm.horizontalAdvance(kv::ConvierteEnLetras(n)), n});
        }
    std::sort(anchos.rbegin(), anchos.rend());
    std::vector<std::uint64_t> r;
    for (std::size_t i = 0; i < std::min(cuantos, anchos.size()); ++i)
        r.push_back(anchos[i].second);
    return r;
}

using Cortes = kv::testing::TextosCortados;

// Types `texto` into the empty `caja` as the pupil does, the box having the
// focus.
void Teclea(kv::TextBox* caja, const QString& texto)
{
    caja->SetFocus();
    caja->SetText(QString());
    kv::testing::TypeText(caja, texto);
}

} // namespace

class TestTextosCompletos : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestTextosCompletos() : kv::testing::ProgramTest(App) {}

private slots:
    // The words of 19 digits, up to seven lines, show whole in the words
    // box, as the window draws and shows them in both modes; the digits of
    // 19 digits with their group marks in the digits box.
    void lecturaYEscritura()
    {
        auto& f = App().Get<kalvori1::Form2>();
        f.Show();
        Cortes cortes;
        const std::vector<std::uint64_t> anchas = PalabrasMasAnchas(f.Text2, 9, 6, 30);
        for (std::uint64_t n : anchas)
            cortes.Mide(f.Text2, kv::ConvierteEnLetras(n));
        for (std::uint64_t n : {7777777777777777777ULL, 9999999999999999999ULL, 8888888888888888888ULL}) {
            cortes.Mide(f.Text2, kv::ConvierteEnLetras(n));
            cortes.Mide(f.Text3, kv::FormateaNumero(n));
        }

        // Reading: the widest words drawn at 19 digits.
        f.MnuOpcCifLis[18]->Press();
        Cifras19(seams->random, anchas.front());
        f.MnuOpcCifLis[18]->Press();
        QCOMPARE(f.Numero, anchas.front());
        cortes.Muestra(f.Text2);
        cortes.Mira(f, QStringLiteral("lectura, 19 cifras"));
        f.Command2[2]->Press();
        cortes.Mira(f, QStringLiteral("lectura, 19 cifras, Ver solución"));
        // Writing: the digits shown, and the words of "&Ver solución".
        Cifras19(seams->random, anchas.front());
        f.MnuOpcPas->Press();
        cortes.Muestra(f.Text3);
        cortes.Mira(f, QStringLiteral("escritura, 19 cifras"));
        f.Command2[2]->Press();
        QCOMPARE(f.Text2->Text(), kv::ConvierteEnLetras(anchas.front()));
        cortes.Muestra(f.Text2);
        cortes.Mira(f, QStringLiteral("escritura, 19 cifras, Ver solución"));
        // The verdict on words with an error: up to seven letters of the answer.
        f.Text2->SetText(QStringLiteral("cuatrocientos cincuenta y cuatro"));
        f.Command1->Press();
        QVERIFY(f.Text4->Text().startsWith(QStringLiteral("Hay un error")));
        cortes.Muestra(f.Text4);
        cortes.Mira(f, QStringLiteral("escritura, respuesta con un error"));
        // Forced inner zeros.
        f.MnuOpcFor->Press();
        Cifras19(seams->random, 9090909090909090909ULL);
        f.Command2[0]->Press();
        cortes.Mira(f, QStringLiteral("ceros intermedios"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // The number of nine digits with its group marks shows whole in the
    // number box, as drawn at nine digits; the terms of the solution in the rows.
    void descomposicion()
    {
        auto& f = App().Get<kalvori1::Form3>();
        f.Show();
        Cortes cortes;
        for (QString numero : {"999.999.999", "888.888.888", "444.444.444", "111.111.111"})
            cortes.Mide(f.Text2, numero);
        seams->random.Push(kv::testing::RndParaCifras(999999999, 9));
        f.MnuOpcCifLis[8]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("999.999.999"));
        cortes.Muestra(f.Text2);
        // The terms a pupil writes and the solution shows.
        for (QString termino : {"900000000", "800000000", "900.000.000"})
            cortes.Mide(f.Text3[8], termino);
        cortes.Mira(f, QStringLiteral("forma simple, 9 cifras"));
        f.Command2[2]->Press();
        cortes.Muestra(f.Text3[8]);
        cortes.Mira(f, QStringLiteral("forma simple, 9 cifras, Ver solución"));
        // The instruction's simple form, with its example, as at load.
        cortes.Muestra(f.Text1);
        // The complex form: the instruction's example takes two lines.
        seams->random.Push(kv::testing::RndParaCifras(999999999, 9));
        f.MnuOpcFor->Press();
        cortes.Muestra(f.Text1);
        cortes.Mira(f, QStringLiteral("forma compleja, 9 cifras"));
        f.Command2[2]->Press();
        cortes.Mira(f, QStringLiteral("forma compleja, 9 cifras, Ver solución"));
        f.Command1->Press();
        cortes.Mira(f, QStringLiteral("forma compleja, Hecho"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // The other exercises' boxes with the longest they show: rounding at the
    // tens of thousands, comparisons of 1 to 30, Roman numerals up to 3999,
    // the numbers of four digits to order, and the target game's words of
    // four digits and its targets.
    void otrasVentanas()
    {
        Cortes cortes;

        auto& aproximaciones = App().Get<kalvori1::Form5>();
        aproximaciones.Show();
        aproximaciones.MnuOpcAprLis[3]->Press();
        cortes.Muestra(aproximaciones.Text1);
        for (QString numero : {"999.999", "888.888"})
            cortes.Mide(aproximaciones.Text2, numero);
        for (QString numero : {"1000000", "1.000.000"})
            cortes.Mide(aproximaciones.Text3, numero);
        cortes.Mide(aproximaciones.Text4, QStringLiteral("Valor incorrecto"));

        auto& comparaciones = App().Get<kalvori1::Form6>();
        comparaciones.Show();
        for (kv::TextBox* caja : {comparaciones.Text1.data(), comparaciones.Text2.data(), comparaciones.Text3.data()}) {
            for (int n = 0; n <= 31; ++n)
                cortes.Mide(caja, QString::number(n));
            for (QString signo : {"<", "=", ">"})
                cortes.Mide(caja, signo);
        }
        cortes.Mide(comparaciones.Text4, QStringLiteral("Respuesta incorrecta"));

        auto& romanos = App().Get<kalvori1::Form4>();
        romanos.Show();
        int masAncho = 1;
        const QFontMetrics fm(romanos.Text2->focusWidget()->font());
        for (int v = 1; v < 4000; ++v)
            if (fm.horizontalAdvance(kalvori1::RomanoEspaciado(kalvori1::ConvierteARomano(v)))
                > fm.horizontalAdvance(kalvori1::RomanoEspaciado(kalvori1::ConvierteARomano(masAncho))))
                masAncho = v;
        const QString romano = kalvori1::ConvierteARomano(masAncho);
        cortes.Mide(romanos.Text2, kalvori1::RomanoEspaciado(romano)); // shown
        cortes.Mide(romanos.Text2, romano);                            // answered, and the solution
        cortes.Mide(romanos.Text2, QStringLiteral("MMMDCCCLXXXVIII"));
        for (QString numero : {"3.888", "3888"})
            cortes.Mide(romanos.Text3, numero);
        cortes.Mide(romanos.Text4, QStringLiteral("Valor incorrecto"));

        auto& ordenar = App().Get<kalvori1::Form8>();
        ordenar.Show();
        for (int i = 0; i < 5; ++i)
            for (QString numero : {"9999", "8888", "4444"}) {
                ordenar.Command1[i]->SetCaption(numero);
                if (!ordenar.Command1[i]->CaptionWhole())
                    cortes.lista << QStringLiteral("Form8.Command1(%1) «%2»").arg(i).arg(numero);
            }

        auto& tiro = App().Get<kalvori1::Form7>();
        tiro.Show();
        const QFontMetrics ft(tiro.Text2->focusWidget()->font());
        QString palabras;
        for (int n = 1; n < 10000; ++n) {
            const QString p = kv::ConvierteEnLetras(std::uint64_t(n));
            if (ft.horizontalAdvance(p) > ft.horizontalAdvance(palabras))
                palabras = p;
        }
        cortes.Mide(tiro.Text2, palabras);
        cortes.Mide(tiro.Text2, u' ' + palabras); // read again with "r"
        for (int d = 0; d < 10; ++d)
            cortes.Mide(tiro.tbDiana[0], kalvori1::TextoDiana({d, d, d, d}));
        cortes.Mide(tiro.Text3, QStringLiteral("Correcto"));

        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // Every text of the rounding window at the tens of thousands, with the
    // widest number (999.994, which rounds to 1000000) and its solution.
    void aproximacionesEnteras()
    {
        Cortes cortes;
        auto& f = App().Get<kalvori1::Form5>();
        f.Show();
        cortes.Mira(f, QStringLiteral("al abrir"));
        seams->random.Push(RndPara(999994, 1000000, 1));
        f.MnuOpcAprLis[3]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("999.994"));
        cortes.Mira(f, QStringLiteral("decenas de millar"));
        f.Command2[2]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("1000000"));
        cortes.Mira(f, QStringLiteral("decenas de millar, Ver solución"));
        kv::testing::TypeText(f.Text3, QStringLiteral("1\r"));
        cortes.Mira(f, QStringLiteral("decenas de millar, Hecho"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // Every text of the comparisons: two numbers of two digits with each
    // box left empty in turn, the solution of each, and a wrong answer.
    void comparacionesEnteras()
    {
        Cortes cortes;
        auto& f = App().Get<kalvori1::Form6>();
        f.Show();
        for (int vacia = 1; vacia <= 5; ++vacia)
            for (int relacion = 0; relacion < 3; ++relacion) {
                seams->random.Push({RndPara(vacia, 5, 1), RndPara(relacion, 3, 0), RndPara(28, 30, 1),
                                    RndPara(30, 30, 1)});
                f.Command2[0]->Press();
                cortes.Mira(f, QStringLiteral("casilla %1, relación %2").arg(vacia).arg(relacion));
                f.Command2[2]->Press();
                cortes.Mira(f, QStringLiteral("casilla %1, relación %2, Ver solución").arg(vacia).arg(relacion));
                f.Command1->Press();
                cortes.Mira(f, QStringLiteral("casilla %1, relación %2, Hecho").arg(vacia).arg(relacion));
            }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // Every text of the Roman numerals up to 3999 with the widest numeral,
    // both ways, with the solution.
    void romanosHasta3999()
    {
        Cortes cortes;
        auto& f = App().Get<kalvori1::Form4>();
        f.Show();
        const QFontMetrics fm(f.Text2->focusWidget()->font());
        int masAncho = 1;
        for (int v = 1; v < 4000; ++v)
            if (fm.horizontalAdvance(kalvori1::RomanoEspaciado(kalvori1::ConvierteARomano(v)))
                > fm.horizontalAdvance(kalvori1::RomanoEspaciado(kalvori1::ConvierteARomano(masAncho))))
                masAncho = v;
        seams->random.Push(RndPara(masAncho, 4000, 1));
        f.MnuOpcValLis[3]->Press();
        QCOMPARE(f.Valor, masAncho);
        cortes.Mira(f, QStringLiteral("romano a decimal"));
        f.Command2[2]->Press();
        cortes.Mira(f, QStringLiteral("romano a decimal, Ver solución"));
        seams->random.Push({RndPara(1000, 4000, 1), RndPara(masAncho, 4000, 1)});
        f.MnuOpcPas->Press();
        f.Command2[0]->Press();
        QCOMPARE(f.Valor, masAncho);
        cortes.Mira(f, QStringLiteral("decimal a romano"));
        f.Command2[2]->Press();
        cortes.Mira(f, QStringLiteral("decimal a romano, Ver solución"));
        f.Command1->Press();
        cortes.Mira(f, QStringLiteral("decimal a romano, Hecho"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // Every text of the ordering window with five numbers of four digits,
    // in both orders, with the solution and a wrong check.
    void ordenarCuatroCifras()
    {
        Cortes cortes;
        auto& f = App().Get<kalvori1::Form8>();
        f.Show();
        for (int v : {8888, 9999, 4444, 7777, 1000})
            seams->random.Push(RndPara(v, 10000, 0));
        f.MnuOpcCifLis[3]->Press();
        QCOMPARE(f.Command1[0]->Caption(), QStringLiteral("8888"));
        cortes.Mira(f, QStringLiteral("cuatro cifras"));
        f.Command3->Press();
        cortes.Mira(f, QStringLiteral("cuatro cifras, HECHO"));
        f.Command4[2]->Press();
        cortes.Mira(f, QStringLiteral("cuatro cifras, Ver solución"));
        for (int v : {8888, 9999, 4444, 7777, 1000})
            seams->random.Push(RndPara(v, 10000, 0));
        f.MnuOpcMay->Press();
        cortes.Mira(f, QStringLiteral("de menor a mayor"));
        f.Command4[2]->Press();
        f.Command3->Press();
        cortes.Mira(f, QStringLiteral("de menor a mayor, Ver solución"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // Every text of the target game with the widest words of four digits,
    // read again with "r", and a shot.
    void tiroAlNumero()
    {
        Cortes cortes;
        QString palabras;
        int numero = 0;
        {
            auto& tiro = App().Get<kalvori1::Form7>();
            tiro.Show();
            const QFontMetrics ft(tiro.Text2->focusWidget()->font());
            for (int n = 1000; n < 10000; ++n) {
                const QString p = kv::ConvierteEnLetras(std::uint64_t(n));
                if (ft.horizontalAdvance(p) > ft.horizontalAdvance(palabras)) {
                    palabras = p;
                    numero = n;
                }
            }
            tiro.Destroy();
        }
        const QString digitos = QString::number(numero);
        for (QChar d : digitos)
            seams->random.Push(RndPara(d.digitValue(), 10, 0));
        auto& f = App().Get<kalvori1::Form7>();
        f.Show();
        QCOMPARE(f.Text2->Text(), palabras);
        cortes.Mira(f, QStringLiteral("al abrir"));
        f.tbDiana[0]->SetFocus();
        kv::testing::TypeText(f.tbDiana[0], QStringLiteral("r"));
        QCOMPARE(f.Text2->Text(), u' ' + palabras);
        cortes.Mira(f, QStringLiteral("releído"));
        for (QChar d : digitos)
            seams->random.Push(RndPara(d.digitValue(), 10, 0));
        kv::testing::PressKey(f.tbDiana[0], Qt::Key_Return);
        QCOMPARE(f.Text2->Text(), palabras);
        cortes.Mira(f, QStringLiteral("disparo"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }
    // The largest right answer of every answer box typed as the pupil types
    // it, and the largest value of each box with a limit, measured while it
    // is there, before "&HECHO".
    void respuestasTecleadas()
    {
        Cortes cortes;
        auto mira = [&](kv::Form& f, kv::TextBox* caja, const QString& texto) {
            Teclea(caja, texto);
            QCOMPARE(caja->Text(), texto);
            cortes.Mira(f, QStringLiteral("tecleado «%1»").arg(texto));
        };

        // Reading and writing at 19 digits: the digits with and without group
        // marks, and the widest words.
        auto& lectura = App().Get<kalvori1::Form2>();
        lectura.Show();
        const std::uint64_t palabras = PalabrasMasAnchas(lectura.Text2, 9, 6, 1).front();
        Cifras19(seams->random, 9999999999999999999ULL);
        lectura.MnuOpcCifLis[18]->Press();
        for (QString numero : {"9.999.999.999.999.999.999", "9999999999999999999"})
            mira(lectura, lectura.Text3, numero);
        Cifras19(seams->random, palabras);
        lectura.MnuOpcPas->Press();
        mira(lectura, lectura.Text2, kv::ConvierteEnLetras(palabras));
        kv::testing::PressKey(lectura.Text2, Qt::Key_Return);
        QCOMPARE(lectura.Text4->Text(), QStringLiteral("Valor correcto "));

        // The terms of nine digits, one in each row.
        auto& descomposicion = App().Get<kalvori1::Form3>();
        descomposicion.Show();
        seams->random.Push(kv::testing::RndParaCifras(999999999, 9));
        descomposicion.MnuOpcCifLis[8]->Press();
        for (int i = 0; i < 9; ++i)
            mira(descomposicion, descomposicion.Text3[i], u'9' + QString(i, u'0'));
        kv::testing::MouseClick(descomposicion.Command1);
        QCOMPARE(descomposicion.Text4->Text(), QStringLiteral("Respuesta correcta"));

        // Roman numerals up to 3999 both ways: the widest and the longest
        // numeral, and the decimal with and without its group mark.
        auto& romanos = App().Get<kalvori1::Form4>();
        romanos.Show();
        const QFontMetrics fm(romanos.Text2->focusWidget()->font());
        QString romano;
        for (int v = 1; v < 4000; ++v)
            if (fm.horizontalAdvance(kalvori1::ConvierteARomano(v)) > fm.horizontalAdvance(romano))
                romano = kalvori1::ConvierteARomano(v);
        seams->random.Push(RndPara(3888, 4000, 1));
        romanos.MnuOpcValLis[3]->Press();
        for (QString numero : {"3.888", "3888"})
            mira(romanos, romanos.Text3, numero);
        romanos.MnuOpcPas->Press();
        for (const QString& numeral : {romano, QStringLiteral("MMMDCCCLXXXVIII")})
            mira(romanos, romanos.Text2, numeral);

        // Rounding 999.994 to the tens of thousands.
        auto& aproximaciones = App().Get<kalvori1::Form5>();
        aproximaciones.Show();
        seams->random.Push(RndPara(999994, 1000000, 1));
        aproximaciones.MnuOpcAprLis[3]->Press();
        for (QString numero : {"1.000.000", "1000000"})
            mira(aproximaciones, aproximaciones.Text3, numero);

        // Comparisons: each box left empty, the right answer and the three
        // characters each box takes.
        auto& comparaciones = App().Get<kalvori1::Form6>();
        comparaciones.Show();
        for (int vacia : {1, 3, 5}) {
            seams->random.Push({RndPara(vacia, 5, 1), RndPara(2, 3, 0), RndPara(30, 30, 1), RndPara(30, 30, 1)});
            kv::testing::MouseClick(comparaciones.Command2[0]);
            kv::TextBox* caja = comparaciones.CajaVacia();
            const QStringList textos = vacia == 3 ? QStringList{"=", "<<<", "===", ">>>"}
                                                  : QStringList{"30", "999", "888", "000"};
            for (const QString& texto : textos)
                mira(comparaciones, caja, texto);
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The counters at three digits: each window's counts brought to 249,
    // and one wrong answer given as the pupil gives it shows 250 of each
    // (the target game: a hit and a miss).
    void contadoresDeTresCifras()
    {
        Cortes cortes;
        const QString tres = QStringLiteral("250");
        auto fallo = [&](kv::Form& f, kv::TextBox* contadores, kv::ContadorEjercicios& contador,
                         const std::function<void()>& responde) {
            contador.Fija(249, 249);
            responde();
            QCOMPARE(contador.NumEjercicios(), 250);
            QCOMPARE(contador.NumErrores(), 250);
            QVERIFY(contadores->Text().count(tres) == 2);
            cortes.Mira(f, contadores->Text());
        };

        auto& lectura = App().Get<kalvori1::Form2>();
        lectura.Show();
        fallo(lectura, lectura.Text5, lectura.Contador, [&] { Teclea(lectura.Text3, QStringLiteral("1\r")); });
        auto& descomposicion = App().Get<kalvori1::Form3>();
        descomposicion.Show();
        fallo(descomposicion, descomposicion.Text5, descomposicion.Contador,
              [&] { kv::testing::MouseClick(descomposicion.Command1); });
        auto& romanos = App().Get<kalvori1::Form4>();
        romanos.Show();
        fallo(romanos, romanos.Text5, romanos.Contador, [&] { Teclea(romanos.Text3, QStringLiteral("0\r")); });
        auto& aproximaciones = App().Get<kalvori1::Form5>();
        aproximaciones.Show();
        fallo(aproximaciones, aproximaciones.Text5, aproximaciones.Contador,
              [&] { Teclea(aproximaciones.Text3, QStringLiteral("1\r")); });
        auto& comparaciones = App().Get<kalvori1::Form6>();
        comparaciones.Show();
        fallo(comparaciones, comparaciones.Text5, comparaciones.Contador,
              [&] { kv::testing::MouseClick(comparaciones.Command1); });
        auto& ordenar = App().Get<kalvori1::Form8>();
        ordenar.Show();
        fallo(ordenar, ordenar.Text2, ordenar.Contador, [&] {
            for (int v : {8888, 9999, 4444, 7777, 1000})
                seams->random.Push(RndPara(v, 10000, 0));
            ordenar.MnuOpcCifLis[3]->Press();
            kv::testing::MouseClick(ordenar.Command3);
        });

        auto& tiro = App().Get<kalvori1::Form7>();
        tiro.Show();
        tiro.Aciertos = 249;
        tiro.Fallos = 249;
        for (bool acierto : {true, false}) {
            int diana = tiro.DianaCorrecta;
            if (!acierto)
                while (tiro.tbDiana[diana]->Text() == tiro.tbDiana[tiro.DianaCorrecta]->Text())
                    diana = (diana + 1) % 4;
            tiro.tbDiana[diana]->SetFocus();
            kv::testing::PressKey(tiro.tbDiana[diana], Qt::Key_Return);
        }
        QCOMPARE(tiro.Text4->Text(), kv::ContadorFallos(250, 250));
        cortes.Mira(tiro, tiro.Text4->Text());
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }
};

QTEST_MAIN(TestTextosCompletos)
#include "test_textoscompletos.moc"
