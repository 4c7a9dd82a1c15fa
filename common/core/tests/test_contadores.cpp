// The exercise counters: the counting rules, the flag of the active
// exercise, the top of the 16-bit range and the wordings of the counter box.

#include "common/core/contadores.h"

#include <QTest>

using namespace kv;

// Drives ContadorEjercicios with scripted event strings under each ReglaCuenta, checks the
// saturation at 32767, and pins the exact text of every counter wording.
class TestContadores : public QObject {
    Q_OBJECT

private slots:
    // A right, E wrong, S solution shown, C continue (a new exercise).
    void sucesos_data()
    {
        // The rule is stored as an int column and turned back into ReglaCuenta in sucesos.
        QTest::addColumn<int>("regla");
        QTest::addColumn<QString>("sucesos");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("activo");

        const int primer = int(ReglaCuenta::PrimerAcierto);
        const int cada = int(ReglaCuenta::CadaFallo);
        const int primera = int(ReglaCuenta::PrimeraRespuesta);
        QTest::newRow("start") << primer << "" << "Ejercicios:  0; Errores:  0" << true;
        // Under PrimerAcierto each failure counts an exercise and an error until the first right,
        // which counts once more and ends the exercise, so EEA gives 3 and 2.
        QTest::newRow("wrong, wrong, right") << primer << "EEA" << "Ejercicios:  3; Errores:  2" << false;
        QTest::newRow("right twice") << primer << "AA" << "Ejercicios:  1; Errores:  0" << false;
        // Once the exercise is over, both a second right and a later failure count nothing.
        QTest::newRow("wrong after right") << primer << "AE" << "Ejercicios:  1; Errores:  0" << false;
        // E counts 1 and 1, S ends the exercise, so the later E and A add nothing.
        QTest::newRow("solution") << primer << "ESEA" << "Ejercicios:  1; Errores:  1" << false;
        // A counts 1, C opens a new exercise, E counts 1 and 1, and the final C leaves an exercise
        // active: 2, 1, true.
        QTest::newRow("continue") << primer << "ACEC" << "Ejercicios:  2; Errores:  1" << true;
        // The numbers are right-aligned to a width of two; with three digits the blank after the
        // colon disappears.
        QTest::newRow("two digits") << primer << QString(12, 'E') << "Ejercicios: 12; Errores: 12" << true;
        QTest::newRow("three digits") << primer << QString(100, 'E') + "A" << "Ejercicios:101; Errores:100"
                                      << false;
        // Under CadaFallo a failure counts even after a right or after the solution, but only the
        // first right of an exercise counts: EAA gives 2 and 1.
        QTest::newRow("every try: wrong after right") << cada << "AE" << "Ejercicios:  2; Errores:  1" << false;
        QTest::newRow("every try: after the solution") << cada << "SEE" << "Ejercicios:  2; Errores:  2" << false;
        QTest::newRow("every try: right once") << cada << "EAA" << "Ejercicios:  2; Errores:  1" << false;
        // Under PrimeraRespuesta only the first answer of each exercise counts; ECECA counts three
        // exercises, two of them wrong.
        QTest::newRow("first answer: wrong, then right") << primera << "EAE" << "Ejercicios:  1; Errores:  1"
                                                         << false;
        QTest::newRow("first answer: right, then wrong") << primera << "AEA" << "Ejercicios:  1; Errores:  0"
                                                         << false;
        QTest::newRow("first answer: each exercise") << primera << "ECECA" << "Ejercicios:  3; Errores:  2"
                                                     << false;
    }
    void sucesos()
    {
        QFETCH(int, regla);
        QFETCH(QString, sucesos);
        QFETCH(QString, texto);
        QFETCH(bool, activo);

        ContadorEjercicios c{ReglaCuenta(regla)};
        // Any character other than A, E, S or C falls through the switch and changes nothing.
        for (QChar s : sucesos) {
            switch (s.toLatin1()) {
            case 'A': c.Acierto(); break;
            case 'E': c.Fallo(); break;
            case 'S': c.TerminaEjercicio(); break;
            case 'C': c.NuevoEjercicio(); break;
            }
        }
        QCOMPARE(ContadorRelleno(c), texto);
        QCOMPARE(c.EjercicioActivo(), activo);
    }

