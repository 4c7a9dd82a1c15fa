/*
 * Qt Test cases for the product catalogue's file: loading, saving, damaged or oversized files, and
 * storing texts in fixed-width fields. Records are built byte by byte as 154 bytes: a 100-byte
 * name, a 4-byte little-endian float price and a 50-byte shop, each text padded. Each case writes
 * files into a temporary folder, runs CargaProductos, InterpretaProductos or GuardaProductos, and
 * compares bytes, states and messages. Cases that depend on permissions, a file size limit, a
 * memory cap or a small disk run inside a child process through the testing helpers.
 */
#include "kalvori5/core/catalogo.h"
#include "common/testing/childprocess.h"
#include "common/testing/answerbudget.h"
#include "common/testing/leftover.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

using kalvori5::Catalogo;
using kalvori5::Producto;

namespace {

// Windows-1252 bytes of a text field, padded with `relleno` to `ancho`.
QByteArray Campo(const QByteArray& texto, qsizetype ancho, char relleno = ' ')
{
    // With truncation on, longer texts are cut to ancho and shorter ones padded with relleno;
    // "Pan" at 5 with blanks gives "Pan" and two blanks.
    return texto.leftJustified(ancho, relleno, true);
}

QByteArray PrecioBytes(float precio)
{
    QByteArray bytes(4, Qt::Uninitialized);
    // bit_cast keeps the exact bit pattern, so NaN, infinities and -0 reach the file as given, in
    // little-endian order on any host.
    qToLittleEndian(std::bit_cast<std::uint32_t>(precio), bytes.data());
    return bytes;
}

QByteArray Registro(const QByteArray& nombre, float precio, const QByteArray& tienda, char relleno = ' ')
{
    // 100 + 4 + 50 = 154 bytes, the record size behind every size figure in these cases.
    return Campo(nombre, 100, relleno) + PrecioBytes(precio) + Campo(tienda, 50, relleno);
}

Producto Hace(const QByteArray& nombre, float precio, const QByteArray& tienda)
{
    const QByteArray bytes = Registro(nombre, precio, tienda);
    Producto producto;
    // Copying the padded bytes straight into the arrays, instead of going through AsignaNombre,
    // gives the product exactly as a read of the same record would.
    std::memcpy(producto.Nombre.data(), bytes.constData(), 100);
    producto.Precio = precio;
    // Offset 104 skips the 100 name bytes and the 4 price bytes.
    std::memcpy(producto.Tienda.data(), bytes.constData() + 104, 50);
    return producto;
}

QByteArray Lee(const QString& ruta)
{
    QFile archivo(ruta);
    // A file that cannot be opened reads as empty, so a later byte comparison fails instead of
    // crashing.
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

bool Escribe(const QString& ruta, const QByteArray& datos)
{
    QFile archivo(ruta);
    // True only when every byte was written.
    return archivo.open(QIODevice::WriteOnly) && archivo.write(datos) == datos.size();
}

// A product with accents, "€" and the five bytes Windows-1252 leaves
// undefined, its shop padded with NULs as another writer might do.
const QByteArray Jamon = Registro("Jam\xF3n ib\xE9rico (100 g) \x80 \x81\x8D\x8F\x90\x9D", 3.75f, "")
                             .replace(104, 50, Campo("Charcuter\xED" "a", 50, '\0'));
// A whole record of NUL bytes; guardaTodosLosElementos shows a default Producto is saved as
// exactly these bytes.
const QByteArray Vacio(154, '\0');
const QByteArray Pan = Registro("Pan de pueblo", 1.2f, "Panader\xED" "a");

const QStringList Tiendas = {
    QStringLiteral("Carnicería"), QStringLiteral("Charcutería"), QStringLiteral("Frutería"),
    QStringLiteral("Kiosko"),     QStringLiteral("Librería"),    QStringLiteral("Panadería"),
    QStringLiteral("Papelería"),  QStringLiteral("Pastelería"),  QStringLiteral("Pescadería"),
    QStringLiteral("Supermercado"),
};

enum class Fallo { CarpetaSinPermiso, RutaEsCarpeta, CarpetaQueFalta, RutaBajoArchivo, ArchivoIlegible, DiscoLleno };

QStringList Contenido(const QString& carpeta)
{
    // Hidden and system entries are listed too, so a temporary file left by a save would show up
    // in the comparison.
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

// These declarations let QTest data columns carry Producto and Fallo values.
Q_DECLARE_METATYPE(Producto)
Q_DECLARE_METATYPE(Fallo)

class TestCatalogo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kv::testing::MapLargeBlocks(); }
    void idaYVuelta_data();
    void idaYVuelta();
    void archivoDanado_data();
    void archivoDanado();
    void archivoOCarpetaQueFalta();
    void archivoIlegible();
    void guardaTodosLosElementos();
    void guardadoFallido_data();
    void guardadoFallido();
    void lecturaInterrumpida();
    void catalogoDemasiadoGrande_data();
    void catalogoDemasiadoGrande();
    void lecturaSinReservarDeMas();
    void guardadoDemasiadoGrande();
    void restosDeGuardadosInterrumpidos();
    void restoQueLlenaElDisco();
    void asignaTexto_data();
    void asignaTexto();
    void lineaLista_data();
    void lineaLista();
    void esDeTienda();
    void catalogoDeSerie();

private:
    // One temporary folder shared by all cases; files are reused by name, so cases that care start
    // from a fresh file.
    QTemporaryDir m_dir;
};

// Files whose records are all read come back byte for byte.
void TestCatalogo::idaYVuelta_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::newRow("acentos, euro y bytes sin definir") << Jamon;
    QTest::newRow("registro vacío") << Vacio;
    QTest::newRow("dos productos") << Jamon + Pan;
}

