/*
 * Tests the product catalogue editor in `EditorProductos`. Products live in `Productos`, and each
 * line of `Lista` shows one of them, with `Dato` holding that product's index. `Selecciona` takes
 * a line number: it writes the three `Cajas` (shop, name, price) back into the product selected
 * before, then loads the clicked one into them. `Modifica` and `Anade` ask for values through a
 * callback, in a fixed order of prompts. `Elimina` removes the selected product. `GuardaProductos`
 * and `CargaProductos` write a catalogue to a file and read it back. The tests check that every
 * line keeps showing its own product and that bytes no box touched are kept.
 */
#include "common/core/text.h"
#include "kalvori5/core/editorproductos.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace kalvori5;

namespace {

// A record as another tool may write it: NUL padding in both fields.
Producto Hace(const char* nombre, float precio, const char* tienda)
{
    Producto p;
    // Copies only the characters with no terminator. The rest of the fixed array keeps what the
    // default-constructed `Producto` holds, which a later test expects to be NUL.
    std::memcpy(p.Nombre.data(), nombre, std::strlen(nombre));
    p.Precio = precio;
    std::memcpy(p.Tienda.data(), tienda, std::strlen(tienda));
    return p;
}

// Frutería Manzanas 1,25; Carnicería Pollo 4; Frutería Peras 2.
EditorProductos Tres()
{
    EditorProductos e;
    // Each shop name is split into two literals so that the hex escape ends before the "a" instead
    // of absorbing it.
    e.Productos = {Hace("Manzanas", 1.25f, "Fruter\xED" "a"), Hace("Pollo", 4, "Carnicer\xED" "a"),
                   Hace("Peras", 2, "Fruter\xED" "a")};
    e.LlenaLista();
    return e;
}

// Returns the product index behind each line, in list order, which shows how the list is sorted.
QList<int> Datos(const EditorProductos& e)
{
    QList<int> d;
    for (const LineaEditor& l : e.Lista)
        d << l.Dato;
    return d;
}

// Every line shows the product its item data names.
bool LineasCoherentes(const EditorProductos& e)
{
    // A line is consistent when its text equals what `LineaLista` makes from the product its
    // `Dato` points to.
    for (const LineaEditor& l : e.Lista)
        if (l.Texto != LineaLista(e.Productos[l.Dato]))
            return false;
    return true;
}

} // namespace

class TestEditorProductos : public QObject {
    Q_OBJECT
private slots:
    void listado()
    {
        const EditorProductos e = Tres();
        QCOMPARE(Datos(e), QList<int>({1, 0, 2}));
        // The shop is padded to a fixed column width, and the price ends in a comma decimal and €.
        QVERIFY(e.Lista[0].Texto.startsWith(QStringLiteral("Carnicería        Pollo")));
        QVERIFY(e.Lista[1].Texto.endsWith(QStringLiteral(" 1,25€")));
    }

    void clicEscribeLasCajasEnSuProducto()
    {
        EditorProductos e = Tres();
        e.Selecciona(1); // Manzanas
        QCOMPARE(e.Cajas, (std::array<QString, 3>{"Frutería", "Manzanas", "1,25"}));
        e.Cajas[2] = QStringLiteral("1,5");
        // Clicking another line writes the edited price box into the product selected before, and
        // refreshes that product's line.
        e.Selecciona(2);
        QCOMPARE(e.Productos[0].Precio, 1.5f);
        QCOMPARE(e.Lista[1].Texto, LineaLista(e.Productos[0]));
        // Untouched boxes leave the NUL padding as it was.
        QCOMPARE(e.Productos[0].Nombre[10], '\0');
    }