    void countsStopAtTheTop()
    {
        ContadorEjercicios c;
        // With errors one below the top, a failure brings errors to 32767 while the exercise count
        // stays capped at 32767.
        c.Fija(32767, 32766);
        c.Fallo();
        QCOMPARE(c.NumEjercicios(), std::int16_t(32767));
        QCOMPARE(c.NumErrores(), std::int16_t(32767));
        c.Fallo();
        QCOMPARE(c.NumErrores(), std::int16_t(32767));
        // At the top, AciertoCabe reports that a right has no room to be counted.
        QVERIFY(!c.AciertoCabe());
        c.TerminaEjercicio();
        // After the solution a right counts nothing, so room is reported again even at the top.
        QVERIFY(c.AciertoCabe()); // nothing would be counted
        c.Fija(32766, 0);
        // With 32766 exercises a new exercise leaves exactly one step of room.
        c.NuevoEjercicio();
        QVERIFY(c.AciertoCabe());
        c.PonACero();
        QCOMPARE(c.NumEjercicios(), std::int16_t(0));
        QCOMPARE(c.NumErrores(), std::int16_t(0));
    }

    void counterWordings_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::addColumn<QString>("padded");
        QTest::addColumn<QString>("paddedPoint");
        // The plain wording pads each number to width 3; the Punto wording pads to width 4 and
        // ends with a full stop. At 1000 the plain width is exceeded and no blank remains.
        QTest::newRow("start") << 0 << 0 << QStringLiteral("Ejercicios:  0; Errores:  0")
                               << QStringLiteral("Ejercicios:   0; Errores:   0.");
        QTest::newRow("ten") << 10 << 1 << QStringLiteral("Ejercicios: 10; Errores:  1")
                             << QStringLiteral("Ejercicios:  10; Errores:   1.");
        QTest::newRow("hundred") << 100 << 1 << QStringLiteral("Ejercicios:100; Errores:  1")
                                 << QStringLiteral("Ejercicios: 100; Errores:   1.");
        QTest::newRow("thousand") << 1000 << 999 << QStringLiteral("Ejercicios:1000; Errores:999")
                                  << QStringLiteral("Ejercicios: 1000; Errores: 999.");
    }
    void counterWordings()
    {
        QFETCH(int, n);
        QFETCH(int, m);
        QFETCH(QString, padded);
        QFETCH(QString, paddedPoint);
        QCOMPARE(ContadorRelleno(n, m), padded);
        QCOMPARE(ContadorRellenoPunto(n, m), paddedPoint);
        // The lowercase wording equals the padded one with only its first letter changed to 'e'.
        QCOMPARE(ContadorRellenoMinuscula(n, m), u'e' + padded.mid(1));
        // These fixed cases do not depend on the row; they are rechecked on each row.
        QCOMPARE(ContadorBlanco(0, 0), QStringLiteral("Ejercicios: 0 Errores: 0"));
        QCOMPARE(ContadorDobleBlanco(0, 0), QStringLiteral("Ejercicios: 0  Errores: 0"));
        QCOMPARE(ContadorPuntoComa(12, 3), QStringLiteral("Ejercicios : 12; Errores : 3"));
        QCOMPARE(ContadorSimple(12, 3), QStringLiteral("Ejercicios: 12; Errores: 3"));
        QCOMPARE(ContadorAciertos(3, 1), QStringLiteral("Aciertos: 3;   Errores: 1."));
    }

    // The fixed-blank wordings keep their blanks whatever the digits.
    void fixedBlankWordings_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::addColumn<QStringList>("texts");
        // The four wordings put fixed blanks before each number, so 9, 10 and 123 show no padding
        // at all.
        QTest::newRow("0/0") << 0 << 0
                             << QStringList{"Ejercicios:  0; Errores:  0", "Ejercicios:  0; errores:  0",
                                            "Ejercicios: 0   Errores: 0", "Aciertos: 0  fallos: 0"};
        QTest::newRow("9/10") << 9 << 10
                              << QStringList{"Ejercicios:  9; Errores:  10", "Ejercicios:  9; errores:  10",
                                             "Ejercicios: 9   Errores: 10", "Aciertos: 9  fallos: 10"};
        QTest::newRow("10/123") << 10 << 123
                                << QStringList{"Ejercicios:  10; Errores:  123", "Ejercicios:  10; errores:  123",
                                               "Ejercicios: 10   Errores: 123", "Aciertos: 10  fallos: 123"};
    }
    void fixedBlankWordings()
    {
        QFETCH(int, n);
        QFETCH(int, m);
        QFETCH(QStringList, texts);
        QCOMPARE(ContadorDosBlancos(n, m), texts[0]);
        QCOMPARE(ContadorDosBlancosMinuscula(n, m), texts[1]);
        QCOMPARE(ContadorTresBlancos(n, m), texts[2]);
        QCOMPARE(ContadorFallos(n, m), texts[3]);
    }
};

QTEST_APPLESS_MAIN(TestContadores)
#include "test_contadores.moc"
