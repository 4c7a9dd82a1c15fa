// The starter bank shipped with kalvori3: every line must give a sound
// problem, whatever its data.

#include "components/problemas/core/archivobanco.h"
#include "components/problemas/core/plantilla.h"
#include "components/problemas/core/seleccion.h"

#include <QFileInfo>
#include <QtTest>

class TestBancoInicial : public QObject {
    Q_OBJECT

private slots:
    void cadaLineaSeExpande();
};

void TestBancoInicial::cadaLineaSeExpande()
{
    const QString ruta = QFINDTESTDATA("../../../../kalvori3/Recursos/Problemas3.dat");
    QVERIFY2(!ruta.isEmpty(), "Problemas3.dat not found");
    const QFileInfo info(ruta);
    const kv::problemas::VarianteBanco variante = kv::problemas::VarianteKalvori3();
    const kv::problemas::Banco banco = kv::problemas::LeeBanco(info.absolutePath(), variante.archivo);
    QCOMPARE(banco.estado, kv::problemas::EstadoBanco::Leido);
    QVERIFY(banco.lineas.size() >= 12);

    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), qsizetype(banco.lineas.size()));

    // Every type has problems, and every line carries at least one mark.
    for (int mascara : {1, 2, 4, 8})
        QVERIFY(kv::problemas::CuentaDisponibles(kv::problemas::ModoAlguno, kv::problemas::TiposDeMascara(mascara), banco.Textos()) >= 3);

    kv::SystemRandom rnd;
    rnd.Randomize(2024);
    kv::problemas::DatosVariables datos{};
    for (const kv::problemas::LineaBanco& linea : banco.lineas) {
        QVERIFY2(kv::problemas::CuentaDisponibles(kv::problemas::ModoAlguno, kv::problemas::TiposDeMascara(15), {linea.Texto()}) == 1,
                 qPrintable(linea.Texto()));
        for (int i = 0; i < 300; ++i) {
            const kv::problemas::ResultadoProblema r = kv::problemas::PreparaProblema(linea.Texto(), datos, rnd, variante);
            QVERIFY2(r.Valido(), qPrintable(linea.Texto() + " → " + r.motivo));
            QVERIFY2(r.problema.resultado > 0, qPrintable(r.problema.enunciado));
            for (QChar c : QStringLiteral("[]{}()&|"))
                QVERIFY2(!r.problema.enunciado.contains(c), qPrintable(r.problema.enunciado));
            QVERIFY(!r.problema.unidad.isEmpty());
        }
    }
}

QTEST_GUILESS_MAIN(TestBancoInicial)
#include "test_bancoinicial.moc"
