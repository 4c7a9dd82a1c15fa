/*
 * Tests template expansion. ExpandePlantilla fills DatosVariables from index 1 with [a_b] random
 * data and replaces {…} computed expressions, which may name data as &n. When direct expressions
 * are on, it then computes (…) as well. PreparaProblema expands a bank line for a program variant
 * and splits it into statement, whole-number result and unit, while ExpandePrueba builds the
 * editor's test text. ScriptedRandom makes each draw known in advance, and several cases check
 * that a refused line leaves the data as they were and is refused within the time budget.
 */
#include "components/problemas/core/plantilla.h"
#include "common/testing/answerbudget.h"

#include <QElapsedTimer>
#include <QtTest>

using kv::problemas::DatosVariables;
using kv::problemas::FalloPlantilla;
using kv::ScriptedRandom;

using Aleatorios = QList<double>;

namespace {

// Values are handed out in the order pushed: with 0.0 then 0.5, "[1_9] y [1_9]" draws 1 and then
// 5.
ScriptedRandom Guion(const Aleatorios& valores)
{
    ScriptedRandom rnd;
    for (double v : valores)
        rnd.Push(v);
    return rnd;
}

} // namespace

class TestPlantilla : public QObject {
    Q_OBJECT

private slots:
    void expansion_data();
    void expansion();
    void fallos_data();
    void fallos();
    void datosDeOtraExpansion();
    void problema_data();
    void problema();
    void fallosDelProblema_data();
    void fallosDelProblema();
    void anchoDeLosCalculos_data();
    void anchoDeLosCalculos();
    void prueba();
    void lineaLarga_data();
    void lineaLarga();
    void pruebaLarga();
};

