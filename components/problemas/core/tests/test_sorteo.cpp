#include "components/problemas/core/sorteo.h"
#include "common/core/numbers.h"

#include <QtTest>
#include <set>

using kv::problemas::ResultadoSorteo;
using kv::ScriptedRandom;
using kv::problemas::SorteoProblemas;
using Estado = ResultadoSorteo::Estado;

namespace {

// A source stuck on one value, as a broken generator would be.
class Constante final : public kv::RandomSource {
public:
    void Randomize(double) override {}
    double Rnd() override { return 0.0; }
};

QStringList Banco(int n, const QString& tipos = QStringLiteral("*"))
{
    QStringList lineas;
    for (int i = 0; i < n; ++i)
        lineas << QStringLiteral("Problema %1|%1|u|%2").arg(i).arg(tipos);
    return lineas;
}

int Usados(const SorteoProblemas& s)
{
    int n = 0;
    for (qsizetype i = 0; i < s.Lineas().size(); ++i)
        n += s.Usado(i);
    return n;
}

} // namespace

class TestSorteo : public QObject {
    Q_OBJECT

private slots:
    void guionEligeElProblema();
    void bancoVacio();
    void reinicioConVeinteLineas();
    void reinicioConPocasCoincidencias();
    void lineaFallidaFueraDeLosSorteos();
    void todasFallan();
    void muchasLineasFallidasEnTiempoLineal_data();
    void muchasLineasFallidasEnTiempoLineal();
    void descartesEnOrdenDelArchivo();
    void lineaLargaApartada();
    void seleccionSinCoincidencias();
    void fuenteAtascada();
    void soloLasRestas();
};

// The draw takes one Rnd for the line, then one per random datum.
void TestSorteo::guionEligeElProblema()
{
    ScriptedRandom rnd{0.6, 0.5, 0.0};
    SorteoProblemas s(rnd, kv::problemas::VarianteKalvori3());
    s.CargaBanco({"a|1|u|*", "b|2|u|*", "Dos grupos de [1_9]|{&1*2}|cosas|*", "d|4|u|*"});
    const ResultadoSorteo r = s.GeneraProblema();
    QCOMPARE(r.estado, Estado::Problema);
    QCOMPARE(r.indice, 2);
    QCOMPARE(r.problema.enunciado, QStringLiteral("Dos grupos de 5"));
    QCOMPARE(r.problema.resultado, 10);
    QCOMPARE(r.problema.unidad, QStringLiteral("cosas"));
    QCOMPARE(s.Datos()[1], 5);
    QCOMPARE(rnd.Remaining(), std::size_t(1));
}

void TestSorteo::bancoVacio()
{
    ScriptedRandom rnd{0.5};
    SorteoProblemas s(rnd, kv::problemas::VarianteKalvori3());
    QCOMPARE(s.GeneraProblema().estado, Estado::BancoVacio);
    s.CargaBanco({QString()});
    QCOMPARE(s.GeneraProblema().estado, Estado::BancoVacio);
    QCOMPARE(rnd.Remaining(), std::size_t(1));

    s.CargaBanco({"solo|1|u|*"});
    for (int i = 0; i < 3; ++i)
        QCOMPARE(s.GeneraProblema().indice, 0);
}

// 20 lines, every one selected: 19 different lines, then (one line left,
// below a tenth) every flag is cleared before the 20th draw.
void TestSorteo::reinicioConVeinteLineas()
{
    kv::SystemRandom rnd;
    rnd.Randomize(7);
    SorteoProblemas s(rnd, kv::problemas::VarianteKalvori3());
    s.CargaBanco(Banco(20));
    std::set<qsizetype> vistos;
    for (int i = 0; i < 19; ++i) {
        const ResultadoSorteo r = s.GeneraProblema();
        QCOMPARE(r.estado, Estado::Problema);
        vistos.insert(r.indice);
    }
    QCOMPARE(vistos.size(), std::size_t(19));
    QCOMPARE(Usados(s), 19);
    QCOMPARE(s.GeneraProblema().estado, Estado::Problema);
    QCOMPARE(Usados(s), 1);
}

