/*
 * Tests the text format of a bank line, "statement|result|unit|marks". SeparaCampos splits a line
 * into fields and type flags, ComponeLinea joins them back, and ExtraeTipos returns what follows
 * the last '|'. CompruebaCampo returns the reason a field cannot be stored. MascaraDeTipos and
 * TiposDeMascara convert between flags and a four-bit mask, and CuentaDisponibles counts the lines
 * a mode and mask select.
 */
#include "components/problemas/core/lineaproblema.h"
#include "components/problemas/core/seleccion.h"

#include <QtTest>

using kv::problemas::TiposProblema;

class TestLineaProblema : public QObject {
    Q_OBJECT

private slots:
    void separaCampos_data();
    void separaCampos();
    void componeLinea();
    void compruebaCampo_data();
    void compruebaCampo();
    void mascaras();
    void seleccion_data();
    void seleccion();
};

void TestLineaProblema::separaCampos_data()
{
    QTest::addColumn<QString>("linea");
    QTest::addColumn<bool>("conTipos");
    QTest::addColumn<QStringList>("campos"); // statement, result, unit
    QTest::addColumn<TiposProblema>("tipos");
    QTest::addColumn<QString>("extraidos"); // ExtraeTipos

    // Marks map to flags in the order *, /, +, -, so "*+" sets the first and third flags.
    QTest::newRow("cuatro campos") << "a [1_2]|{&1}|cm|*+" << true << QStringList{"a [1_2]", "{&1}", "cm"}
                                   << TiposProblema{true, false, true, false} << "*+";
    // Marks may come in any order: "-/" sets / and -.
    QTest::newRow("marcas desordenadas") << "a|1|u|-/" << true << QStringList{"a", "1", "u"}
                                         << TiposProblema{false, true, false, true} << "-/";
    QTest::newRow("sin marcas") << "a|1|u|" << true << QStringList{"a", "1", "u"} << TiposProblema{}
                                << "";
    // With no fourth field there are no types, yet ExtraeTipos still returns the text after the
    // last '|', here the unit.
    QTest::newRow("sin cuarto campo") << "a|1|u" << true << QStringList{"a", "1", "u"} << TiposProblema{}
                                      << "u";
    // Without types the unit takes everything after the second '|', marks included.
    QTest::newRow("kalvori2: la unidad es el resto") << "a|1|u|*" << false << QStringList{"a", "1", "u|*"}
                                                     << TiposProblema{} << "*";
    // Missing fields come out empty; with no '|' the whole line is the statement, and ExtraeTipos
    // returns it whole.
    QTest::newRow("un solo |") << "a|1" << true << QStringList{"a", "1", ""} << TiposProblema{} << "1";
    QTest::newRow("sin |") << "solo texto" << true << QStringList{"solo texto", "", ""} << TiposProblema{}
                           << "solo texto";
}

void TestLineaProblema::separaCampos()
{
    QFETCH(QString, linea);
    QFETCH(bool, conTipos);
    QFETCH(QStringList, campos);
    QFETCH(TiposProblema, tipos);
    QFETCH(QString, extraidos);

    const kv::problemas::CamposProblema c = kv::problemas::SeparaCampos(linea, conTipos);
    // The parentheses keep the commas inside the braced list from splitting the macro's arguments.
    QCOMPARE((QStringList{c.enunciado, c.resultado, c.unidad}), campos);
    QCOMPARE(c.tipos, tipos);
    QCOMPARE(kv::problemas::ExtraeTipos(linea), extraidos);
}

void TestLineaProblema::componeLinea()
{
    // Blanks trimmed (tabs kept), marks in the order "*", "/", "+", "-".
    QCOMPARE(kv::problemas::ComponeLinea(u"  Tengo [1_5] \t ", u" {&1*2} ", u" euros ", TiposProblema{true, false, true, true}),
             QStringLiteral("Tengo [1_5] \t|{&1*2}|euros|*+-"));
    QCOMPARE(kv::problemas::ComponeLinea(u"a", u"1", u"u", TiposProblema{false, true, false, false}),
             QStringLiteral("a|1|u|/"));
    // Without a TiposProblema argument the line has three fields and no trailing '|'.
    QCOMPARE(kv::problemas::ComponeLinea(u" a ", u"1", u" u"), QStringLiteral("a|1|u"));
    // A line built by ComponeLinea and split again keeps its type flags.
    const QString linea = kv::problemas::ComponeLinea(u"x", u"2", u"m", TiposProblema{true, true, false, false});
    const kv::problemas::CamposProblema c = kv::problemas::SeparaCampos(linea, true);
    QCOMPARE(c.tipos, (TiposProblema{true, true, false, false}));
}