void TestCatalogo::idaYVuelta()
{
    QFETCH(QByteArray, archivo);
    const QString origen = m_dir.filePath(QStringLiteral("origen.dat"));
    const QString copia = m_dir.filePath(QStringLiteral("copia.dat"));
    QVERIFY(Escribe(origen, archivo));

    const auto lectura = kalvori5::CargaProductos(origen);
    QVERIFY(lectura.Completa());
    QVERIFY(kalvori5::GuardaProductos(copia, lectura.Productos).Guardado);
    // Matching the bytes shows that undefined bytes, NUL padding and the empty record all survive
    // a load and a save.
    QCOMPARE(Lee(copia), archivo);
}

void TestCatalogo::archivoDanado_data()
{
    const QByteArray pollo = Registro("Pollo", 4.0f, "Carnicer\xED" "a");
    const QByteArray inf = Registro("Infinito", std::numeric_limits<float>::infinity(), "Kiosko");
    const QByteArray menosInf = Registro("Menos infinito", -std::numeric_limits<float>::infinity(), "Kiosko");
    const QByteArray nan = Registro("Sin precio", std::numeric_limits<float>::quiet_NaN(), "Kiosko");

    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<Catalogo>("esperado");
    // An empty file reads as a catalogue of one default product, not as an empty list.
    QTest::newRow("archivo vacío") << QByteArray() << Catalogo{Producto{}};
    // Prices of 0, -0, negative, NaN and both infinities are dropped, and the records around them
    // are kept in order.
    QTest::newRow("precios no válidos entre dos buenos")
        << Pan + Registro("Cero", 0.0f, "Kiosko") + Registro("Menos cero", -0.0f, "Kiosko")
               + Registro("Negativo", -1.5f, "Kiosko") + nan + inf + menosInf + pollo
        << Catalogo{Hace("Pan de pueblo", 1.2f, "Panader\xED" "a"), Hace("Pollo", 4.0f, "Carnicer\xED" "a")};
    // When every record is dropped, the result is the same single default product as for an empty
    // file.
    QTest::newRow("solo precios no válidos") << Vacio + nan + inf << Catalogo{Producto{}};
    // 107 bytes hold the name, the price and three shop bytes, so the record is kept with a short
    // shop. 104 bytes keep it with an empty shop. 103 bytes lack a whole price, so the record is
    // dropped.
    QTest::newRow("último registro con parte de la tienda")
        << Pan + pollo.left(107) << Catalogo{Hace("Pan de pueblo", 1.2f, "Panader\xED" "a"), Hace("Pollo", 4.0f, "Car")};
    QTest::newRow("último registro sin tienda")
        << Pan + pollo.left(104) << Catalogo{Hace("Pan de pueblo", 1.2f, "Panader\xED" "a"), Hace("Pollo", 4.0f, "")};
    QTest::newRow("último registro sin precio entero")
        << Pan + pollo.left(103) << Catalogo{Hace("Pan de pueblo", 1.2f, "Panader\xED" "a")};
    // Sixty bytes do not even reach the price, so nothing is read from them.
    QTest::newRow("solo un trozo de registro") << pollo.left(60) << Catalogo{Producto{}};
}

