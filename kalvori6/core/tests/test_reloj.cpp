/*
 * Checks the clock-face helpers with QtTest: the point geometry for hands, ticks and dial numbers;
 * the colour and number-visibility tables; formatting, parsing and checking of "hh:mm" answers;
 * the random target time; hour and minute stepping; the score line; and the per-key filter for the
 * answer box. Each data-driven slot pairs a _data table with a slot that fetches its columns by
 * name, so the names and types must match exactly. Slots do not depend on one another, and sorteo
 * depends only on the order of its scripted random values.
 */
#include "kalvori6/core/reloj.h"

#include "common/core/keycodes.h"
#include "common/testing/rnd.h"

#include <QTest>

using namespace kalvori6;

// Registers Punto with the meta-type system so it can be a QTest column and be read back through
// QFETCH.
Q_DECLARE_METATYPE(Punto)

class TestReloj : public QObject {
    Q_OBJECT
private slots:
    void calculaPunto_data()
    {
        QTest::addColumn<int>("angulo");
        QTest::addColumn<int>("radio");
        QTest::addColumn<Punto>("punto");
        // The rows put the dial centre at (4500, 3000), with y growing downward: angle 360 and
        // radius 1500 give x = 4500 + 1500, and angle 450 (90 past a full turn) with radius 750
        // gives y = 3000 - 750.
        QTest::newRow("arriba") << 450 << 750 << Punto{4500, 2250};
        QTest::newRow("a las tres") << 360 << 1500 << Punto{6000, 3000};
        QTest::newRow("a las nueve") << 180 << 2000 << Punto{2500, 3000};
        QTest::newRow("abajo") << 270 << 1000 << Punto{4500, 4000};
        // cos 60° is one half: 4500.5 goes to the even 4500, 4501.5 to 4502.
        QTest::newRow("mitad a par abajo") << 60 << 1 << Punto{4500, 2999};
        QTest::newRow("mitad a par arriba") << 60 << 3 << Punto{4502, 2997};
    }
    void calculaPunto()
    {
        QFETCH(int, angulo);
        QFETCH(int, radio);
        QFETCH(Punto, punto);
        const Punto p = CalculaPunto(angulo, radio);
        QCOMPARE(p.x, punto.x);
        QCOMPARE(p.y, punto.y);
    }

    void manecillasYNumeros()
    {
        // 3:07: the hour hand exactly on the 3, the minute hand 42 degrees
        // clockwise from 12.
        QCOMPARE(ExtremoHoras(3), (Punto{5250, 3000}));
        // Worked: 42 degrees clockwise from 12 is 48 degrees in the angle convention above, so x =
        // 4500 + 1500·cos 48° ≈ 5503.7 → 5504 and y = 3000 − 1500·sin 48° ≈ 1885.3 → 1885; the
        // minute hand reaches 1500 and the hour hand 750.
        QCOMPARE(ExtremoMinutos(7), (Punto{5504, 1885}));
        // Hour 12 and hour 0 land on the same point, so callers may pass either.
        QCOMPARE(ExtremoHoras(12), ExtremoHoras(0));
        QCOMPARE(ExtremoHoras(0), (Punto{4500, 2250}));
        QCOMPARE(ExtremoMinutos(30), (Punto{4500, 4500}));
        // The ticks and labels of the dial.
        QCOMPARE(CalculaPunto(AnguloHora(3), RadioMarcaDentro), (Punto{6000, 3000}));
        // For the numbers at 12 and 6 the corner lies 250 left of the centre's x of 4500, and for
        // 9 it lies 250 above the centre's y of 3000.
        QCOMPARE(EsquinaNumero(0, RadioHoras), (Punto{4250, 500}));
        QCOMPARE(EsquinaNumero(6, RadioMinutos), (Punto{4250, 5500}));
        QCOMPARE(EsquinaNumero(9, RadioHoras), (Punto{2000, 2750}));
    }

