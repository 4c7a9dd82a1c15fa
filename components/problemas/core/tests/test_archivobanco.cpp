#include "components/problemas/core/archivobanco.h"
#include "common/testing/childprocess.h"
#include "common/testing/answerbudget.h"
#include "common/testing/leftover.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using kv::problemas::EstadoBanco;
using kv::problemas::LineaBanco;

namespace {

const QString Archivo = QStringLiteral("Problemas3.dat");
const QString Copia = QStringLiteral("Problemas3.bak");

// Accents and "€" (0x80), the five bytes Windows-1252 leaves undefined, an
// empty line, a line ended by LF alone, one by CR alone and a last line
// without terminator.
const QByteArray Fixture = QByteArray("Caf\xe9 con \x80 5|1|u|*\r\n"
                                      "\r\n"
                                      "Bytes \x81\x8d\x8f\x90\x9d raros|2|u|/\n"
                                      "Solo CR|3|u|+\r"
                                      "\xc1rbol final|4|u|-");

QStringList Contenido(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QList<LineaBanco> Lineas(int n, int largo)
{
    QList<LineaBanco> lineas;
    for (int i = 0; i < n; ++i)
        lineas.append(LineaBanco(QStringLiteral("Problema %1 ").arg(i) + QString(largo, u'x') + QStringLiteral("|1|u|*")));
    return lineas;
}

QByteArray Lee(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se puede leer>");
}

void Escribe(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestArchivoBanco : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kv::testing::MapLargeBlocks(); }
    void init();
    void lectura();
    void idaYVueltaExacta();
    void lineaCambiada();
    void copiaReemplazada();
    void copiaFallidaNoTocaNada();
    void textoNoCodificable();
    void bancoQueNoExiste();
    void bancoIlegible();
    void soloLineasVacias();
    void guardadoConFalloReal_data();
    void guardadoConFalloReal();
    void motivoDelFallo_data();
    void motivoDelFallo();
    void bancoDemasiadoGrande_data();
    void bancoDemasiadoGrande();
    void lecturaSinReservarDeMas();
    void guardadoDemasiadoGrande();
    void restosDeGuardadosInterrumpidos();
    void restosQueLlenanElDisco();

private:
    QString Ruta(const QString& nombre) const { return dir_->filePath(nombre); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestArchivoBanco::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestArchivoBanco::lectura()
{
    Escribe(Ruta(Archivo), Fixture);
    const kv::problemas::Banco b = kv::problemas::LeeBanco(dir_->path(), Archivo);
    QCOMPARE(b.estado, EstadoBanco::Leido);
    QCOMPARE(b.Textos(), (QStringList{QStringLiteral("Café con € 5|1|u|*"),
                                      QStringLiteral("Bytes \u0081\u008d\u008f\u0090\u009d raros|2|u|/"),
                                      QStringLiteral("Solo CR|3|u|+"),
                                      QStringLiteral("Árbol final|4|u|-")}));
}

// Every byte of every line survives; terminators become CR LF and the empty
// line is dropped. The old file becomes the backup, byte for byte.
void TestArchivoBanco::idaYVueltaExacta()
{
    Escribe(Ruta(Archivo), Fixture);
    const kv::problemas::Banco b = kv::problemas::LeeBanco(dir_->path(), Archivo);
    const kv::problemas::ResultadoGuardado g = kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, b.lineas);
    QVERIFY2(g.ok, qPrintable(g.motivo));
    QCOMPARE(Lee(Ruta(Archivo)), QByteArray("Caf\xe9 con \x80 5|1|u|*\r\n"
                                            "Bytes \x81\x8d\x8f\x90\x9d raros|2|u|/\r\n"
                                            "Solo CR|3|u|+\r\n"
                                            "\xc1rbol final|4|u|-\r\n"));
    QCOMPARE(Lee(Ruta(Copia)), Fixture);
}

void TestArchivoBanco::lineaCambiada()
{
    Escribe(Ruta(Archivo), "uno\x81|1|u|*\r\ndos|2|u|*\r\n");
    kv::problemas::Banco b = kv::problemas::LeeBanco(dir_->path(), Archivo);
    b.lineas[0].FijaTexto(b.lineas[0].Texto()); // the same text keeps its bytes
    b.lineas[1].FijaTexto(QStringLiteral("dos € más|2|u|*+"));
    b.lineas.append(LineaBanco(QStringLiteral("¿tres?|3|u|-")));
    b.lineas.append(LineaBanco(QString())); // an emptied line is not written
    const kv::problemas::ResultadoGuardado g = kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, b.lineas);
    QVERIFY2(g.ok, qPrintable(g.motivo));
    QCOMPARE(Lee(Ruta(Archivo)),
             QByteArray("uno\x81|1|u|*\r\ndos \x80 m\xe1s|2|u|*+\r\n\xbftres?|3|u|-\r\n"));
}

void TestArchivoBanco::copiaReemplazada()
{
    Escribe(Ruta(Archivo), "primero|1|u|*\r\n");
    Escribe(Ruta(Copia), "copia vieja\r\n");
    const QList<LineaBanco> lineas{LineaBanco(QStringLiteral("segundo|2|u|*"))};
    QVERIFY(kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, lineas).ok);
    QCOMPARE(Lee(Ruta(Copia)), QByteArray("primero|1|u|*\r\n"));
    QCOMPARE(Lee(Ruta(Archivo)), QByteArray("segundo|2|u|*\r\n"));
}