void TestCatalogo::archivoDanado()
{
    QFETCH(QByteArray, archivo);
    QFETCH(Catalogo, esperado);
    const QString ruta = m_dir.filePath(QStringLiteral("danado.dat"));
    QVERIFY(Escribe(ruta, archivo));

    const auto lectura = kalvori5::CargaProductos(ruta);
    QVERIFY(lectura.Completa());
    QVERIFY(lectura.Productos == esperado);
    QCOMPARE(Lee(ruta), archivo); // reading never changes the file
}

void TestCatalogo::archivoOCarpetaQueFalta()
{
    const QString ruta = m_dir.filePath(QStringLiteral("nuevo/productos.dat"));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("nuevo")));
    // A missing file inside an existing folder reads as complete and is created empty.
    auto lectura = kalvori5::CargaProductos(ruta);
    QVERIFY(lectura.Completa());
    QVERIFY(lectura.Productos == Catalogo{Producto{}});
    QVERIFY(QFile::exists(ruta));
    QCOMPARE(QFile(ruta).size(), qint64(0));

    const QString sinCarpeta = m_dir.filePath(QStringLiteral("falta/Recursos/productos.dat"));
    // When the folder is missing too, reading still succeeds but creates no folders.
    lectura = kalvori5::CargaProductos(sinCarpeta);
    QVERIFY(lectura.Completa());
    QVERIFY(lectura.Productos == Catalogo{Producto{}});
    QVERIFY(!QDir(m_dir.filePath(QStringLiteral("falta"))).exists());
}

// A file that exists but cannot be read (a folder stands in its place) is
// told apart from a missing one and leaves the empty catalogue.
void TestCatalogo::archivoIlegible()
{
    const QString carpeta = m_dir.filePath(QStringLiteral("carpeta.dat"));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("carpeta.dat")));
    const auto lectura = kalvori5::CargaProductos(carpeta);
    // A folder at the path is Ilegible, which Completa rejects, and the message names the native
    // path.
    QCOMPARE(lectura.Estado, kalvori5::EstadoLectura::Ilegible);
    QVERIFY(!lectura.Completa());
    QCOMPARE(lectura.Mensaje, QStringLiteral("No se ha podido leer el archivo de productos «%1»: en su lugar hay "
                                             "una carpeta.")
                                  .arg(QDir::toNativeSeparators(carpeta)));
    QVERIFY(lectura.Productos == Catalogo{Producto{}});
}

// Empty records and prices of 0 are written too; reading drops them again.
void TestCatalogo::guardaTodosLosElementos()
{
    Producto blanco;
    // An empty text is accepted and fills the field with blanks, so blanco saves as blanks with a
    // price of 0.
    QVERIFY(blanco.AsignaNombre(u""));
    QVERIFY(blanco.AsignaTienda(u""));
    const Catalogo catalogo{Producto{}, Hace("Pan de pueblo", 1.2f, "Panader\xED" "a"), blanco};
    const QString ruta = m_dir.filePath(QStringLiteral("todos.dat"));

    QVERIFY(kalvori5::GuardaProductos(ruta, catalogo).Guardado);
    // All three products are written in order, even the two a read would drop.
    QCOMPARE(Lee(ruta), Vacio + Pan + Registro("", 0.0f, ""));
    // Reading the saved file back keeps only the priced product.
    QVERIFY(kalvori5::CargaProductos(ruta).Productos == Catalogo{catalogo[1]});
}

void TestCatalogo::guardadoFallido_data()
{
    QTest::addColumn<Fallo>("fallo");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("carpeta sin permiso de escritura") << Fallo::CarpetaSinPermiso << "no tiene permiso";
    QTest::newRow("la ruta es una carpeta") << Fallo::RutaEsCarpeta << "en su lugar hay una carpeta";
    QTest::newRow("carpeta que no existe") << Fallo::CarpetaQueFalta << "la carpeta no existe";
    QTest::newRow("ruta bajo un archivo") << Fallo::RutaBajoArchivo << "la carpeta no existe";
    QTest::newRow("archivo que no se puede leer") << Fallo::ArchivoIlegible << "no tiene permiso";
    QTest::newRow("disco lleno") << Fallo::DiscoLleno << "el disco está lleno";
}

