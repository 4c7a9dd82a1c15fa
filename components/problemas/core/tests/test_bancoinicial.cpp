// The starter banks shipped with kalvori3, kalvori2 and kalvori7: every line
// must give a sound problem, whatever its data.

#include "components/problemas/core/archivobanco.h"
#include "components/problemas/core/plantilla.h"
#include "components/problemas/core/seleccion.h"

#include <QFileInfo>
#include <QtTest>

using kv::problemas::VarianteBanco;

class TestBancoInicial : public QObject {
    Q_OBJECT

private slots:
    void cadaLineaSeExpande_data();
    void cadaLineaSeExpande();
};

void TestBancoInicial::cadaLineaSeExpande_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<int>("programa");
    QTest::addColumn<int>("minimo"); // the smallest answer a line may give
    // QFINDTESTDATA returns an empty string when the file cannot be found, which the QVERIFY2 on
    // ruta turns into a named failure.
    QTest::newRow("kalvori3") << QFINDTESTDATA("../../../../kalvori3/Recursos/Problemas3.dat") << 3 << 1;
    // Only the kalvori2 bank may give an answer of 0; the other two banks must give at least 1.
    QTest::newRow("kalvori2") << QFINDTESTDATA("../../../../kalvori2/Recursos/Problemas.dat") << 2 << 0;
    QTest::newRow("kalvori7") << QFINDTESTDATA("../../../../kalvori7/Recursos/Problemas7.dat") << 7 << 1;
}

void TestBancoInicial::cadaLineaSeExpande()
{
    QFETCH(QString, ruta);
    QFETCH(int, programa);
    QFETCH(int, minimo);
    QVERIFY2(!ruta.isEmpty(), "starter bank not found");
    const QFileInfo info(ruta);
    // Any programa other than 3 or 7 falls back to kalvori2's variant.
    const VarianteBanco variante = programa == 3   ? kv::problemas::VarianteKalvori3()
                                   : programa == 7 ? kv::problemas::VarianteKalvori7()
                                                   : kv::problemas::VarianteKalvori2();
    // LeeBanco takes a directory and a file name, so the directory comes from ruta and the name
    // comes from the variant.
    const kv::problemas::Banco banco = kv::problemas::LeeBanco(info.absolutePath(), variante.archivo);
    QCOMPARE(banco.estado, kv::problemas::EstadoBanco::Leido);
    // Every bank must hold at least 12 lines.
    QVERIFY(banco.lineas.size() >= 12);

    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    // Together with the next check: every '\n' is part of a "\r\n" pair, and the '\r' count equals
    // the parsed line count, so each line ends in CRLF.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), qsizetype(banco.lineas.size()));

    if (variante.ConTipos()) {
        // Every type of the program has problems, and every line carries at
        // least one mark.
        for (int t = 0; t < variante.numeroTipos; ++t)
            QVERIFY(kv::problemas::CuentaDisponibles(kv::problemas::ModoAlguno, kv::problemas::TiposDeMascara(1 << t),
                                                     banco.Textos()) >= 3);
    } else {
        // Three fields a line, and parentheses kept as text somewhere.
        for (const kv::problemas::LineaBanco& linea : banco.lineas)
            QVERIFY2(linea.Texto().count(u'|') == 2, qPrintable(linea.Texto()));
        // Somewhere in the raw file there must be a '(' for kalvori2 to keep as text.
        QVERIFY(bytes.contains('('));
    }

    kv::SystemRandom rnd;
    // A fixed seed makes the 300 draws per line repeat identically on every run.
    rnd.Randomize(2024);
    // ExpandePlantilla below works on a copy, so its draws never reach datos; PreparaProblema is
    // handed datos itself.
    kv::problemas::DatosVariables datos{};
    for (const kv::problemas::LineaBanco& linea : banco.lineas) {
        // Mask 15 covers all four types, so a count of 1 over this one-line list means the line
        // carries at least one mark.
        if (variante.ConTipos())
            QVERIFY2(kv::problemas::CuentaDisponibles(kv::problemas::ModoAlguno, kv::problemas::TiposDeMascara(15),
                                                      {linea.Texto()}) == 1,
                     qPrintable(linea.Texto()));
        for (int i = 0; i < 300; ++i) {
            // The answer field expands to a whole number, not merely to one
            // that starts with a number.
            kv::problemas::DatosVariables copia = datos;
            const kv::problemas::ResultadoExpansion e =
                kv::problemas::ExpandePlantilla(linea.Texto(), copia, rnd, variante.expresionesDirectas,
                                                variante.anchoCalculos);
            QVERIFY2(e.Valido(), qPrintable(linea.Texto() + " → " + e.motivo));
            // Field 1 of the '|'-separated text is the answer; for "a|28|u|*" it is "28".
            const QString respuesta = e.texto.section(u'|', 1, 1);
            bool entero = false;
            // toInt fails on "28.5" or "28 cm", so only a whole number passes.
            const int valor = respuesta.toInt(&entero);
            QVERIFY2(entero && valor >= minimo, qPrintable(e.texto));

            const kv::problemas::ResultadoProblema r =
                kv::problemas::PreparaProblema(linea.Texto(), datos, rnd, variante);
            QVERIFY2(r.Valido(), qPrintable(linea.Texto() + " → " + r.motivo));
            QVERIFY2(r.problema.resultado >= minimo, qPrintable(r.problema.enunciado));
            // With direct expressions the parentheses are computed and must be gone; without them
            // they stay as text, so only brackets, braces, & and | are reserved.
            const QString reservados = variante.expresionesDirectas ? QStringLiteral("[]{}()&|") : QStringLiteral("[]{}&|");
            for (QChar c : reservados)
                QVERIFY2(!r.problema.enunciado.contains(c), qPrintable(r.problema.enunciado));
            QVERIFY(!r.problema.unidad.isEmpty());
        }
    }
}

QTEST_GUILESS_MAIN(TestBancoInicial)
#include "test_bancoinicial.moc"