void TestPlantilla::expansion_data()
{
    QTest::addColumn<QString>("plantilla");
    QTest::addColumn<Aleatorios>("aleatorios");
    QTest::addColumn<bool>("expresionesDirectas");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QList<int>>("datos"); // data 1 onwards after the expansion

    QTest::newRow("plantillas iguales, datos distintos")
        << "[1_9] y [1_9]: {&1*10+&2}" << Aleatorios{0.0, 0.5} << true << "1 y 5: 15" << QList<int>{1, 5};
    // The same computed template gives the same value each time, and blanks inside the braces do
    // not matter.
    QTest::newRow("plantilla calculada dos veces")
        << "[2_2] {&1*3} o {&1*3}, no {&1 * 3}" << Aleatorios{0.3} << true << "2 6 o 6, no 6"
        << QList<int>{2};
    // Even a range of one value takes a draw, as the Remaining check at the end of expansion
    // requires.
    QTest::newRow("[5_5] siempre 5") << "[5_5]" << Aleatorios{0.99} << true << "5" << QList<int>{5};
    QTest::newRow("[7] sin guion") << "[7]" << Aleatorios{0.99} << true << "7" << QList<int>{7};
    // The bounds are not swapped: 0.0 gives the first bound, 5, and 0.5 gives 4.
    QTest::newRow("límites al revés") << "[5_3]" << Aleatorios{0.5} << true << "4" << QList<int>{4};
    QTest::newRow("límites al revés con 0") << "[5_3]" << Aleatorios{0.0} << true << "5" << QList<int>{5};
    // A reference takes a single digit, so {&12} with datum 1 = 3 becomes 3 followed by 2, "32".
    QTest::newRow("&12 es el dato 1 y un 2") << "[3_3] {&12}" << Aleatorios{0.0} << true << "3 32"
                                             << QList<int>{3};
    QTest::newRow("dato negativo en una expresión")
        << "[-5_-5] {10-&1}" << Aleatorios{0.0} << true << "-5 15" << QList<int>{-5};
    // Computed values are rounded half to even, in braces and in parentheses alike: 2.5 gives 2,
    // 3.5 gives 4 and -2.5 gives -2.
    QTest::newRow("redondeo a par") << "{5/2} {7/2} (-5/2)" << Aleatorios{} << true << "2 4 -2"
                                    << QList<int>{};
    QTest::newRow("ejemplo de multiplicación")
        << "Juan tiene [2_9] cajas con [3_8] lápices. ¿Cuántos lápices tiene?|{&1*&2}|lápices|*"
        << Aleatorios{0.25, 0.7} << true
        << "Juan tiene 4 cajas con 7 lápices. ¿Cuántos lápices tiene?|28|lápices|*" << QList<int>{4, 7};
    // Brackets are expanded first, then braces, then parentheses: 0.25 and 0.5 draw 4 and 6, (4*6)
    // becomes 24, {&2} becomes 6 and {&1} becomes 4.
    QTest::newRow("ejemplo de división")
        << "Reparte ([2_9]*[2_9]) lápices entre {&2} niños.|{&1}|lápices|/" << Aleatorios{0.25, 0.5}
        << true << "Reparte 24 lápices entre 6 niños.|4|lápices|/" << QList<int>{4, 6};
    QTest::newRow("paréntesis repetidos") << "(2*3) y (2*3)" << Aleatorios{} << true << "6 y 6"
                                          << QList<int>{};
    // Parentheses inside braces belong to the brace's expression: (4+2)*3 = 18.
    QTest::newRow("llaves con paréntesis dentro") << "[4_4] {(&1+2)*3}" << Aleatorios{0.0} << true
                                                  << "4 18" << QList<int>{4};
    // With expresionesDirectas false, parentheses stay as written text.
    QTest::newRow("sin tercera pasada") << "(2+3) [1_1]|{&1}|u" << Aleatorios{0.0} << false
                                        << "(2+3) 1|1|u" << QList<int>{1};
    // An opening sign that is never closed is left as text while the rest expands.
    QTest::newRow("[ sin ] se queda") << "a [1_2 {2*3}" << Aleatorios{} << true << "a [1_2 6"
                                      << QList<int>{};
    QTest::newRow("{ sin } se queda") << "{2*3 (1+1)" << Aleatorios{} << true << "{2*3 2"
                                      << QList<int>{};
    QTest::newRow("( sin ) se queda") << "(2*3" << Aleatorios{} << true << "(2*3" << QList<int>{};
    // Nine data fill indices 1 to 9; a tenth gives DemasiadosDatos.
    QTest::newRow("nueve datos")
        << "[1_1][2_2][3_3][4_4][5_5][6_6][7_7][8_8][9_9]" << Aleatorios{} << true << "123456789"
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
}

void TestPlantilla::expansion()
{
    QFETCH(QString, plantilla);
    QFETCH(Aleatorios, aleatorios);
    QFETCH(bool, expresionesDirectas);
    QFETCH(QString, texto);
    QFETCH(QList<int>, datos);

    ScriptedRandom rnd = Guion(aleatorios);
    DatosVariables d{};
    const kv::problemas::ResultadoExpansion r = kv::problemas::ExpandePlantilla(plantilla, d, rnd, expresionesDirectas);
    QVERIFY2(r.Valido(), qPrintable(r.motivo));
    QCOMPARE(r.texto, texto);
    for (int i = 0; i < datos.size(); ++i)
        QCOMPARE(d[i + 1], datos[i]);
    QCOMPARE(rnd.Remaining(), std::size_t(0)); // one Rnd per random datum
}