// Each save runs in a child process with the rights of an ordinary user, so
// that permissions hold when the tests run as root, and with the disk "full"
// (a file size limit) where the case says so.
void TestCatalogo::guardadoFallido()
{
    QFETCH(Fallo, fallo);
    QFETCH(QString, motivo);
    QTemporaryDir base;
    QDir dir(base.path());
    QVERIFY(dir.mkdir(QStringLiteral("Recursos")));
    QVERIFY(dir.cd(QStringLiteral("Recursos")));
    QString ruta = dir.filePath(QStringLiteral("productos.dat"));
    QVERIFY(Escribe(ruta, Jamon));
    QVERIFY(Escribe(dir.filePath(QStringLiteral("nota.txt")), "no es una carpeta"));
    QVERIFY(kv::testing::HandOverToUnprivileged(base.path()));

    kv::testing::ChildLimits limites{.unprivileged = true};
    switch (fallo) {
    case Fallo::CarpetaSinPermiso:
        // Read and execute only: the child can open the folder but cannot create or replace files
        // in it.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        break;
    case Fallo::RutaEsCarpeta:
        ruta = dir.path();
        break;
    case Fallo::CarpetaQueFalta:
        ruta = dir.filePath(QStringLiteral("falta/productos.dat"));
        break;
    case Fallo::RutaBajoArchivo:
        // A path under a regular file fails like a missing folder.
        ruta = dir.filePath(QStringLiteral("nota.txt/productos.dat"));
        break;
    case Fallo::ArchivoIlegible:
        // Write-only: the case expects the save to report missing permission instead of reading
        // over the file.
        QVERIFY(QFile::setPermissions(ruta, QFile::WriteOwner));
        break;
    case Fallo::DiscoLleno:
        // The limit allows three records, but ten need 1540 bytes, so the write fails part-way.
        limites.fileSize = 3 * 154;
        break;
    }
    // Listed before the save and compared after it, to show that a failed save leaves no file
    // behind.
    const QStringList antes = Contenido(dir.path());
    Catalogo diez;
    for (int i = 0; i < 10; ++i)
        diez.append(Hace("Pan de pueblo", 1.2f + float(i), "Panader\xED" "a"));

    const kv::testing::ChildResult r = kv::testing::RunInChild(limites, [&](QByteArray& out) {
        const auto guardado = kalvori5::GuardaProductos(ruta, diez);
        out = guardado.Mensaje.toUtf8();
        // The child exits 1 on success; every row expects 0, a refused save.
        return guardado.Guardado ? 1 : 0;
    });
    // Permissions are restored before the checks, so the test can read productos.dat again and the
    // temporary folder can be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(dir.filePath(QStringLiteral("productos.dat")), QFile::ReadOwner | QFile::WriteOwner);

    QCOMPARE(r.code, 0);
    const QString mensaje = QString::fromUtf8(r.out);
    // The message must quote the path in its native form between guillemets, and give the reason
    // the row expects.
    QVERIFY2(mensaje.contains(QStringLiteral("«%1»").arg(QDir::toNativeSeparators(ruta))), qPrintable(mensaje));
    QVERIFY2(mensaje.contains(motivo), qPrintable(mensaje));
    // The catalogue already on disk must still hold its original bytes.
    QCOMPARE(Lee(dir.filePath(QStringLiteral("productos.dat"))), Jamon);
    QCOMPARE(Contenido(dir.path()), antes);
    QVERIFY(!QDir(dir.filePath(QStringLiteral("falta"))).exists());
}

// A read that fails part-way keeps the whole records read before it for the
// shop, and says that the file must not be saved over.
void TestCatalogo::lecturaInterrumpida()
{
    // The path is only used in the message; InterpretaProductos works on the FileContent given.
    const QString ruta = QStringLiteral("/datos/productos.dat");
    kv::FileContent contenido;
    contenido.error = kv::FileError::Device;
    // One whole record followed by 120 bytes of a second. With a device error only the whole
    // record is kept.
    contenido.bytes = Pan + Jamon.left(120);
    auto lectura = kalvori5::InterpretaProductos(contenido, ruta);
    QCOMPARE(lectura.Estado, kalvori5::EstadoLectura::Interrumpido);
    QVERIFY(!lectura.Completa());
    QVERIFY(lectura.Productos == Catalogo{Hace("Pan de pueblo", 1.2f, "Panader\xED" "a")});
    QCOMPARE(lectura.Mensaje, QStringLiteral("No se ha podido leer entero el archivo de productos «%1»: el disco "
                                             "ha dado un error de lectura o escritura.")
                                  .arg(QDir::toNativeSeparators(ruta)));

    contenido.bytes.clear();
    // An error with no bytes at all is Ilegible rather than Interrumpido, and leaves the default
    // catalogue.
    lectura = kalvori5::InterpretaProductos(contenido, ruta);
    QCOMPARE(lectura.Estado, kalvori5::EstadoLectura::Ilegible);
    QVERIFY(lectura.Productos == Catalogo{Producto{}});

    // The same bytes read to the end of the file are a catalogue whose last
    // record was cut short.
    contenido.error = kv::FileError::None;
    // Without an error, the same 120 bytes hold the price and 16 shop bytes, so they count as a
    // second, short record.
    contenido.bytes = Pan + Jamon.left(120);
    lectura = kalvori5::InterpretaProductos(contenido, ruta);
    QVERIFY(lectura.Completa());
    QCOMPARE(lectura.Productos.size(), 2);
}

