#include "components/problemas/core/archivobanco.h"

#include <QDir>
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

// A backup that cannot be written (its name is taken by a folder) stops the
// save before the bank is touched.
void TestArchivoBanco::copiaFallidaNoTocaNada()
{
    Escribe(Ruta(Archivo), Fixture);
    QVERIFY(QDir(dir_->path()).mkdir(Copia));
    const QList<LineaBanco> lineas{LineaBanco(QStringLiteral("nuevo|1|u|*"))};
    const kv::problemas::ResultadoGuardado g = kv::problemas::GuardaBanco(dir_->path(), Archivo, Copia, lineas);
    QVERIFY(!g.ok);
    QVERIFY(g.motivo.contains(Copia));
    QCOMPARE(Lee(Ruta(Archivo)), Fixture);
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

QTEST_GUILESS_MAIN(TestArchivoBanco)
#include "test_archivobanco.moc"