// A backup that cannot take its place (its name is taken by a folder) puts
// the previous bank back: the bank is as it was and nothing is left over.
void TestArchivoBanco::copiaFallidaNoTocaNada()
{
    Escribe(Ruta(Archivo), Fixture);
    QVERIFY(QDir(dir_->path()).mkpath(Copia + QStringLiteral("/dentro")));
    const QList<LineaBanco> lineas{LineaBanco(QStringLiteral("nuevo|1|u|*"))};
    const kv::problemas::ResultadoGuardado g = kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, lineas);
    QVERIFY(!g.ok);
    QVERIFY(g.motivo.contains(Copia));
    QVERIFY(g.motivo.contains(QStringLiteral("se conservan sin cambios")));
    QCOMPARE(Lee(Ruta(Archivo)), Fixture);
    QCOMPARE(Contenido(dir_->path()), (QStringList{Copia, Archivo}));
}

void TestArchivoBanco::textoNoCodificable()
{
    Escribe(Ruta(Archivo), Fixture);
    const QList<LineaBanco> lineas{LineaBanco(QStringLiteral("bien|1|u|*")),
                                   LineaBanco(QStringLiteral("Área = π · r²|1|u|/"))};
    QVERIFY(!kv::problemas::CodificableEnBanco(lineas[1].Texto()));
    const kv::problemas::ResultadoGuardado g = kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, lineas);
    QVERIFY(!g.ok);
    QVERIFY(g.motivo.contains(QStringLiteral("problema 2")));
    QCOMPARE(Lee(Ruta(Archivo)), Fixture);
    QVERIFY(!QFile::exists(Ruta(Copia)));

    // A line break inside a line would split it in the file.
    const QList<LineaBanco> partida{LineaBanco(QStringLiteral("uno\r\ndos|1|u|*"))};
    QVERIFY(!kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, partida).ok);
    QCOMPARE(Lee(Ruta(Archivo)), Fixture);
}

// A missing bank reads as one empty line; saving creates it without backup,
// in the folder given whatever the current directory is.
void TestArchivoBanco::bancoQueNoExiste()
{
    const kv::problemas::Banco b = kv::problemas::LeeBanco(dir_->path(), Archivo);
    QCOMPARE(b.estado, EstadoBanco::NoExiste);
    QVERIFY(!b.Existe());
    QCOMPARE(b.Textos(), QStringList{QString()});

    const QString actual = QDir::currentPath();
    QVERIFY(kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, {LineaBanco(QStringLiteral("a|1|u|*"))}).ok);
    QCOMPARE(QDir::currentPath(), actual);
    QCOMPARE(Lee(Ruta(Archivo)), QByteArray("a|1|u|*\r\n"));
    QVERIFY(!QFile::exists(Ruta(Copia)));
}

// A bank that exists but cannot be read is told apart from a missing one,
// and a save cannot replace it.
void TestArchivoBanco::bancoIlegible()
{
    QVERIFY(QDir(dir_->path()).mkdir(Archivo));
    const kv::problemas::Banco b = kv::problemas::LeeBanco(dir_->path(), Archivo);
    QCOMPARE(b.estado, EstadoBanco::Ilegible);
    QVERIFY(b.Existe());
    QVERIFY(b.motivo.contains(Archivo));
    QVERIFY(!kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, {LineaBanco(QStringLiteral("a|1|u|*"))}).ok);
    QVERIFY(QFileInfo(Ruta(Archivo)).isDir());
    QVERIFY(!QFile::exists(Ruta(Copia)));

    // A read that fails part-way refuses the whole bank, lines read before
    // the failure included.
    kv::FileContent aMedias;
    aMedias.error = kv::FileError::Device;
    aMedias.bytes = "uno|1|u|*\r\ndos|2|u|*\r\ntr";
    const kv::problemas::Banco roto = kv::problemas::InterpretaBanco(aMedias, Archivo);
    QCOMPARE(roto.estado, EstadoBanco::Ilegible);
    QCOMPARE(roto.Textos(), QStringList{QString()});
    QCOMPARE(roto.motivo, QStringLiteral("No se ha podido leer el archivo de problemas «Problemas3.dat» (el disco "
                                         "ha dado un error de lectura o escritura)."));
}

