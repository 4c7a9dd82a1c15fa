// The types a geometry statement's words tick, and the starter bank's lines
// marked as their own words say.

#include "components/problemas/core/archivobanco.h"
#include "components/problemas/core/lineaproblema.h"
#include "kalvori7/core/tiposproblema.h"

#include <QFileInfo>
#include <QtTest>

using kv::problemas::TiposProblema;

class TestTiposProblema : public QObject {
    Q_OBJECT

private slots:
    void palabras_data()
    {
        QTest::addColumn<QString>("enunciado");
        QTest::addColumn<QString>("marcas"); // "*" perimeter, "/" area, "+" volume

        QTest::newRow("área") << "¿Cuál es su área?" << "/";
        QTest::newRow("superficie") << "Calcula la superficie del patio" << "/";
        QTest::newRow("perímetro") << "¿Cuánto mide su perímetro?" << "*";
        QTest::newRow("Perímetro") << "Perímetro de un cuadrado" << "*";
        QTest::newRow("volumen") << "¿Qué volumen tiene la caja?" << "+";
        QTest::newRow("Volumen") << "Volumen de un cubo" << "+";
        // Matching is by substring, so "tarea" ticks area through its "rea", and "columna" ticks
        // volume through "olum".
        QTest::newRow("tarea, por su rea") << "Una tarea de clase" << "/";
        QTest::newRow("columna, por su olum") << "Una columna de piedra" << "+";
        QTest::newRow("ÁREA en mayúsculas") << "¿CUÁL ES SU ÁREA?" << "";
        // Both words tick both flags; the marks string lists them as perimeter then area, although
        // the statement names area first.
        QTest::newRow("perímetro y área") << "Su área es 9; ¿y su perímetro?" << "*/";
        QTest::newRow("ninguna") << "Un cuadrado de 3 cm de lado" << "";
        QTest::newRow("vacío") << "" << "";
    }
    void palabras()
    {
        QFETCH(QString, enunciado);
        QFETCH(QString, marcas);
        // MarcasPresentes converts the expected marks string into flags, which are then compared
        // with the flags TiposDelEnunciado returns.
        QCOMPARE(kalvori7::TiposDelEnunciado(enunciado), kv::problemas::MarcasPresentes(marcas));
    }

    // Each starter problem's statement ticks exactly the types its line
    // carries, so a teacher who opens and saves it changes nothing.
    void bancoInicialMarcadoPorSusPalabras()
    {
        // QFINDTESTDATA searches for the path near the test's source and build locations and
        // returns an empty string when nothing is found.
        const QString ruta = QFINDTESTDATA("../../Recursos/Problemas7.dat");
        QVERIFY2(!ruta.isEmpty(), "starter bank not found");
        const kv::problemas::Banco banco =
            kv::problemas::LeeBanco(QFileInfo(ruta).absolutePath(), QStringLiteral("Problemas7.dat"));
        QCOMPARE(banco.estado, kv::problemas::EstadoBanco::Leido);
        // At least 15 lines keeps an empty or truncated bank from passing the loop below with
        // nothing to check.
        QVERIFY(banco.lineas.size() >= 15);
        int conDosTipos = 0;
        for (const kv::problemas::LineaBanco& l : banco.lineas) {
            const kv::problemas::CamposProblema c = kv::problemas::SeparaCampos(l.Texto(), true);
            QVERIFY2(kalvori7::TiposDelEnunciado(c.enunciado) == c.tipos, qPrintable(l.Texto()));
            // The fourth flag is always false from TiposDelEnunciado, so no starter line may carry
            // it.
            QVERIFY2(!c.tipos[3], qPrintable(l.Texto()));
            if (c.tipos[0] && c.tipos[1])
                ++conDosTipos;
        }
        // At least one line must tick both perimeter and area, so the combined case is checked
        // against real data.
        QVERIFY(conDosTipos >= 1);
    }
};

// QTEST_GUILESS_MAIN creates only a core application, with no GUI.
QTEST_GUILESS_MAIN(TestTiposProblema)
#include "test_tiposproblema.moc"