// Catalogues above 10.000 records are refused whole, without hanging, and the file
// stays as it is; 10.000 records are read.
void TestCatalogo::catalogoDemasiadoGrande_data()
{
    QTest::addColumn<qint64>("registros");
    QTest::addColumn<qint64>("resto");
    QTest::addColumn<bool>("leido");
    QTest::newRow("10.000 productos") << qint64(10000) << qint64(0) << true;
    QTest::newRow("10.000 productos y un trozo") << qint64(10000) << qint64(110) << false;
    QTest::newRow("10.001 productos") << qint64(10001) << qint64(0) << false;
    // 510 MiB divided by 154 bytes gives about 3,47 million records, a file created sparse below.
    QTest::newRow("510 MB") << qint64(510) * 1024 * 1024 / 154 << qint64(0) << false;
}

void TestCatalogo::catalogoDemasiadoGrande()
{
    QFETCH(qint64, registros);
    QFETCH(qint64, resto);
    QFETCH(bool, leido);
    const QString ruta = m_dir.filePath(QStringLiteral("grande.dat"));
    // Each row starts from a fresh file, so a larger file from an earlier row is not seen.
    QFile::remove(ruta);
    {
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        // Rows of up to 10.001 records are written out in full; larger ones only set the file
        // size.
        if (registros <= 10001) {
            QByteArray todos;
            for (qint64 i = 0; i < registros; ++i)
                todos += Pan;
            // The 110 extra blank bytes begin a 10.001st record, so the file counts as too large
            // even though they are blanks.
            QCOMPARE(archivo.write(todos + QByteArray(resto, ' ')), todos.size() + resto);
        } else {
            QVERIFY(archivo.resize(registros * 154)); // sparse: no disk taken
        }
    }
    QElapsedTimer reloj;
    reloj.start();
    const auto lectura = kalvori5::CargaProductos(ruta);
    // The refusal must come within the test budget, not after reading or walking millions of
    // records.
    QVERIFY(reloj.elapsed() < kv::testing::AnswerBudgetMs);
    if (leido) {
        QVERIFY(lectura.Completa());
        QCOMPARE(lectura.Productos.size(), qsizetype(registros));
        return;
    }
    QCOMPARE(lectura.Estado, kalvori5::EstadoLectura::DemasiadoGrande);
    QVERIFY(lectura.Productos == Catalogo{Producto{}});
    QCOMPARE(lectura.Mensaje, QStringLiteral("No se ha podido leer el archivo de productos «%1»: tiene más de "
                                             "10.000 productos.")
                                  .arg(QDir::toNativeSeparators(ruta)));
    // The file keeps its size: a refusal never truncates or rewrites it.
    QCOMPARE(QFileInfo(ruta).size(), registros * 154 + resto);
}

// Reading takes memory in step with the file: a 510 MB catalogue is refused
// within a few megabytes.
void TestCatalogo::lecturaSinReservarDeMas()
{
    const QString ruta = m_dir.filePath(QStringLiteral("enorme.dat"));
    {
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        QVERIFY(archivo.resize(qint64(510) * 1024 * 1024));
    }
    const QString pequeno = m_dir.filePath(QStringLiteral("pequeno.dat"));
    QVERIFY(Escribe(pequeno, Pan + Jamon));
    // The child gets a 6 MiB allowance. Loading the small catalogue first shows that normal
    // reading works within it. The 510 MiB file must then be refused without being taken into
    // memory. The exit codes 1 and 2 tell which step failed.
    const kv::testing::ChildResult r = kv::testing::RunInChild({.extraMemory = 6 * 1024 * 1024}, [&](QByteArray&) {
        if (kalvori5::CargaProductos(pequeno).Productos.size() != 2)
            return 1;
        return kalvori5::CargaProductos(ruta).Estado == kalvori5::EstadoLectura::DemasiadoGrande ? 0 : 2;
    });
    // A signal of 0 means the child was not ended by a signal, so it returned normally.
    QCOMPARE(r.signal, 0);
    QCOMPARE(r.code, 0);
}