void TestArchivoBanco::soloLineasVacias()
{
    Escribe(Ruta(Archivo), "\r\n\r\n\n");
    const kv::problemas::Banco b = kv::problemas::LeeBanco(dir_->path(), Archivo);
    QCOMPARE(b.estado, EstadoBanco::Leido);
    QCOMPARE(b.Textos(), QStringList{QString()});
    QVERIFY(kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, {LineaBanco()}).ok);
    QCOMPARE(Lee(Ruta(Archivo)), QByteArray());
    QCOMPARE(Lee(Ruta(Copia)), QByteArray("\r\n\r\n\n"));
}

// A write that fails for real (the file size limit of a child process, as
// on a full disk), either of the new bank or of the new backup: the bank and
// the older backup stay byte for byte, no temporary file is left, and the
// message names the file and the reason.
void TestArchivoBanco::guardadoConFalloReal_data()
{
    QTest::addColumn<int>("anterior");  // bytes of the current bank
    QTest::addColumn<int>("nuevo");     // bytes of each new line
    QTest::addColumn<QString>("falla"); // the file whose writing fails
    QTest::newRow("el banco nuevo no cabe") << 2000 << 2000 << Archivo;
    QTest::newRow("la copia nueva no cabe") << 20000 << 10 << Copia;
}

void TestArchivoBanco::guardadoConFalloReal()
{
    QFETCH(int, anterior);
    QFETCH(int, nuevo);
    QFETCH(QString, falla);
    const QByteArray banco = QByteArray("viejo ") + QByteArray(anterior, 'v') + "|1|u|*\r\n";
    const QByteArray copia = "copia m\xe1s vieja|1|u|*\r\n";
    Escribe(Ruta(Archivo), banco);
    Escribe(Ruta(Copia), copia);

    const kv::testing::ChildResult r =
        kv::testing::RunInChild({.fileSize = 8192}, [&](QByteArray& out) {
            const kv::problemas::ResultadoGuardado g = kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, Lineas(10, nuevo));
            out = g.motivo.toUtf8();
            return g.ok ? 1 : 0;
        });
    QCOMPARE(r.code, 0);
    const QString motivo = QString::fromUtf8(r.out);
    QVERIFY2(motivo.contains(QDir::toNativeSeparators(Ruta(falla))), qPrintable(motivo));
    QVERIFY2(motivo.contains(QStringLiteral("el disco está lleno")), qPrintable(motivo));
    QVERIFY2(motivo.contains(QStringLiteral("se conservan sin cambios")), qPrintable(motivo));
    QCOMPARE(Lee(Ruta(Archivo)), banco);
    QCOMPARE(Lee(Ruta(Copia)), copia);
    QCOMPARE(Contenido(dir_->path()), (QStringList{Copia, Archivo}));

    // With room on the disk the same save goes through.
    const kv::problemas::ResultadoGuardado g = kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, Lineas(10, nuevo));
    QVERIFY2(g.ok, qPrintable(g.motivo));
    QCOMPARE(Lee(Ruta(Copia)), banco);
}

// The message names the file and the reason: a missing data folder, or one
// that an ordinary user cannot write into (as root the save runs as such a
// user).
void TestArchivoBanco::motivoDelFallo_data()
{
    QTest::addColumn<bool>("carpetaExiste");
    QTest::addColumn<QString>("archivo"); // the first file that cannot be written
    QTest::addColumn<QString>("motivo");
    QTest::newRow("carpeta que falta") << false << Archivo
                                       << "«%1»: la carpeta no existe. No se ha guardado nada.";
    QTest::newRow("carpeta sin permiso") << true << Copia
                                         << "«%1»: no tiene permiso para usar el archivo o su carpeta. El archivo "
                                            "anterior y su copia de seguridad se conservan sin cambios.";
}