void TestSorteo::reinicioConPocasCoincidencias()
{
    // 11 lines, one matching: after it is drawn 0/11 is below a tenth, so it
    // comes again at once.
    {
        ScriptedRandom rnd;
        SorteoProblemas s(rnd, kv::problemas::VarianteKalvori3());
        QStringList banco = Banco(10, "+");
        banco.insert(4, "resta|1|u|-");
        s.CargaBanco(banco);
        s.CargaDatos(kv::problemas::ModoAlguno, 8);
        QCOMPARE(s.GeneraProblema().indice, 4);
        QCOMPARE(s.GeneraProblema().indice, 4);
    }
    // 10 lines, two matching: after the first, 1/10 is not below a tenth, so
    // the first is refused and the other one drawn.
    {
        ScriptedRandom rnd{0.35, 0.35, 0.75};
        SorteoProblemas s(rnd, kv::problemas::VarianteKalvori3());
        QStringList banco = Banco(10, "+");
        banco[3] = "a|1|u|-";
        banco[7] = "b|2|u|-";
        s.CargaBanco(banco);
        s.CargaDatos(kv::problemas::ModoAlguno, 8);
        QCOMPARE(s.GeneraProblema().indice, 3);
        QCOMPARE(s.GeneraProblema().indice, 7);
        QCOMPARE(rnd.Remaining(), std::size_t(0));
    }
}

// A line whose template fails is skipped, and no reset brings it back.
void TestSorteo::lineaFallidaFueraDeLosSorteos()
{
    ScriptedRandom rnd{0.0, 0.0, 0.9};
    SorteoProblemas s(rnd, kv::problemas::VarianteKalvori3());
    s.CargaBanco({"roto {&x}|1|u|*", "bien|2|u|*"});
    const ResultadoSorteo r = s.GeneraProblema();
    QCOMPARE(r.estado, Estado::Problema);
    QCOMPARE(r.indice, 1);
    QCOMPARE(r.descartes.size(), 1);
    QVERIFY(r.descartes.front().startsWith(QStringLiteral("Problema 1: ")));
    QVERIFY(s.Fallido(0));
    for (int i = 0; i < 20; ++i) {
        rnd.Push(0.0);
        const ResultadoSorteo otro = s.GeneraProblema();
        QCOMPARE(otro.indice, 1);
        QVERIFY(otro.descartes.isEmpty());
    }
    s.CargaBanco(s.Lineas());
    QVERIFY(!s.Fallido(0));
}

void TestSorteo::todasFallan()
{
    kv::SystemRandom rnd;
    SorteoProblemas s(rnd, kv::problemas::VarianteKalvori3());
    s.CargaBanco({"{1/0}|1|u|*", "(prosa)|1|u|*", "sin campos", "[1_99999]|1|u|*"});
    const ResultadoSorteo r = s.GeneraProblema();
    QCOMPARE(r.estado, Estado::NingunoDisponible);
    QCOMPARE(r.numeroDescartes, 4);
    QCOMPARE(r.descartes.size(), 3);
    const QString texto = kv::problemas::TextoDescartes(r);
    QVERIFY2(texto.startsWith(QStringLiteral("Se han apartado 4 problemas que no se pueden preparar. Los 3 "
                                             "primeros:\r\nProblema ")),
             qPrintable(texto));
    QCOMPARE(texto.count(QStringLiteral("\r\nProblema ")), 3);
    const ResultadoSorteo otra = s.GeneraProblema();
    QCOMPARE(otra.estado, Estado::NingunoDisponible);
    QCOMPARE(otra.numeroDescartes, 0);
    QCOMPARE(kv::problemas::TextoDescartes(otra), QString());

    kv::ScriptedRandom guion{0.0, 0.0};
    SorteoProblemas t(guion, kv::problemas::VarianteKalvori3());
    t.CargaBanco({"{1/0}|1|u|*", "bien|2|u|*"});
    const ResultadoSorteo una = t.GeneraProblema();
    QCOMPARE(una.indice, 1);
    QCOMPARE(kv::problemas::TextoDescartes(una), QStringLiteral("Se ha apartado 1 problema que no se puede preparar:\r\n"
                                                     "Problema 1: No se puede calcular {1/0}: hay una división "
                                                     "por cero."));
}