void TestPlantilla::fallos_data()
{
    QTest::addColumn<QString>("plantilla");
    QTest::addColumn<FalloPlantilla>("fallo");

    QTest::newRow("& seguido de letra") << "[1_2] {&a+1}" << FalloPlantilla::ReferenciaNoValida;
    QTest::newRow("& seguido de blanco") << "[1_2] {& 1}" << FalloPlantilla::ReferenciaNoValida;
    // Data are numbered from 1, so &0 names nothing.
    QTest::newRow("&0") << "{&0+1}" << FalloPlantilla::ReferenciaNoValida;
    QTest::newRow("& al final") << "{2&}" << FalloPlantilla::ReferenciaNoValida;
    QTest::newRow("décimo dato") << QString("[1_2]").repeated(10) << FalloPlantilla::DemasiadosDatos;
    // Each bound must fit 16 bits, and 40000 does not.
    QTest::newRow("límite de más de 16 bits") << "[1_40000]" << FalloPlantilla::DatoFueraDeRango;
    QTest::newRow("límite enorme") << "[1E999_2]" << FalloPlantilla::DatoFueraDeRango;
    // Both bounds fit 16 bits, but the span between them, 65535, does not.
    QTest::newRow("amplitud de más de 16 bits") << "[-32768_32767]" << FalloPlantilla::DatoFueraDeRango;
    // Under the default width, computed values must also fit 16 bits: 200*200 is 40000 and 300*300
    // is 90000.
    QTest::newRow("valor de más de 16 bits") << "{200*200}" << FalloPlantilla::ValorFueraDeRango;
    QTest::newRow("paréntesis de más de 16 bits") << "(300*300)" << FalloPlantilla::ValorFueraDeRango;
    // A closing sign that comes before any opening sign of its kind fails.
    QTest::newRow("] antes de [") << "a] [1_2]" << FalloPlantilla::CierreAntesDeApertura;
    QTest::newRow("} antes de {") << "} {1}" << FalloPlantilla::CierreAntesDeApertura;
    QTest::newRow(") antes de (") << "3) (1)" << FalloPlantilla::CierreAntesDeApertura;
    QTest::newRow("división por cero") << "{1/0}" << FalloPlantilla::ExpresionNoValida;
    // Parentheses holding words are computed and fail, and so do nested parentheses, although
    // parentheses inside braces are accepted.
    QTest::newRow("texto entre paréntesis") << "Ana (la hermana) tiene 3" << FalloPlantilla::ExpresionNoValida;
    QTest::newRow("paréntesis anidados") << "((2+3)*4)" << FalloPlantilla::ExpresionNoValida;
    QTest::newRow("llaves vacías") << "{}" << FalloPlantilla::ExpresionNoValida;
}

void TestPlantilla::fallos()
{
    QFETCH(QString, plantilla);
    QFETCH(FalloPlantilla, fallo);

    ScriptedRandom rnd;
    DatosVariables d{};
    // Datum 1 is preset so that the final comparison can show a failed expansion changes nothing.
    d[1] = 11;
    const DatosVariables antes = d;
    const kv::problemas::ResultadoExpansion r = kv::problemas::ExpandePlantilla(plantilla, d, rnd);
    QCOMPARE(r.fallo, fallo);
    // Apart from being non-empty, the reason must contain no '%' sign, so no %n placeholder is
    // left unfilled.
    QVERIFY(!r.motivo.isEmpty() && !r.motivo.contains(u'%'));
    QCOMPARE(d, antes);
}

// A reference beyond the data of the line takes what an earlier expansion
// left; data drawn in the answer are numbered after the statement's.
void TestPlantilla::datosDeOtraExpansion()
{
    ScriptedRandom rnd{0.0, 0.0, 0.0};
    DatosVariables d{};
    QVERIFY(kv::problemas::ExpandePlantilla(u"[1_1] [2_2] [3_3]", d, rnd).Valido());
    // After the first call, data 1 to 3 hold 1, 2 and 3; here &1 is the new 8 and &3 keeps 3,
    // giving 11, while datum 2 is untouched.
    const kv::problemas::ResultadoExpansion r = kv::problemas::ExpandePlantilla(u"[8_8]|{&1+&3}", d, rnd);
    QCOMPARE(r.texto, QStringLiteral("8|11"));
    QCOMPARE(d[2], 2);
}