    void preciosNoValidosGuardanElAnterior_data()
    {
        QTest::addColumn<QString>("precio");
        // Zero, a negative value, text that is not a number, and 1E+39, which is beyond the range
        // of a float.
        QTest::newRow("0") << "0";
        QTest::newRow("-1") << "-1";
        QTest::newRow("abc") << "abc";
        QTest::newRow("enorme") << "1E+39";
    }
    void preciosNoValidosGuardanElAnterior()
    {
        QFETCH(QString, precio);
        EditorProductos e = Tres();
        e.Selecciona(0);
        e.Cajas[2] = precio;
        e.Selecciona(1);
        QCOMPARE(e.Productos[1].Precio, 4.0f);
    }

    void modificarNoSeDeshaceConElSiguienteClic()
    {
        EditorProductos e = Tres();
        e.Selecciona(0); // Pollo loaded in the boxes
        // Answers are given in the order `Modifica` asks. The first is left empty, the second
        // becomes the name and the third the price.
        const QStringList respuestas{"", "Pollo de corral", "4,5"};
        int n = 0;
        e.Modifica([&](const QString&, const QString&) { return respuestas[n++]; });
        // `Modifica` clears the selection and leaves edit mode. The next click therefore has no
        // stale boxes to write back over the new values.
        QCOMPARE(e.Seleccion, -1);
        QVERIFY(!e.Editando);
        e.Selecciona(0);
        // Names are stored padded to the field width, so they are trimmed before comparing.
        QCOMPARE(kv::Trim(e.Productos[1].TextoNombre()).toString(), QStringLiteral("Pollo de corral"));
        QCOMPARE(e.Productos[1].Precio, 4.5f);
        QVERIFY(LineasCoherentes(e));
    }

    // A record read with bytes no key types: "&Modificar" answered with
    // Enter on the shop and the name as the input box offers them keeps
    // their bytes; a changed answer stores the answer.
    void modificarConLoOfrecidoGuardaLosBytes_data()
    {
        QTest::addColumn<QByteArray>("nombre");
        QTest::addColumn<QByteArray>("tienda");
        QTest::addColumn<QString>("respuestaNombre"); // empty: Enter on the offer
        QTest::addColumn<QString>("guardado");        // the name stored, trimmed
        // Each row gives a stored name and shop as raw bytes. A non-empty `respuestaNombre` is
        // typed in place of the offered name.
        QTest::newRow("control en el nombre") << QByteArray("Queso\x01") << QByteArray("Queser\xED" "a") << QString()
                                              << QString();
        QTest::newRow("byte sin definir en la tienda")
            << QByteArray("Queso") << QByteArray("Queser\x81\xED" "a") << QString() << QString();
        QTest::newRow("salto de línea y tabulador")
            << QByteArray("Queso\nde\tcabra") << QByteArray("La \x9Dgranja") << QString() << QString();
        QTest::newRow("nombre cambiado") << QByteArray("Queso\x01") << QByteArray("Queser\x81\xED" "a")
                                         << QStringLiteral("Queso curado") << QStringLiteral("Queso curado");
    }
    void modificarConLoOfrecidoGuardaLosBytes()
    {
        QFETCH(QByteArray, nombre);
        QFETCH(QByteArray, tienda);
        QFETCH(QString, respuestaNombre);
        QFETCH(QString, guardado);
        EditorProductos e;
        e.Productos = {Hace(nombre.constData(), 3, tienda.constData())};
        const Producto antes = e.Productos[0];
        e.LlenaLista();
        e.Selecciona(0);
        QStringList ofrecidos;
        // The callback records each offer as a one-line box would show it. It returns 3,5 for the
        // price, the new name when the row has one, and otherwise the offer itself, just as Enter
        // would.
        const QString mensaje = e.Modifica([&](const QString& prompt, const QString& valor) {
            // The input box shows the text offered as a one-line box takes
            // it in, and Enter answers what it shows.
            ofrecidos << kv::OneLinePasted(valor);
            if (prompt == u"Precio:")
                return QStringLiteral("3,5");
            if (prompt == u"Nombre:" && !respuestaNombre.isEmpty())
                return respuestaNombre;
            return ofrecidos.last();
        });
        // An empty message means `Modifica` raised no warning.
        QCOMPARE(mensaje, QString());
        // Exactly three prompts are asked: shop, name and price.
        QCOMPARE(ofrecidos.size(), 3);
        const Producto& p = e.Productos[0];
        QCOMPARE(p.Precio, 3.5f);
        // Answering the shop with its own offer must keep the original bytes, not a re-encoding of
        // the text that was shown.
        QVERIFY(p.Tienda == antes.Tienda);
        if (guardado.isEmpty())
            QVERIFY(p.Nombre == antes.Nombre);
        else
            QCOMPARE(kv::Trim(p.TextoNombre()).toString(), guardado);
    }