void TestArchivoBanco::motivoDelFallo()
{
    QFETCH(bool, carpetaExiste);
    QFETCH(QString, archivo);
    QFETCH(QString, motivo);
    const QString carpeta = Ruta(QStringLiteral("Recursos"));
    const QString banco = QDir(carpeta).filePath(Archivo);
    if (carpetaExiste) {
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("Recursos")));
        Escribe(banco, Fixture);
    }
    QVERIFY(kv::testing::HandOverToUnprivileged(dir_->path()));
    if (carpetaExiste)
        QVERIFY(QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner));
    const kv::testing::ChildResult r = kv::testing::RunInChild({.unprivileged = true}, [&](QByteArray& out) {
        const kv::problemas::ResultadoGuardado g =
            kv::problemas::GuardaBanco(carpeta, Archivo, Copia, Lineas(2, 0));
        out = g.motivo.toUtf8();
        return g.ok ? 1 : 0;
    });
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(r.code, 0);
    QCOMPARE(QString::fromUtf8(r.out),
             QStringLiteral("No se ha podido guardar el archivo ")
                 + motivo.arg(QDir::toNativeSeparators(QDir(carpeta).filePath(archivo))));
    if (carpetaExiste) {
        QCOMPARE(Lee(banco), Fixture);
        QCOMPARE(Contenido(carpeta), QStringList{Archivo});
    } else {
        QVERIFY(!QFile::exists(carpeta));
    }
}

// Banks above 1 MB or 10.000 problems are refused whole, without hanging, and the
// file is left alone; a bank at the limit is read.
void TestArchivoBanco::bancoDemasiadoGrande_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<bool>("leido");
    QByteArray diezMil;
    for (int i = 0; i < 10000; ++i)
        diezMil += "a|" + QByteArray::number(i) + "\r\n";
    QTest::newRow("10.000 problemas") << diezMil << true;
    QTest::newRow("10.001 problemas") << diezMil + "b|1" << false;
    QTest::newRow("1 MB justo") << QByteArray(1024 * 1024 - 4, 'a') + "|1\r\n" << true;
    QTest::newRow("1 MB y un byte") << QByteArray(1024 * 1024 - 3, 'a') + "|1\r\n" << false;
    QByteArray unCaracter;
    for (int i = 0; i < 16 * 1024 * 1024 / 3; ++i)
        unCaracter += "a\r\n";
    QTest::newRow("16 MB de líneas de un carácter") << unCaracter << false;
}

void TestArchivoBanco::bancoDemasiadoGrande()
{
    QFETCH(QByteArray, contenido);
    QFETCH(bool, leido);
    Escribe(Ruta(Archivo), contenido);
    QElapsedTimer reloj;
    reloj.start();
    const kv::problemas::Banco b = kv::problemas::LeeBanco(dir_->path(), Archivo);
    QVERIFY(reloj.elapsed() < kv::testing::AnswerBudgetMs);
    if (leido) {
        QCOMPARE(b.estado, EstadoBanco::Leido);
        return;
    }
    QCOMPARE(b.estado, EstadoBanco::Ilegible);
    QCOMPARE(b.Textos(), QStringList{QString()});
    QVERIFY2(b.motivo.contains(QStringLiteral("«Problemas3.dat» (es demasiado grande: un archivo de problemas no "
                                              "puede ocupar más de 1 MB ni tener más de 10.000 problemas).")),
             qPrintable(b.motivo));
    QCOMPARE(Lee(Ruta(Archivo)), contenido);
}

// Reading takes memory in step with the file: a small bank is read and a
// huge one refused within a few megabytes of memory.
void TestArchivoBanco::lecturaSinReservarDeMas()
{
    Escribe(Ruta(Archivo), Fixture);
    {
        QFile enorme(Ruta(QStringLiteral("Enorme.dat")));
        QVERIFY(enorme.open(QIODevice::WriteOnly));
        QVERIFY(enorme.resize(qint64(512) * 1024 * 1024)); // sparse: no disk taken
    }
    const kv::testing::ChildResult r =
        kv::testing::RunInChild({.extraMemory = 6 * 1024 * 1024}, [&](QByteArray&) {
            const kv::problemas::Banco pequeno = kv::problemas::LeeBanco(dir_->path(), Archivo);
            if (pequeno.estado != EstadoBanco::Leido || pequeno.lineas.size() != 4)
                return 1;
            const kv::problemas::Banco enorme = kv::problemas::LeeBanco(dir_->path(), QStringLiteral("Enorme.dat"));
            return enorme.estado == EstadoBanco::Ilegible ? 0 : 2;
        });
    QCOMPARE(r.signal, 0);
    QCOMPARE(r.code, 0);
}