// A bank whose lines all fail costs work linear in its size: each line is
// tried once, counted, and set aside, and the message stays short. With one
// good line among them, that line is found. (How long the largest takes is a
// measure of scripts/bench.sh.)
void TestSorteo::muchasLineasFallidasEnTiempoLineal_data()
{
    QTest::addColumn<int>("lineas");
    QTest::addColumn<int>("buena"); // index of the one line that works, or -1
    QTest::newRow("30.000 líneas que fallan") << 30000 << -1;
    QTest::newRow("100.000 líneas que fallan") << 100000 << -1;
    QTest::newRow("30.000 líneas y una buena al final") << 30000 << 29999;
}

void TestSorteo::muchasLineasFallidasEnTiempoLineal()
{
    QFETCH(int, lineas);
    QFETCH(int, buena);
    QStringList banco;
    banco.reserve(lineas);
    for (int i = 0; i < lineas; ++i)
        banco << (i == buena ? QStringLiteral("bien|7|u|*") : QStringLiteral("Reparte [1_9] entre {&1/0}|1|u|*"));
    kv::SystemRandom rnd;
    SorteoProblemas s(rnd, kv::problemas::VarianteKalvori3());
    s.CargaBanco(banco);

    // Each line is tried once at most, whatever the order of the draws.
    const ResultadoSorteo r = s.GeneraProblema();
    QVERIFY2(s.Probadas() <= qsizetype(lineas), qPrintable(QString::number(s.Probadas())));
    if (buena < 0) {
        QCOMPARE(s.Probadas(), qsizetype(lineas));
        QCOMPARE(r.estado, Estado::NingunoDisponible);
        QCOMPARE(r.numeroDescartes, lineas);
        QVERIFY(kv::problemas::TextoDescartes(r).startsWith(
            QStringLiteral("Se han apartado %1 problemas").arg(kv::FormateaNumero(lineas))));
    } else {
        QCOMPARE(r.estado, Estado::Problema);
        QCOMPARE(r.indice, buena);
    }
    QVERIFY(r.descartes.size() <= kv::problemas::DescartesNombrados);

    // Lines set aside are not tried again: every failing line is tried once
    // over all the draws, and the good one once per draw.
    const qsizetype antes = s.Probadas();
    for (int i = 0; i < 10; ++i) {
        const ResultadoSorteo otra = s.GeneraProblema();
        if (buena < 0)
            QCOMPARE(otra.numeroDescartes, 0);
        else
            QCOMPARE(otra.indice, buena);
    }
    if (buena < 0)
        QCOMPARE(s.Probadas(), antes);
    else
        QVERIFY2(s.Probadas() <= qsizetype(lineas - 1 + 11), qPrintable(QString::number(s.Probadas())));
}