void TestPlantilla::problema_data()
{
    QTest::addColumn<QString>("linea");
    QTest::addColumn<int>("programa"); // 3, 2 or 7
    QTest::addColumn<QString>("enunciado");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QString>("unidad");

    QTest::newRow("cuatro campos") << "Tengo [4_4] euros|{&1*2}|euros|*+" << 3 << "Tengo 4 euros" << 8
                                   << "euros";
    QTest::newRow("sin tercer |") << "a|7|metros" << 3 << "a" << 7 << "metros";
    QTest::newRow("sin unidad") << "a|7" << 3 << "a" << 7 << "";
    QTest::newRow("kalvori2: la unidad llega al final") << "a (b)|5|euros|x" << 2 << "a (b)" << 5
                                                        << "euros|x";
    QTest::newRow("kalvori7") << "Lado [3_3]|{&1*4}|cm|*" << 7 << "Lado 3" << 12 << "cm";
    // The answer field "2.5 " rounds half to even, to 2.
    QTest::newRow("respuesta redondeada a par") << "a|2.5 |u|*" << 3 << "a" << 2 << "u";
    // A non-numeric answer gives 0 rather than a failure.
    QTest::newRow("respuesta no numérica") << "a|pocos|u|*" << 3 << "a" << 0 << "u";
    // Blanks inside the answer are dropped, so " 1 2" reads as 12.
    QTest::newRow("respuesta con blancos") << "a| 1 2|u|*" << 3 << "a" << 12 << "u";
}

void TestPlantilla::problema()
{
    QFETCH(QString, linea);
    QFETCH(int, programa);
    QFETCH(QString, enunciado);
    QFETCH(int, resultado);
    QFETCH(QString, unidad);

    // Any programa other than 2 or 7 uses kalvori3's variant.
    const kv::problemas::VarianteBanco variante = programa == 2 ? kv::problemas::VarianteKalvori2()
        : programa == 7                              ? kv::problemas::VarianteKalvori7()
                                                     : kv::problemas::VarianteKalvori3();
    ScriptedRandom rnd;
    DatosVariables d{};
    const kv::problemas::ResultadoProblema r = kv::problemas::PreparaProblema(linea, d, rnd, variante);
    QVERIFY2(r.Valido(), qPrintable(r.motivo));
    QCOMPARE(r.problema.enunciado, enunciado);
    QCOMPARE(r.problema.resultado, resultado);
    QCOMPARE(r.problema.unidad, unidad);
    // The prepared problem carries the data that d holds after the call.
    QCOMPARE(r.problema.datos, d);
}

void TestPlantilla::fallosDelProblema_data()
{
    QTest::addColumn<QString>("linea");
    QTest::addColumn<FalloPlantilla>("fallo");

    QTest::newRow("sin |") << "Un texto sin campos" << FalloPlantilla::SinRespuesta;
    // The answer must fit 32 bits; a failure inside the expansion comes through with its own code.
    QTest::newRow("respuesta de más de 32 bits") << "a|99999999999|u|*" << FalloPlantilla::RespuestaFueraDeRango;
    QTest::newRow("respuesta enorme") << "a|1E999|u|*" << FalloPlantilla::RespuestaFueraDeRango;
    QTest::newRow("fallo de la expansión") << "a|{&x}|u|*" << FalloPlantilla::ReferenciaNoValida;
}

void TestPlantilla::fallosDelProblema()
{
    QFETCH(QString, linea);
    QFETCH(FalloPlantilla, fallo);

    ScriptedRandom rnd;
    DatosVariables d{};
    const kv::problemas::ResultadoProblema r = kv::problemas::PreparaProblema(linea, d, rnd, kv::problemas::VarianteKalvori3());
    QCOMPARE(r.fallo, fallo);
    QVERIFY(!r.motivo.isEmpty());
}