    void numerosVisibles()
    {
        // Collects which of the twelve dial positions show a number for one option value.
        const auto visibles = [](int opcion) {
            QList<int> v;
            for (int i = 0; i < 12; ++i)
                if (NumeroVisible(opcion, i))
                    v << i;
            return v;
        };
        // Option 0 shows all twelve, 1 only the quarters, 2 only position 0, and 3 none.
        QCOMPARE(visibles(0).size(), 12);
        QCOMPARE(visibles(1), (QList<int>{0, 3, 6, 9}));
        QCOMPARE(visibles(2), QList<int>{0});
        QCOMPARE(visibles(3), QList<int>{});
    }

    void colores()
    {
        const QList<std::uint32_t> esperados = {0, 255, 42495, 65535, 65280, 16711680};
        const QStringList nombres = {"&Negro", "&Rojo", "&naranja", "&Amarillo", "&Verde", "&Azul"};
        // The loop runs NumColores times, so both expected lists need at least that many entries,
        // in colour-index order.
        for (int i = 0; i < NumColores; ++i) {
            QCOMPARE(ColorManecilla(i), esperados[i]);
            QCOMPARE(NombreColor(i), nombres[i]);
        }
    }

    void textoHora()
    {
        // Both fields are zero-padded to two digits and the hour is printed as given: 12 stays 12
        // and 0 becomes 00, with no 12-hour wrapping.
        QCOMPARE(TextoHora(3, 5), QStringLiteral("03:05"));
        QCOMPARE(TextoHora(12, 30), QStringLiteral("12:30"));
        QCOMPARE(TextoHora(0, 45), QStringLiteral("00:45"));
    }

    void leeHora_data()
    {
        QTest::addColumn<QString>("texto");
        // A negative hora marks a row whose text must not parse; its minuto is then never read.
        QTest::addColumn<int>("hora"); // -1: no time
        QTest::addColumn<int>("minuto");
        // Accepted: one or two ASCII digits on each side of a single colon, hour 0 to 23, minute 0
        // to 59, with blanks allowed only around the whole text.
        QTest::newRow("12:35") << "12:35" << 12 << 35;
        QTest::newRow("00:35") << "00:35" << 0 << 35;
        QTest::newRow("13:05") << "13:05" << 13 << 5;
        QTest::newRow("7:5") << "7:5" << 7 << 5;
        QTest::newRow("23:59") << "23:59" << 23 << 59;
        QTest::newRow("blancos") << "  1:05 " << 1 << 5;
        // Rejected: out-of-range fields, extra colons, letters, an empty field, three digits even
        // with a leading zero, a sign, a blank beside the colon, and non-ASCII digits.
        QTest::newRow("70:00") << "70:00" << -1 << 0;
        QTest::newRow("24:00") << "24:00" << -1 << 0;
        QTest::newRow("12:60") << "12:60" << -1 << 0;
        QTest::newRow("1:2:3") << "1:2:3" << -1 << 0;
        QTest::newRow("12:3a") << "12:3a" << -1 << 0;
        QTest::newRow("vacío") << "" << -1 << 0;
        QTest::newRow("sin hora") << ":30" << -1 << 0;
        QTest::newRow("sin minuto") << "12:" << -1 << 0;
        QTest::newRow("tres cifras") << "012:30" << -1 << 0;
        QTest::newRow("signo") << "+1:30" << -1 << 0;
        QTest::newRow("blanco dentro") << "1 :30" << -1 << 0;
        QTest::newRow("cifras árabes") << QString::fromUtf8("\u0661:30") << -1 << 0;
        QTest::newRow("número solo") << "12" << -1 << 0;
    }
    void leeHora()
    {
        QFETCH(QString, texto);
        QFETCH(int, hora);
        QFETCH(int, minuto);
        const auto t = LeeHora(texto);
        // LeeHora's result tests false when the text is refused; otherwise it dereferences to a
        // Hora that is compared field by field.
        if (hora < 0) {
            QVERIFY(!t);
        } else {
            QVERIFY(t);
            QCOMPARE(*t, (Hora{hora, minuto}));
        }
    }