void TestCatalogo::guardadoDemasiadoGrande()
{
    const QString ruta = m_dir.filePath(QStringLiteral("limite.dat"));
    QVERIFY(Escribe(ruta, Jamon));
    // 10.001 copies are refused before the existing file is touched, which still holds Jamon
    // afterwards; exactly 10.000 are saved and read back.
    const Catalogo demasiados(10001, Hace("Pan de pueblo", 1.2f, "Panader\xED" "a"));
    const auto guardado = kalvori5::GuardaProductos(ruta, demasiados);
    QVERIFY(!guardado.Guardado);
    QVERIFY(guardado.Mensaje.contains(QStringLiteral("más de 10.000 productos")));
    QCOMPARE(Lee(ruta), Jamon);
    QVERIFY(kalvori5::GuardaProductos(ruta, demasiados.first(10000)).Guardado);
    QCOMPARE(kalvori5::CargaProductos(ruta).Productos.size(), 10000);
}

// A temporary file left by a save that was killed half-way, in an earlier
// run, goes at the next save; the copies a person keeps beside the
// catalogue stay as they were.
void TestCatalogo::restosDeGuardadosInterrumpidos()
{
    QTemporaryDir base;
    const QString ruta = QDir(base.path()).filePath(QStringLiteral("productos.dat"));
    QVERIFY(Escribe(ruta, Jamon));
    // A partial record stands beside the catalogue under a temporary-looking name, marked as
    // coming from an earlier run.
    QVERIFY(Escribe(ruta + QStringLiteral(".~kvaX3k9Q"), Pan.left(60)));
    QVERIFY(kv::testing::FromAnEarlierRun(ruta + QStringLiteral(".~kvaX3k9Q")));
    QStringList quedan = {QStringLiteral("productos.dat")};
    // Copies named after the catalogue with each suffix a person might use; each must survive the
    // save untouched.
    for (const QString& copia : kv::testing::PeoplesCopyNames()) {
        QVERIFY(Escribe(ruta + u'.' + copia, Jamon));
        QVERIFY(kv::testing::FromAnEarlierRun(ruta + u'.' + copia));
        quedan << QStringLiteral("productos.dat.") + copia;
    }
    // Saving the single default product makes the file exactly Vacio, checked below.
    QVERIFY(kalvori5::GuardaProductos(ruta, Catalogo{Producto{}}).Guardado);
    QStringList hay = Contenido(base.path());
    hay.sort();
    quedan.sort();
    // The sorted listings match only if the leftover is gone and nothing new was left.
    QCOMPARE(hay, quedan);
    QCOMPARE(Lee(ruta), Vacio);
    for (const QString& copia : kv::testing::PeoplesCopyNames())
        QCOMPARE(Lee(ruta + u'.' + copia), Jamon);
}

// On a disk that a killed save's copy left too full for the new catalogue,
// the save removes that copy first and succeeds.
void TestCatalogo::restoQueLlenaElDisco()
{
    QTemporaryDir base;
    const QString ruta = QDir(base.path()).filePath(QStringLiteral("productos.dat"));
    const QString resto = ruta + QStringLiteral(".~kvR2d2C3");
    // 800 records of 154 bytes are 123.200 bytes, the 120 KiB of the comment below; 400 Jamon
    // records are 61.600 bytes.
    const Catalogo nuevo(800, Hace("Pan de pueblo", 1.2f, "Panader\xED" "a"));
    // 60 + 96 + 120 KiB do not fit; without the 96 they do.
    const kv::testing::ChildResult r
        = kv::testing::RunInChild({.smallDisk = base.path(), .smallDiskSize = 256 * 1024}, [&](QByteArray& out) {
              // Exit code 3 marks a setup failure inside the child, apart from the outcome of the
              // save.
              if (!Escribe(ruta, Jamon.repeated(400)) || !Escribe(resto, QByteArray(96 * 1024, 'r'))
                  || !kv::testing::FromAnEarlierRun(resto))
                  return 3;
              const kalvori5::GuardadoProductos guardado = kalvori5::GuardaProductos(ruta, nuevo);
              // The outcome, the files left and whether they hold the new catalogue.
              out = (guardado.Guardado ? QStringLiteral("guardado") : guardado.Mensaje).toUtf8() + " | "
                  + Contenido(base.path()).join(u',').toUtf8() + " | "
                  + (Lee(ruta) == Pan.repeated(800) ? "nuevo" : "otro");
              return 0;
          });
    // Some users are not allowed to mount a small disk; the case is skipped for them rather than
    // failed.
    if (r.code == kv::testing::NotPermitted)
        QSKIP("This user may not mount a small disk");
    QCOMPARE(r.code, 0);
    // Only productos.dat remains, and it holds the 800 new records.
    QCOMPARE(r.out, QByteArray("guardado | productos.dat | nuevo"));
}

