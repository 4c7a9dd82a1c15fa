// The fractions typed into kalvori4's common-denominator and series windows,
// read as their answer boxes read them (the leading number): a pair of
// fractions and a series drawn from the first bytes, then lines typed into
// the boxes, four for the final fractions and two for the next term.
// Properties: the answer is right exactly when every box reads its expected
// value, whatever the other boxes hold; the solution as the windows write it
// is right, and stays right with any text after a letter; no text crashes
// the reading.

#include "common/core/numbers.h"
#include "fuzz/fuzz.h"
#include "kalvori4/core/comun.h"
#include "kalvori4/core/serie.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes bytes(data, size);
    kv::ScriptedRandom pares;
    for (int i = 0; i < 6; ++i)
        pares.Push(bytes.Byte() / 256.0);
    const kalvori4::FraccionesComun f = kalvori4::GeneraFracciones(pares);
    const std::array<int, 4> finales = kalvori4::Finales(f);

    const int tipo = bytes.Byte() % 4 + 1;
    const int modo = bytes.Byte() % 4 + 1;
    const int hueco = bytes.Byte() % 4 + 4;
    kv::ScriptedRandom series;
    for (int i = 0; i < 16; ++i)
        series.Push(bytes.Byte() / 256.0);
    const kalvori4::SerieFracciones s = kalvori4::Presenta(kalvori4::GeneraSerie(tipo, series), modo);

    QStringList lineas = bytes.Rest().split(u'\n');
    while (lineas.size() < 6)
        lineas << QString();
    const QString detalle = lineas.join(u'|');

    // The final boxes: each typed text in turn among right answers.
    std::array<QString, 4> correctas;
    for (std::size_t i = 0; i < 4; ++i)
        correctas[i] = QString::number(finales[i]);
    kvfuzz::Check(kalvori4::CompruebaFinales(f, correctas), "the solution is right", detalle);
    for (std::size_t i = 0; i < 4; ++i) {
        const QString& tecleado = lineas[qsizetype(i)];
        std::array<QString, 4> cajas = correctas;
        cajas[i] = tecleado;
        kvfuzz::Check(kalvori4::CompruebaFinales(f, cajas) == (kv::Val(tecleado) == finales[i]),
                      "a final box is right exactly when it reads its value", detalle);
        cajas[i] = correctas[i] + u'x' + tecleado;
        kvfuzz::Check(kalvori4::CompruebaFinales(f, cajas), "text after a letter is not read", detalle);
    }

    // The answer column of the series.
    const std::size_t p = std::size_t(hueco);
    const QString numerador = QString::number(s.Numeradores[p]);
    const QString denominador = QString::number(s.Denominadores[p]);
    kvfuzz::Check(kalvori4::CompruebaTermino(s, hueco, numerador, denominador), "the term shown as solution is right",
                  detalle);
    const QString& n = lineas[4];
    const QString& d = lineas[5];
    kvfuzz::Check(kalvori4::CompruebaTermino(s, hueco, n, denominador) == (kv::Val(n) == s.Numeradores[p]),
                  "the numerator is right exactly when it reads the term's", detalle);
    kvfuzz::Check(kalvori4::CompruebaTermino(s, hueco, numerador, d) == (kv::Val(d) == s.Denominadores[p]),
                  "the denominator is right exactly when it reads the term's", detalle);
    kvfuzz::Check(kalvori4::CompruebaTermino(s, hueco, numerador + u'x' + n, denominador + u'x' + d),
                  "text after a letter is not read", detalle);
    return 0;
}