    void comprobacion()
    {
        // Hands at 12:35 with hour 12: both ways of writing the hour.
        QVERIFY(HoraEnManecillas(u"12:35", 12, 35));
        // The hands show hours 0 to 12, while answers may use 0 to 23, so 00:35 and 13:05 both
        // match, as they would if the hands were read modulo twelve.
        QVERIFY(HoraEnManecillas(u"00:35", 12, 35));
        QVERIFY(!HoraEnManecillas(u"12:30", 12, 35));
        QVERIFY(HoraEnManecillas(u"13:05", 1, 5));
        QVERIFY(!HoraEnManecillas(u"02:05", 1, 5));
        // The target 12:00 against both hands up.
        QVERIFY(HoraEnManecillas(u"12:00", 0, 0));
        // Text that LeeHora rejects never matches, whatever the hands show.
        QVERIFY(!HoraEnManecillas(u"24:00", 0, 0));
        QVERIFY(!HoraEnManecillas(u"", 0, 0));
    }

    void sorteo()
    {
        using kv::testing::RndPara;
        // Each SorteaHora call takes two scripted values, so six values give three times: 0.0
        // twice gives 1:00, 0.99999 twice gives 12:55 and the RndPara pair gives 7:35; the hour
        // runs 1 to 12 and the minutes move in steps of five.
        kv::ScriptedRandom rnd{0.0, 0.0, 0.99999, 0.99999, RndPara(7, 12, 1), RndPara(7, 12, 0)};
        QCOMPARE(SorteaHora(rnd), (Hora{1, 0}));
        QCOMPARE(SorteaHora(rnd), (Hora{12, 55}));
        QCOMPARE(SorteaHora(rnd), (Hora{7, 35}));
    }

    void pasos()
    {
        // The second argument picks the direction: 0 steps forward and 1 steps back, wrapping
        // within 0 to 11, so 11 forward is 0 and 0 back is 11.
        QCOMPARE(PasoHora(11, 0), 0);
        QCOMPARE(PasoHora(0, 1), 11);
        // 12 is taken as 0 before the step: forward gives 1, back gives 11.
        QCOMPARE(PasoHora(12, 0), 1); // 12 o'clock from the drawn hours
        QCOMPARE(PasoHora(12, 1), 11);
        QCOMPARE(PasoHora(5, 0), 6);
        // Minutes wrap the same way within 0 to 59.
        QCOMPARE(PasoMinuto(59, 0), 0);
        QCOMPARE(PasoMinuto(0, 1), 59);
        QCOMPARE(PasoMinuto(30, 1), 29);
    }

    void lineaContador()
    {
        // Each count is right-aligned in three columns; wider numbers such as 1000 or 32767 widen
        // the line instead of being cut.
        QCOMPARE(LineaContador(1, 0), QStringLiteral("Ejercicios:  1; Errores:  0."));
        QCOMPARE(LineaContador(12, 3), QStringLiteral("Ejercicios: 12; Errores:  3."));
        QCOMPARE(LineaContador(123, 3), QStringLiteral("Ejercicios:123; Errores:  3."));
        QCOMPARE(LineaContador(1000, 32767), QStringLiteral("Ejercicios:1000; Errores:32767."));
    }