// kalvori7 rounds computed values to 32 bits (a cube of edge 40 holds
// 64000), the other programs to 16; the random data's bounds stay 16-bit
// everywhere. An empty `motivo` column means the line gives `resultado`.
void TestPlantilla::anchoDeLosCalculos_data()
{
    QTest::addColumn<QString>("linea");
    QTest::addColumn<int>("programa");
    QTest::addColumn<QString>("enunciado");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QString>("motivo");

    const QString cubo = QStringLiteral("Arista [40_40]|{&1*&1*&1}|cm³|+");
    QTest::newRow("kalvori7: cubo de 40") << cubo << 7 << "Arista 40" << 64000 << QString();
    QTest::newRow("kalvori3: cubo de 40") << cubo << 3 << QString() << 0
                                          << "El valor de {&1*&1*&1} (64000) no está entre -32768 y 32767.";
    QTest::newRow("kalvori7: paréntesis") << "Caja de (300*300)|1|u|+" << 7 << "Caja de 90000" << 1 << QString();
    // -2147483647 - 1 keeps the value an int; the literal 2147483648 does not fit int, so
    // -2147483648 would not be an int.
    QTest::newRow("kalvori7: el mayor") << "a {2^31-1} {-2^31}|{-2^31}|u|+" << 7 << "a 2147483647 -2147483648"
                                        << -2147483647 - 1 << QString();
    // 2^31-1.5 = 2147483646.5, which rounds half to even to 2147483646.
    QTest::newRow("kalvori7: redondeo a par") << "a {5/2} {7/2}|{2^31-1.5}|u|+" << 7 << "a 2 4" << 2147483646
                                              << QString();
    // 2^31 is one past the 32-bit maximum.
    QTest::newRow("kalvori7: 2^31") << "a {2^31}|1|u|+" << 7 << QString() << 0
                                    << "El valor de {2^31} (2147483648) no está entre -2147483648 y 2147483647.";
    // Even in kalvori7 the bounds of a random datum must fit 16 bits.
    QTest::newRow("kalvori7: límites de 16 bits") << "a [1_40000]|1|u|+" << 7 << QString() << 0
                                                  << "Los valores del dato variable [1_40000] deben estar";
}

void TestPlantilla::anchoDeLosCalculos()
{
    QFETCH(QString, linea);
    QFETCH(int, programa);
    QFETCH(QString, enunciado);
    QFETCH(int, resultado);
    QFETCH(QString, motivo);

    const kv::problemas::VarianteBanco variante =
        programa == 7 ? kv::problemas::VarianteKalvori7() : kv::problemas::VarianteKalvori3();
    ScriptedRandom rnd = Guion({0.5, 0.5});
    DatosVariables d{};
    const kv::problemas::ResultadoProblema r = kv::problemas::PreparaProblema(linea, d, rnd, variante);
    if (motivo.isEmpty()) {
        QVERIFY2(r.Valido(), qPrintable(r.motivo));
        QCOMPARE(r.problema.enunciado, enunciado);
        QCOMPARE(r.problema.resultado, resultado);
    } else {
        QVERIFY(!r.Valido());
        // Only the start of the reason is compared, so a row may give just a prefix, as the last
        // row does.
        QVERIFY2(r.motivo.startsWith(motivo), qPrintable(r.motivo));
        // A refused problem leaves the data all zero.
        QCOMPARE(d, DatosVariables{});
    }
}

// The editor's test text: data numbered through the statement first, then
// the result; empty boxes give the bare frame.
void TestPlantilla::prueba()
{
    ScriptedRandom rnd;
    DatosVariables d{};
    QCOMPARE(kv::problemas::ExpandePrueba(u"", u"", u"", d, rnd).texto,
             QStringLiteral("Enunciado \r\n\r\nRespuesta\r\n\r\n"));
    // "[1_1] (2*3)" becomes "1 6"; the answer draws datum 2 = 2 after the statement's datum 1, so
    // "[2_2]{&1+&2}" becomes "2" followed by 3, "23".
    const kv::problemas::ResultadoExpansion r = kv::problemas::ExpandePrueba(u"[1_1] (2*3)", u"[2_2]{&1+&2}", u"cm", d, rnd);
    QCOMPARE(r.texto, QStringLiteral("Enunciado \r\n1 6\r\nRespuesta\r\n23\r\ncm"));
    // The sixth argument, false, leaves parentheses as text.
    const kv::problemas::ResultadoExpansion sinParentesis =
        kv::problemas::ExpandePrueba(u"(2*3)", u"1", u"cm", d, rnd, false);
    QCOMPARE(sinParentesis.texto, QStringLiteral("Enunciado \r\n(2*3)\r\nRespuesta\r\n1\r\ncm"));
    // A box that fails to expand makes the whole test fail with the expansion's code.
    QCOMPARE(kv::problemas::ExpandePrueba(u"{&1+}", u"", u"", d, rnd).fallo, FalloPlantilla::ExpresionNoValida);
}