// Texts stored in the name field: `antes` and `despues` are its 100 bytes
// before and after.
void TestCatalogo::asignaTexto_data()
{
    QTest::addColumn<QByteArray>("antes");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("aceptado");
    QTest::addColumn<QByteArray>("despues");

    // Starting from NUL bytes shows the padding that an accepted text writes. Starting from "Pan"
    // padded with NULs shows that a refused text leaves every byte as it was.
    const QByteArray nul(100, '\0');
    const QByteArray panNul = Campo("Pan", 100, '\0');
    QTest::newRow("acentos y euro") << nul << QStringLiteral("Plátanos de Canarias €") << true
                                    << Campo("Pl\xE1tanos de Canarias \x80", 100);
    // 120 characters are cut to the field's 100 without a refusal.
    QTest::newRow("texto largo se corta") << nul << QString(120, u'a') << true << QByteArray(100, 'a');
    // A single character with no byte refuses the whole text, and nothing is written.
    QTest::newRow("carácter sin byte") << panNul << QStringLiteral("Azúcar ā") << false << panNul;
    QTest::newRow("emoji") << panNul << QStringLiteral("Tarta 🎂") << false << panNul;
    QTest::newRow("rellena con blancos") << panNul << QStringLiteral("Pan") << true << Campo("Pan", 100);
    QTest::newRow("vacío sobre registro vacío") << nul << QString() << true << QByteArray(100, ' ');
    // No character a key cannot type is stored, however it came into the
    // text: the bytes Windows-1252 leaves undefined show as such characters.
    QTest::newRow("bytes sin definir") << panNul << QStringLiteral("A\u0081\u008D\u008F\u0090\u009D") << false
                                       << panNul;
    QTest::newRow("control C0") << panNul << QStringLiteral("Pan\u0001") << false << panNul;
    QTest::newRow("salto de línea") << panNul << QStringLiteral("Pan\nde pueblo") << false << panNul;
    QTest::newRow("tabulador") << panNul << QStringLiteral("Pan\tde pueblo") << false << panNul;
    QTest::newRow("DEL") << panNul << QStringLiteral("Pan\u007F") << false << panNul;
    // The control character lies past position 100, yet the text is refused: the check covers the
    // whole text, not only the part that fits.
    QTest::newRow("control tras el corte") << panNul << QString(100, u'a') + QChar(0x01) << false << panNul;
    // A non-breaking space is stored as a character of its own and is not treated as padding.
    QTest::newRow("espacio duro") << nul << QStringLiteral("Pan\u00A0") << true << Campo("Pan\xA0", 100);
}

void TestCatalogo::asignaTexto()
{
    QFETCH(QByteArray, antes);
    QFETCH(QString, texto);
    QFETCH(bool, aceptado);
    QFETCH(QByteArray, despues);

    Producto producto;
    std::memcpy(producto.Nombre.data(), antes.constData(), 100);
    QCOMPARE(producto.AsignaNombre(texto), aceptado);
    QCOMPARE(QByteArray(producto.Nombre.data(), 100), despues);
    // A refused text is always told, naming the field.
    const QString motivo = kalvori5::CompruebaCampo(u"Nombre", texto);
    // CompruebaCampo returns an empty message exactly when the assignment succeeds, so the editor
    // can report every refusal.
    QCOMPARE(motivo.isEmpty(), aceptado);
    QVERIFY(motivo.isEmpty() || motivo.startsWith(QStringLiteral("El campo «Nombre» contiene caracteres ")));
    if (aceptado)
        QCOMPARE(producto.TextoNombre().trimmed(), texto.left(100).trimmed());

    // The shop field works alike on its 50 bytes.
    const auto tienda = producto.Tienda;
    // The shop field accepts and refuses exactly the same texts; a refused text leaves its 50
    // bytes as they were.
    QCOMPARE(producto.AsignaTienda(texto), aceptado);
    if (!aceptado)
        QVERIFY(producto.Tienda == tienda);
    // 60 characters are cut to the shop's 50.
    QVERIFY(producto.AsignaTienda(QString(60, u'b')));
    QCOMPARE(QByteArray(producto.Tienda.data(), 50), QByteArray(50, 'b'));
}