// The message names the first lines of the file among those set aside, not
// the first ones drawn.
void TestSorteo::descartesEnOrdenDelArchivo()
{
    const QString mal = QStringLiteral("{1/0}|1|u|*");
    ScriptedRandom rnd{0.7, 0.2, 0.55, 0.9}; // lines 4, 1, 3, then 5, which works
    SorteoProblemas s(rnd, kv::problemas::VarianteKalvori3());
    s.CargaBanco({mal, mal, mal, mal, mal, QStringLiteral("bien|2|u|*")});
    const ResultadoSorteo r = s.GeneraProblema();
    QCOMPARE(r.indice, 5);
    QCOMPARE(r.numeroDescartes, 3);
    QCOMPARE(r.descartes.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(r.descartes[i].startsWith(QStringLiteral("Problema %1: ").arg(QList<int>{2, 4, 5}[i])),
                 qPrintable(r.descartes[i]));

    // Every line fails, drawn from the end: the message still names 1, 2, 3.
    ScriptedRandom desdeElFinal{0.95, 0.85, 0.75, 0.65, 0.55, 0.45, 0.35, 0.25, 0.15, 0.05};
    SorteoProblemas t(desdeElFinal, kv::problemas::VarianteKalvori3());
    t.CargaBanco(QStringList(10, mal));
    const ResultadoSorteo todas = t.GeneraProblema();
    QCOMPARE(todas.estado, Estado::NingunoDisponible);
    QCOMPARE(todas.numeroDescartes, 10);
    QCOMPARE(kv::problemas::TextoDescartes(todas),
             QStringLiteral("Se han apartado 10 problemas que no se pueden preparar. Los 3 primeros:")
                 + QStringLiteral("\r\nProblema %1: No se puede calcular {1/0}: hay una división por cero.").arg(1)
                 + QStringLiteral("\r\nProblema %1: No se puede calcular {1/0}: hay una división por cero.").arg(2)
                 + QStringLiteral("\r\nProblema %1: No se puede calcular {1/0}: hay una división por cero.").arg(3));
}

// A line of a megabyte is set aside at once, with its reason.
void TestSorteo::lineaLargaApartada()
{
    kv::SystemRandom rnd;
    SorteoProblemas s(rnd, kv::problemas::VarianteKalvori7());
    s.CargaBanco({QString(1048566, u'a') + QStringLiteral("|1|u|*")});
    const ResultadoSorteo r = s.GeneraProblema();
    QCOMPARE(s.Probadas(), qsizetype(1));
    QCOMPARE(r.estado, Estado::NingunoDisponible);
    QCOMPARE(kv::problemas::TextoDescartes(r), QStringLiteral("Se ha apartado 1 problema que no se puede preparar:\r\n"
                                                               "Problema 1: ")
                                                   + kv::problemas::MotivoLineaLarga());
}

void TestSorteo::seleccionSinCoincidencias()
{
    ScriptedRandom rnd{0.1, 0.2};
    SorteoProblemas s(rnd, kv::problemas::VarianteKalvori3());
    s.CargaBanco(Banco(5, "*"));
    s.CargaDatos(kv::problemas::ModoAlguno, 2);
    QCOMPARE(s.GeneraProblema().estado, Estado::NingunoDisponible);
    s.CargaDatos(kv::problemas::ModoAlguno, 0);
    QCOMPARE(s.GeneraProblema().estado, Estado::NingunoDisponible);
    QCOMPARE(rnd.Remaining(), std::size_t(2));
}

// A source that keeps giving index 0, which is not selected, still ends.
void TestSorteo::fuenteAtascada()
{
    Constante rnd;
    SorteoProblemas s(rnd, kv::problemas::VarianteKalvori3());
    s.CargaBanco({"suma|1|u|+", "producto|2|u|*", "otra suma|3|u|+"});
    s.CargaDatos(kv::problemas::ModoAlguno, 1);
    const ResultadoSorteo r = s.GeneraProblema();
    QCOMPARE(r.estado, Estado::Problema);
    QCOMPARE(r.indice, 1);
}

void TestSorteo::soloLasRestas()
{
    kv::SystemRandom rnd;
    SorteoProblemas s(rnd, kv::problemas::VarianteKalvori3());
    s.CargaBanco({"a|1|u|*", "b|2|u|-", "c|3|u|+-", "d|4|u|/", "e|5|u|*/+"});
    s.CargaDatos(kv::problemas::ModoAlguno, 8);
    std::set<qsizetype> vistos;
    for (int i = 0; i < 50; ++i)
        vistos.insert(s.GeneraProblema().indice);
    QCOMPARE(vistos, (std::set<qsizetype>{1, 2}));
}

QTEST_GUILESS_MAIN(TestSorteo)
#include "test_sorteo.moc"