    void tecleo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("soloLectura");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("pitido");
        QTest::addColumn<bool>("descartada");
        // Each row gives text, selection, key and read-only flag, then the expected text, caret,
        // beep and whether the key is swallowed; rows with descartada false show the text after
        // the key's ordinary edit.
        const int bs = kv::ascii::Back;
        // A digit overwrites the character after the caret instead of inserting, and the caret
        // moves past it.
        QTest::newRow("7 al principio") << "00:00" << 0 << 0 << int('7') << false << "70:00" << 1 << false << true;
        // A digit, backspace or delete that would land on or remove the colon beeps and is
        // swallowed, leaving text and caret as they were.
        QTest::newRow("cifra antes de :") << "12:34" << 2 << 0 << int('5') << false << "12:34" << 2 << true << true;
        QTest::newRow("cifra tras :") << "12:34" << 3 << 0 << int('5') << false << "12:54" << 4 << false << true;
        QTest::newRow("retroceso tras :") << "12:34" << 3 << 0 << bs << false << "12:34" << 3 << true << true;
        QTest::newRow("retroceso antes de :") << "12:34" << 2 << 0 << bs << false << "12:34" << 2 << true << true;
        QTest::newRow("suprimir antes de :") << "12:34" << 2 << 0 << TeclaSuprimir << false << "12:34" << 2 << true << true;
        // Deleting or backspacing a minute digit passes through; backspace at the end still beeps,
        // and backspace at the start beeps and removes nothing.
        QTest::newRow("suprimir en minutos") << "12:34" << 3 << 0 << TeclaSuprimir << false << "12:4" << 3 << false << false;
        QTest::newRow("retroceso al final") << "12:34" << 5 << 0 << bs << false << "12:3" << 4 << true << false;
        QTest::newRow("retroceso al principio") << "12:34" << 0 << 0 << bs << false << "12:34" << 0 << true << false;
        QTest::newRow("5 al final de 12:3") << "12:3" << 4 << 0 << int('5') << false << "12:35" << 5 << false << true;
        // In a full five-character box a digit at the end is swallowed silently, while a letter
        // beeps but passes through unchanged.
        QTest::newRow("cifra con la caja llena") << "12:34" << 5 << 0 << int('5') << false << "12:34" << 5 << false << true;
        QTest::newRow("1 al principio de 2:34") << "2:34" << 0 << 0 << int('1') << false << "1:34" << 1 << false << true;
        QTest::newRow("letra en caja llena") << "12:34" << 5 << 0 << int('a') << false << "12:34" << 5 << true << false;
        // Letters beep but are not blocked, so "12:3a" reaches the box and is left for LeeHora to
        // reject.
        QTest::newRow("letra en caja corta") << "12:3" << 4 << 0 << int('a') << false << "12:3a" << 5 << true << false;
        // A digit over a selection that covers the colon is refused; over a selection without the
        // colon, only the first selected character is overwritten, as "92:34" shows.
        QTest::newRow("selección con :") << "12:34" << 1 << 3 << int('5') << false << "12:34" << 1 << true << true;
        QTest::newRow("letra sobre selección") << "12:34" << 3 << 2 << int('a') << false << "12:a" << 4 << true << false;
        QTest::newRow("cifra sobre selección") << "12:34" << 0 << 2 << int('9') << false << "92:34" << 1 << false << true;
        // A read-only box swallows every typed key without beeping.
        QTest::newRow("solo lectura") << "07:35" << 0 << 5 << int('1') << true << "07:35" << 0 << false << true;
        // Select all, undo and redo, even with ":" after the caret.
        for (const int tecla : {kv::ascii::SelectAll, kv::ascii::Undo, kv::ascii::Redo})
            QTest::addRow("control %d antes de :", tecla) << "75:00" << 2 << 0 << tecla << false << "75:00" << 2 << false << false;
        QTest::newRow("solo lectura, letra") << "07:35" << 0 << 0 << int('x') << true << "07:35" << 0 << false << true;
    }
    void tecleo()
    {
        QFETCH(QString, texto);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(int, tecla);
        QFETCH(bool, soloLectura);
        const Tecleo t = TecleaHora(texto, selStart, selLength, tecla, soloLectura);
        // QTEST compares against the named column of the current row, so these four names must
        // match the _data columns.
        QTEST(t.texto, "resultado");
        QTEST(t.cursor, "cursor");
        QTEST(t.pitido, "pitido");
        QTEST(t.descartada, "descartada");
    }
};

// Runs without a QCoreApplication, so nothing under test here may rely on one.
QTEST_APPLESS_MAIN(TestReloj)
#include "test_reloj.moc"