void TestCatalogo::lineaLista_data()
{
    QTest::addColumn<Producto>("producto");
    QTest::addColumn<QString>("linea");
    // The shop fills 18 columns and the name 31, both cut or padded. The price follows with a
    // decimal comma, no trailing zeros and "€".
    QTest::newRow("frutería") << Hace("Manzanas", 1.25f, "Fruter\xED" "a")
                              << QStringLiteral("Frutería          Manzanas                       1,25€");
    QTest::newRow("precio entero") << Hace("Pollo", 4.0f, "Carnicer\xED" "a")
                                   << QStringLiteral("Carnicería        Pollo                          4€");
    QTest::newRow("textos largos se cortan")
        << Hace("Chocolate negro con almendras tostadas", 0.85f, "Supermercado del barrio")
        << QStringLiteral("Supermercado del bChocolate negro con almendras  0,85€");
    // 18 + 31 = 49 blanks, then the zero price.
    QTest::newRow("registro vacío") << Producto{} << QString(49, u' ') + QStringLiteral("0€");
}

void TestCatalogo::lineaLista()
{
    QFETCH(Producto, producto);
    QFETCH(QString, linea);
    QCOMPARE(kalvori5::LineaLista(producto), linea);
}

void TestCatalogo::esDeTienda()
{
    // The stored shop starts with blanks and a lowercase letter.
    const Producto pollo = Hace("  Pollo", 4.0f, "  carnicer\xED" "a");
    QVERIFY(kalvori5::EsDeTienda(pollo, u"Carnicería"));
    // The match ignores surrounding blanks and case, but not the accent, as the next check shows.
    QVERIFY(kalvori5::EsDeTienda(pollo, u" CARNICERÍA "));
    QVERIFY(!kalvori5::EsDeTienda(pollo, u"Carniceria"));
    QVERIFY(!kalvori5::EsDeTienda(pollo, u"Charcutería"));
    // A default product belongs to no shop.
    QVERIFY(!kalvori5::EsDeTienda(Producto{}, u"Carnicería"));
}

// The catalogue we ship: whole records, every product priced and sold by one
// of the ten shops by its exact name, several products in every shop.
void TestCatalogo::catalogoDeSerie()
{
    // QFINDTESTDATA looks for the shipped catalogue relative to the test; an empty path means it
    // was not found.
    const QString ruta = QFINDTESTDATA("../../Recursos/productos.dat");
    QVERIFY(!ruta.isEmpty());
    const QByteArray datos = Lee(ruta);
    QVERIFY(!datos.isEmpty());
    // The shipped file must hold whole records only, with no partial tail.
    QCOMPARE(datos.size() % 154, 0);

    const auto lectura = kalvori5::CargaProductos(ruta);
    QVERIFY(lectura.Completa());
    QCOMPARE(lectura.Productos.size(), datos.size() / 154);
    QMap<QString, int> porTienda;
    for (const Producto& producto : lectura.Productos) {
        // Each shop must be one of the ten names exactly, once blanks are trimmed.
        QVERIFY2(Tiendas.contains(producto.TextoTienda().trimmed()), qPrintable(producto.TextoTienda()));
        QVERIFY(!producto.TextoNombre().trimmed().isEmpty());
        ++porTienda[producto.TextoTienda().trimmed()];
    }
    for (const QString& tienda : Tiendas)
        QVERIFY2(porTienda.value(tienda) >= 3, qPrintable(tienda));

    const QString copia = m_dir.filePath(QStringLiteral("serie.dat"));
    QVERIFY(kalvori5::GuardaProductos(copia, lectura.Productos).Guardado);
    // Saving what was read must reproduce the shipped file byte for byte.
    QCOMPARE(Lee(copia), datos);
}

// Runs the cases with a non-GUI application object, since no window is involved.
QTEST_GUILESS_MAIN(TestCatalogo)
#include "test_catalogo.moc"
