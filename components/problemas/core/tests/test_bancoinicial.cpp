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
    const kv::VarianteBanco variante = kv::VarianteKalvori3();
    const kv::Banco banco = kv::LeeBanco(info.absolutePath(), variante.archivo);
    QCOMPARE(banco.estado, kv::EstadoBanco::Leido);
    QVERIFY(banco.lineas.size() >= 12);

    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), qsizetype(banco.lineas.size()));

    // Every type has problems, and every line carries at least one mark.
    for (int mascara : {1, 2, 4, 8})
        QVERIFY(kv::CuentaDisponibles(kv::ModoAlguno, kv::TiposDeMascara(mascara), banco.Textos()) >= 3);

    kv::SystemRandom rnd;
    rnd.Randomize(2024);
    kv::DatosVariables datos{};
    for (const kv::LineaBanco& linea : banco.lineas) {
        QVERIFY2(kv::CuentaDisponibles(kv::ModoAlguno, kv::TiposDeMascara(15), {linea.Texto()}) == 1,
                 qPrintable(linea.Texto()));
        for (int i = 0; i < 300; ++i) {
            const kv::ResultadoProblema r = kv::PreparaProblema(linea.Texto(), datos, rnd, variante);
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