// A line longer than a problem can be, as written or once expanded, is
// refused without hanging, and a line at the bound expands. The 64.000-template
// lines would expand into hundreds of thousands of characters.
void TestPlantilla::lineaLarga_data()
{
    QTest::addColumn<QString>("plantilla");
    QTest::addColumn<bool>("de32");
    QTest::addColumn<QString>("texto"); // empty: refused as too long
    const qsizetype maximo = kv::problemas::LongitudMaximaLinea;
    QString llaves = QStringLiteral("[2_2] ");
    QString parentesis;
    // Including i in each template makes all 64000 templates different.
    for (int i = 0; i < 64000; ++i) {
        llaves += QStringLiteral("{%1-%1+&1} ").arg(i);
        parentesis += QStringLiteral("(%1-%1+3) ").arg(i);
    }
    QTest::newRow("64.000 llaves distintas") << llaves << false << QString();
    QTest::newRow("64.000 paréntesis distintos") << parentesis << false << QString();
    QTest::newRow("64.000 llaves iguales") << "[2_2] " + QStringLiteral("{&1*3} ").repeated(64000) << false
                                           << QString();
    QTest::newRow("1 MB sin blancos") << QString(1048566, u'a') + QStringLiteral("|1|u|*") << false << QString();
    // (maximo - 6) + 6 characters is exactly maximo, which is accepted; one more, in the next row,
    // is refused.
    QTest::newRow("justo en el límite") << QString(maximo - 6, u'a') + QStringLiteral("|1|u|*") << false
                                        << QString(maximo - 6, u'a') + QStringLiteral("|1|u|*");
    QTest::newRow("un carácter de más") << QString(maximo - 5, u'a') + QStringLiteral("|1|u|*") << false
                                        << QString();
    // Within the bound as written, past it once expanded: each datum of 6
    // characters is written in 4, each 32-bit value of 9 digits in 5.
    QTest::newRow("datos que crecen") << "[-32768]" + QStringLiteral("{&1}").repeated((maximo - 8) / 4) << false
                                      << QString();
    // "(9^9)" is 5 characters, but 9^9 = 387420489 has 9 digits and needs 32 bits, so the width
    // must be Bits32.
    QTest::newRow("cálculos que crecen") << QStringLiteral("(9^9)").repeated(maximo / 5) << true << QString();
    // After expansion this is exactly maximo: (maximo / 6) copies of "-32768", then maximo % 6
    // 'x's. As written it is 8 + 4·(maximo / 6 - 1) + maximo % 6 characters.
    QTest::newRow("crece hasta el límite")
        << "[-32768]" + QStringLiteral("{&1}").repeated(maximo / 6 - 1) + QString(maximo % 6, u'x') << false
        << QStringLiteral("-32768").repeated(maximo / 6) + QString(maximo % 6, u'x');
    // Many templates up to the bound, each different, expand in time.
    QString distintas = QStringLiteral("[2_2] ");
    QString esperado = QStringLiteral("2 ");
    // The loop stops with at least 20 characters to spare, and each "{i-i+&1} " becomes "2 ".
    for (int i = 0; distintas.size() + 20 < maximo; ++i) {
        distintas += QStringLiteral("{%1-%1+&1} ").arg(i);
        esperado += QStringLiteral("2 ");
    }
    QTest::newRow("llaves distintas hasta el límite") << distintas << false << esperado;
    // Nine "[1_1] " take 54 characters, and the unclosed "{ x " pieces fill the rest up to the
    // bound and stay as text.
    QTest::newRow("corchetes y llaves sin cerrar hasta el límite")
        << QStringLiteral("[1_1] ").repeated(9) + QStringLiteral("{ x ").repeated((maximo - 54) / 4) << false
        << QStringLiteral("1 ").repeated(9) + QStringLiteral("{ x ").repeated((maximo - 54) / 4);
    // A pass may go past the bound and the next come back under it: the
    // bound holds for every pass.
    QTest::newRow("un paso intermedio pasa del límite")
        << "[-32768]" + QStringLiteral("({&1*&1}-{&1*&1})").repeated(200) << true << QString();
}