    void catalogoVacioYAnadir()
    {
        EditorProductos e;
        e.LlenaLista();
        // An empty catalogue still shows one line, which stands for an empty record and can be
        // selected.
        QCOMPARE(e.Lista.size(), 1);
        e.Selecciona(0); // the empty record's line
        const QStringList respuestas{"Pan", "1,2", "Panadería"};
        int n = 0;
        // `Anade` asks for the name, the price and the shop, in that order. It then selects the
        // new product and enters edit mode.
        QVERIFY(e.Anade([&](const QString&) { return respuestas[n++]; }).Anadido);
        QCOMPARE(e.Productos.size(), 1);
        QCOMPARE(e.Seleccion, 0);
        QVERIFY(e.Editando);
        QVERIFY(LineasCoherentes(e));

        QTemporaryDir dir;
        const QString ruta = QDir(dir.path()).filePath(QStringLiteral("productos.dat"));
        // The boxes are written into the product before saving, so the saved record holds them.
        e.EscribeCajas();
        QVERIFY(GuardaProductos(ruta, e.Productos).Guardado);
        // Reading the file back checks that the price and the shop survive the save.
        const LecturaProductos leido = CargaProductos(ruta);
        QCOMPARE(leido.Productos.size(), 1);
        QCOMPARE(leido.Productos[0].Precio, 1.2f);
        QVERIFY(EsDeTienda(leido.Productos[0], u"Panadería"));
    }

    void anadirDejaCadaLineaConSuProducto()
    {
        EditorProductos e = Tres();
        e.Selecciona(2); // Peras
        const QStringList respuestas{"Aguacate", "3", "Frutería"};
        int n = 0;
        e.Anade([&](const QString&) { return respuestas[n++]; });
        e.Selecciona(0);
        QVERIFY(LineasCoherentes(e));
        QCOMPARE(e.Productos.size(), 4);
    }

    void precioEscritoYAceptar()
    {
        EditorProductos e = Tres();
        e.Selecciona(0);
        e.Cajas[2] = QStringLiteral("3,75");
        e.EscribeCajas(); // what "Aceptar" does before saving
        QCOMPARE(e.Productos[1].Precio, 3.75f);
    }

    void eliminar()
    {
        EditorProductos e = Tres();
        // With nothing selected, `Elimina` removes nothing and returns false.
        QVERIFY(!e.Elimina());
        e.Selecciona(2); // Peras
        QVERIFY(e.Elimina());
        QCOMPARE(e.Productos.size(), 2);
        QCOMPARE(e.Seleccion, 1);
        QVERIFY(LineasCoherentes(e));

        EditorProductos uno;
        uno.Productos = {Hace("Pan", 1, "Panader\xED" "a")};
        uno.LlenaLista();
        uno.Selecciona(0);
        QVERIFY(uno.Elimina());
        // Deleting the only product leaves the blank record's line: 49 spaces and a price of 0€.
        QCOMPARE(uno.Lista[0].Texto, QString(49, QLatin1Char(' ')) + QStringLiteral("0€"));
    }
};

QTEST_APPLESS_MAIN(TestEditorProductos)
#include "test_editorproductos.moc"