// A bank beyond the limits would not read back: it is not written.
void TestArchivoBanco::guardadoDemasiadoGrande()
{
    Escribe(Ruta(Archivo), Fixture);
    for (const QList<LineaBanco>& lineas : {Lineas(10001, 0), Lineas(100, 11000)}) {
        const kv::problemas::ResultadoGuardado g = kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, lineas);
        QVERIFY(!g.ok);
        QVERIFY(g.motivo.contains(QStringLiteral("demasiado grande")));
        QCOMPARE(Contenido(dir_->path()), QStringList{Archivo});
        QCOMPARE(Lee(Ruta(Archivo)), Fixture);
    }
    QVERIFY(kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, Lineas(10000, 0)).ok);
    QCOMPARE(kv::problemas::LeeBanco(dir_->path(), Archivo).lineas.size(), 10000);
}

// Temporary files of a save killed half-way, in an earlier run, go at the
// next save; the copies a person keeps beside the bank and beside its
// backup stay as they were.
void TestArchivoBanco::restosDeGuardadosInterrumpidos()
{
    Escribe(Ruta(Archivo), Fixture);
    Escribe(Ruta(Archivo + QStringLiteral(".~kvx7kq2z")), "a medias");
    Escribe(Ruta(Copia + QStringLiteral(".~kvAb3dE9")), "a medias");
    for (const QString& resto : {Archivo + QStringLiteral(".~kvx7kq2z"), Copia + QStringLiteral(".~kvAb3dE9")})
        QVERIFY(kv::testing::FromAnEarlierRun(Ruta(resto)));
    QStringList quedan = {Copia, Archivo};
    for (const QString& junto : {Archivo, Copia})
        for (const QString& copia : kv::testing::PeoplesCopyNames()) {
            Escribe(Ruta(junto + u'.' + copia), "de una persona");
            QVERIFY(kv::testing::FromAnEarlierRun(Ruta(junto + u'.' + copia)));
            quedan << junto + u'.' + copia;
        }
    QVERIFY(kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, Lineas(3, 0)).ok);
    QStringList hay = Contenido(dir_->path());
    hay.sort();
    quedan.sort();
    QCOMPARE(hay, quedan);
    for (const QString& junto : {Archivo, Copia})
        for (const QString& copia : kv::testing::PeoplesCopyNames())
            QCOMPARE(Lee(Ruta(junto + u'.' + copia)), QByteArray("de una persona"));
}

// On a disk too full for the backup while a killed save's copy of the bank
// is there, the save removes that copy first and succeeds.
void TestArchivoBanco::restosQueLlenanElDisco()
{
    const QByteArray banco = QByteArray(64 * 1024 - 8, 'v') + "|1|u|*\r\n";
    const QByteArray copia = QByteArray(64 * 1024 - 8, 'c') + "|1|u|*\r\n";
    const QString restoBanco = Archivo + QStringLiteral(".~kvx7Kq2Z");
    const QString restoCopia = Copia + QStringLiteral(".~kvAb3dE9");
    const QList<LineaBanco> nuevas = Lineas(1000, 90);
    // 64 + 64 + 200 + 16 KiB are there; the backup (64) and the new bank
    // (about 110) fit only once both leftovers are gone.
    const kv::testing::ChildResult r
        = kv::testing::RunInChild({.smallDisk = dir_->path(), .smallDiskSize = 384 * 1024}, [&](QByteArray& out) {
              const QList<std::pair<QString, QByteArray>> hay = {{Archivo, banco},
                                                                  {Copia, copia},
                                                                  {restoBanco, QByteArray(200 * 1024, 'r')},
                                                                  {restoCopia, QByteArray(16 * 1024, 'r')}};
              for (const auto& [nombre, bytes] : hay) {
                  QFile f(Ruta(nombre));
                  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
                      return 3;
              }
              if (!kv::testing::FromAnEarlierRun(Ruta(restoBanco)) || !kv::testing::FromAnEarlierRun(Ruta(restoCopia)))
                  return 3;
              const kv::problemas::ResultadoGuardado g
                  = kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, nuevas);
              // What the parent checks, in one line: the outcome, the files
              // left, whether the backup is the previous bank, the problems.
              out = (g.ok ? QStringLiteral("guardado") : g.motivo).toUtf8() + " | "
                  + Contenido(dir_->path()).join(u',').toUtf8() + " | "
                  + (Lee(Ruta(Copia)) == banco ? "copia del anterior" : "otra copia") + " | "
                  + QByteArray::number(kv::problemas::LeeBanco(dir_->path(), Archivo).Textos().size());
              return 0;
          });
    if (r.code == kv::testing::NotPermitted)
        QSKIP("This user may not mount a small disk");
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, "guardado | " + (Copia + u',' + Archivo).toUtf8() + " | copia del anterior | 1000");
}

QTEST_GUILESS_MAIN(TestArchivoBanco)
#include "test_archivobanco.moc"
