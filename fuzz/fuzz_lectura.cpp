// The two checks of kalvori1's "Lectura y escritura de números": the digits
// typed for a number read in words, and the words typed for a number shown
// in digits. A number of 1 to 19 digits is drawn from the first bytes; the
// rest of the input is the text the pupil types.
// Properties of the digits: the number as the window shows it (grouped in
// thousands), plain, or with blanks around, is that number, and neither its
// neighbour below nor above is; a typed text that is the number reads, as a
// double, to the number rounded to a double, with no overflow; a typed text
// whose exact value is a whole number of up to 19 digits is that number and
// not the next one.
// Properties of the words: the words of the number, typed as they are or in
// capitals with their blanks doubled, are right; a typed text and the words
// agree or not whichever side they are on; a difference is reported at the
// first place where the texts without blanks differ (regardless of case, or
// one past the shorter one), with up to 7 characters of the answer from
// there.

#include "common/core/letras.h"
#include "common/core/numbers.h"
#include "common/core/random.h"
#include "fuzz/fuzz.h"
#include "kalvori1/core/lecturaescritura.h"

#include <optional>

namespace {

using namespace kalvori1;

QString SinBlancos(const QString& s)
{
    QString out;
    for (QChar c : s)
        if (c != u' ')
            out += c;
    return out;
}

bool MismaLetra(QChar a, QChar b)
{
    return a.toLower() == b.toLower();
}

// The exact value of a text as a whole number of 1 to 19 digits, when it is
// one: read from the digits and the exponent of the exact reader.
std::optional<std::uint64_t> EnteroExacto(const QString& tecleado)
{
    QString sinPuntos = tecleado;
    sinPuntos.remove(u'.');
    const kv::NumeroExacto x = kv::ValExacto(sinPuntos);
    if (!x.Hay || x.Negativo || !x.Completo || x.Digits.empty() || x.Exponent < 0
        || x.Exponent + (long long)x.Digits.size() > 19)
        return std::nullopt;
    std::uint64_t n = 0;
    for (char c : x.Digits)
        n = n * 10 + std::uint64_t(c - '0');
    for (long long i = 0; i < x.Exponent; ++i)
        n *= 10;
    return n;
}

void Digitos(std::uint64_t n, const QString& tecleado)
{
    const auto detalle = [&] { return QStringLiteral("number %1, typed \"%2\"").arg(n).arg(tecleado); };
    for (const QString& escrito : {kv::FormateaNumero(n), QString::number(n),
                                   QStringLiteral("  ") + kv::FormateaNumero(n) + QStringLiteral(" ")}) {
        kvfuzz::Check(EsElNumero(escrito, n), "the number as shown is the number", escrito);
        kvfuzz::Check(!EsElNumero(escrito, n + 1) && !EsElNumero(escrito, n - 1), "its neighbours are not", escrito);
    }
    if (EsElNumero(tecleado, n)) {
        bool overflow = true;
        const double v = kv::LeeNumero(tecleado, &overflow);
        kvfuzz::Check(!overflow && v == static_cast<double>(n),
                      "the number typed reads as the number rounded to a double", detalle);
    }
    if (const auto entero = EnteroExacto(tecleado)) {
        const QString otro = QStringLiteral("exact whole %1, typed \"%2\"").arg(*entero).arg(tecleado);
        kvfuzz::Check(EsElNumero(tecleado, *entero), "a whole number typed is that number", otro);
        kvfuzz::Check(!EsElNumero(tecleado, *entero + 1), "a whole number typed is not the next one", otro);
    }
}

void Palabras(std::uint64_t n, const QString& tecleado)
{
    const QString palabras = kv::ConvierteEnLetras(n);
    kvfuzz::Check(ComparaLectura(palabras, palabras).iguales, "the words of the number are right", palabras);
    const QString otraForma = palabras.toUpper().replace(u' ', QStringLiteral("  "));
    kvfuzz::Check(ComparaLectura(otraForma, palabras).iguales, "capitals and doubled blanks are right", otraForma);

    const auto detalle = [&] { return QStringLiteral("words \"%1\", typed \"%2\"").arg(palabras, tecleado); };
    const ComparaPalabras r = ComparaLectura(tecleado, palabras);
    kvfuzz::Check(r.iguales == ComparaLectura(palabras, tecleado).iguales, "the comparison is symmetric", detalle);
    const QString a = SinBlancos(tecleado);
    const QString b = SinBlancos(palabras);
    if (r.iguales) {
        kvfuzz::Check(a.size() == b.size(), "equal texts have one length", detalle);
        for (qsizetype i = 0; i < a.size(); ++i)
            kvfuzz::Check(MismaLetra(a[i], b[i]), "equal texts agree at every place", detalle);
        return;
    }
    const qsizetype p = r.posicion - 1;
    kvfuzz::Check(p >= 0 && p <= std::min(a.size(), b.size()), "the difference lies within both texts", detalle);
    for (qsizetype i = 0; i < p; ++i)
        kvfuzz::Check(MismaLetra(a[i], b[i]), "the texts agree before the difference", detalle);
    kvfuzz::Check(p == a.size() || p == b.size() || !MismaLetra(a[p], b[p]), "the texts differ at the difference",
                  detalle);
    kvfuzz::Check(r.resto == a.mid(p, 7), "the rest is the answer from the difference", detalle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes bytes(data, size);
    const int cifras = 1 + bytes.Byte() % 19;
    const bool fuerzaCeros = bytes.Byte() & 1;
    kv::ScriptedRandom random;
    for (int i = 0; i < 20; ++i)
        random.Push(bytes.Byte() / 256.0);
    const std::uint64_t n = GeneraNumero(cifras, fuerzaCeros, random);
    QString minimo = QStringLiteral("1") + QString(cifras - 1, u'0');
    kvfuzz::Check(QString::number(n).size() == cifras || QString::number(n) == minimo + u'0',
                  "the number drawn has its digits", QStringLiteral("%1 digits: %2").arg(cifras).arg(n));

    const QString tecleado = bytes.Rest();
    Digitos(n, tecleado);
    Palabras(n, tecleado);
    return 0;
}