// The reason names the field; a line break keeps its own reason whatever
// else the text holds.
void TestLineaProblema::compruebaCampo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("motivo"); // empty: stored

    // Each expected reason quotes the field name given to CompruebaCampo, here "Enunciado".
    const QString separador = QStringLiteral("El campo «Enunciado» no puede contener el signo |, que separa los "
                                             "campos del problema.");
    const QString salto = QStringLiteral("El campo «Enunciado» debe ocupar una sola línea.");
    const QString control = QStringLiteral("El campo «Enunciado» contiene caracteres de control, que no se pueden "
                                           "guardar en el archivo de problemas.");
    const QString codigo = QStringLiteral("El campo «Enunciado» contiene caracteres que no se pueden guardar en el "
                                          "archivo de problemas.");
    QTest::newRow("acentos y euro") << "¿Cuántos € tiene Íñigo?" << "";
    QTest::newRow("vacío") << "" << "";
    QTest::newRow("separador") << "a|b" << separador;
    QTest::newRow("salto de línea") << "a\nb" << salto;
    // A bare carriage return counts as a line break, not as a control character.
    QTest::newRow("retorno") << "a\rb" << salto;
    QTest::newRow("salto y control") << QStringLiteral("a\u0001b\n") << salto;
    QTest::newRow("control C0") << QStringLiteral("Pan\u0001") << control;
    // CompruebaCampo refuses a tab as a control character, although ComponeLinea's trimming keeps
    // tabs.
    QTest::newRow("tabulador") << "a\tb" << control;
    QTest::newRow("nulo") << QString(1, QChar(u'\0')) << control;
    QTest::newRow("DEL") << "a\x7f" << control;
    // The C1 range is refused from end to end, including U+0081, which Windows-1252 leaves
    // undefined; U+00A0, just past it, is accepted.
    QTest::newRow("control C1") << QStringLiteral("a\u0085") << control;
    QTest::newRow("byte sin definir de Windows-1252") << QStringLiteral("a\u0081") << control;
    QTest::newRow("último control C1") << QStringLiteral("a\u009F") << control;
    QTest::newRow("primer carácter tras los de control") << QStringLiteral("a\u00A0b") << "";
    // π has no Windows-1252 code, so it gets the separate reason that it cannot be stored.
    QTest::newRow("fuera de Windows-1252") << "π · r²" << codigo;
}

void TestLineaProblema::compruebaCampo()
{
    QFETCH(QString, texto);
    QFETCH(QString, motivo);
    QCOMPARE(kv::problemas::CompruebaCampo(u"Enunciado", texto), motivo);
}

void TestLineaProblema::mascaras()
{
    // The bits are * = 1, / = 2, + = 4 and - = 8, so {*, +} gives 1 + 4 = 5.
    QCOMPARE(kv::problemas::MascaraDeTipos(TiposProblema{true, false, true, false}), 5);
    QCOMPARE(kv::problemas::TiposDeMascara(5), (TiposProblema{true, false, true, false}));
    QCOMPARE(kv::problemas::TiposDeMascara(8), (TiposProblema{false, false, false, true}));
    // Bits above the fourth are dropped: 0x1F gives the same flags as 15.
    QCOMPARE(kv::problemas::TiposDeMascara(0x1F), (TiposProblema{true, true, true, true}));
    // Every one of the 16 masks survives the trip to flags and back.
    for (int m = 0; m < 16; ++m)
        QCOMPARE(kv::problemas::MascaraDeTipos(kv::problemas::TiposDeMascara(m)), m);
}

// Counts over a small bank; the empty bank is one empty line.
void TestLineaProblema::seleccion_data()
{
    QTest::addColumn<QStringList>("banco");
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("mascara");
    QTest::addColumn<int>("cuenta");

    // Here "*" is on lines a and b, "+" on b, "/" on c and "-" on d, while e carries no mark.
    const QStringList banco{"a|1|u|*", "b|1|u|*+", "c|1|u|/", "d|1|u|-", "e|1|u|"};
    const QStringList vacio{QString()};
    // ModoTodos counts every line whatever the mask, so masks 0 and 9 both give 5.
    QTest::newRow("todos") << banco << kv::problemas::ModoTodos << 0 << 5;
    QTest::newRow("todos con tipos marcados") << banco << kv::problemas::ModoTodos << 9 << 5;
    // ModoAlguno counts lines carrying at least one masked type: mask 5 (* or +) matches a and b,
    // and an empty mask matches none.
    QTest::newRow("alguno sin tipos") << banco << kv::problemas::ModoAlguno << 0 << 0;
    // ModoTodosLos needs every masked type on the line: only b has both * and +, while an empty
    // mask is met by all five lines.
    QTest::newRow("todos los de ninguno") << banco << kv::problemas::ModoTodosLos << 0 << 5;
    QTest::newRow("alguno de * +") << banco << kv::problemas::ModoAlguno << 5 << 2;
    QTest::newRow("todos los de * +") << banco << kv::problemas::ModoTodosLos << 5 << 1;
    QTest::newRow("alguno de -") << banco << kv::problemas::ModoAlguno << 8 << 1;
    // ModoNinguno, and a mode value such as 3 that no mode uses, select nothing.
    QTest::newRow("sin modo") << banco << kv::problemas::ModoNinguno << 15 << 0;
    QTest::newRow("modo desconocido") << banco << 3 << 15 << 0;
    // The single empty line counts under ModoTodos and under ModoTodosLos with an empty mask, but
    // under no mode whose mask has marks.
    QTest::newRow("banco vacío, todos") << vacio << kv::problemas::ModoTodos << 0 << 1;
    QTest::newRow("banco vacío, alguno") << vacio << kv::problemas::ModoAlguno << 15 << 0;
    QTest::newRow("banco vacío, todos los de ninguno") << vacio << kv::problemas::ModoTodosLos << 0 << 1;
    QTest::newRow("banco vacío, todos los de *") << vacio << kv::problemas::ModoTodosLos << 1 << 0;
    // A list with no elements also counts 1, the same as a bank of one empty line.
    QTest::newRow("lista sin elementos") << QStringList{} << kv::problemas::ModoTodos << 0 << 1;
}

void TestLineaProblema::seleccion()
{
    QFETCH(QStringList, banco);
    QFETCH(int, modo);
    QFETCH(int, mascara);
    QFETCH(int, cuenta);
    QCOMPARE(kv::problemas::CuentaDisponibles(modo, kv::problemas::TiposDeMascara(mascara), banco), cuenta);
}

QTEST_GUILESS_MAIN(TestLineaProblema)
#include "test_lineaproblema.moc"