void TestPlantilla::lineaLarga()
{
    QFETCH(QString, plantilla);
    QFETCH(bool, de32);
    QFETCH(QString, texto);
    kv::SystemRandom rnd;
    // Distinct values in every slot make any change to the data visible.
    const DatosVariables antes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    DatosVariables datos = antes;
    QElapsedTimer reloj;
    reloj.start();
    const kv::problemas::ResultadoExpansion r = kv::problemas::ExpandePlantilla(
        plantilla, datos, rnd, true, de32 ? kv::problemas::AnchoCalculo::Bits32 : kv::problemas::AnchoCalculo::Bits16);
    // The call must return within AnswerBudgetMs, so the long lines are not allowed to hang.
    QVERIFY2(reloj.elapsed() < kv::testing::AnswerBudgetMs, qPrintable(QString::number(reloj.elapsed())));
    if (!texto.isEmpty()) {
        QVERIFY2(r.Valido(), qPrintable(r.motivo));
        QCOMPARE(r.texto, texto);
        return;
    }
    QCOMPARE(r.fallo, FalloPlantilla::LineaDemasiadoLarga);
    // A refused line returns exactly MotivoLineaLarga(), an empty text and the data unchanged.
    QCOMPARE(r.motivo, kv::problemas::MotivoLineaLarga());
    QVERIFY(r.motivo.startsWith(QStringLiteral("la línea es demasiado larga")));
    QVERIFY(r.texto.isEmpty());
    QCOMPARE(datos, antes);
}

// The editor's test takes a line at the bound, whatever the words it adds,
// and refuses one past it.
void TestPlantilla::pruebaLarga()
{
    kv::SystemRandom rnd;
    DatosVariables d{};
    const qsizetype maximo = kv::problemas::LongitudMaximaLinea;
    const QString enunciado(maximo - 8, u'a'); // with "|1|u" the line is maximo - 4
    const kv::problemas::ResultadoExpansion r = kv::problemas::ExpandePrueba(enunciado, u"1", u"u", d, rnd);
    QVERIFY2(r.Valido(), qPrintable(r.motivo));
    // TextoDePrueba builds the expected frame from the same three boxes.
    QCOMPARE(r.texto, kv::problemas::TextoDePrueba(enunciado, u"1", u"u"));
    // Twenty more characters make the line maximo + 16, which is refused.
    QCOMPARE(kv::problemas::ExpandePrueba(enunciado + QString(20, u'a'), u"1", u"u", d, rnd).fallo,
             FalloPlantilla::LineaDemasiadoLarga);
    // An answer box that grows past the bound once expanded is refused, as is a statement of over
    // a million characters.
    QCOMPARE(kv::problemas::ExpandePrueba(u"[-32768]", QStringLiteral("{&1}").repeated((maximo - 40) / 4), u"u", d, rnd).fallo,
             FalloPlantilla::LineaDemasiadoLarga);
    QCOMPARE(kv::problemas::ExpandePrueba(QString(1048566, u'a'), u"1", u"u", d, rnd).fallo,
             FalloPlantilla::LineaDemasiadoLarga);
}

QTEST_GUILESS_MAIN(TestPlantilla)
#include "test_plantilla.moc"
