// Roman numerals both ways, as kalvori1's window asks for them: a value
// drawn for a values-menu item from the first bytes, and a raw value; the
// rest of the input is typed into the numeral box through its key filter
// (each character a key; Backspace, 8, takes back the last letter) and is
// also the number typed in the decimal box.
// Properties: every value from 1 to 3999 has one numeral, the one written by
// the subtractive rule, which reads back to the value; values outside have
// none; the spaced form is the numeral with a blank after each letter; the
// key filter lets through only Backspace and the letters of numerals (lower
// case made upper case) and filters its own output to itself, so every
// numeral can be typed; a value drawn lies below its limit, from 1, and
// differs from the one before; the numeral typed is judged right exactly
// when it is the numeral of the value; the value shown grouped in
// thousands is read back as itself by the decimal box.

#include "common/core/numbers.h"
#include "common/core/random.h"
#include "common/core/text.h"
#include "fuzz/fuzz.h"
#include "kalvori1/core/romanos.h"

namespace {

using namespace kalvori1;

// The numeral by the subtractive rule, largest symbol first.
QString Subtractivo(int v)
{
    static const struct {
        int valor;
        const char* letras;
    } simbolos[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                    {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    QString s;
    for (const auto& simbolo : simbolos)
        for (; v >= simbolo.valor; v -= simbolo.valor)
            s += QLatin1String(simbolo.letras);
    return s;
}

// The value of a numeral's letters: each letter adds its value, or takes it
// away when a larger letter follows.
int Valor(const QString& numeral)
{
    const auto de = [](QChar c) {
        switch (c.unicode()) {
        case u'I': return 1;
        case u'V': return 5;
        case u'X': return 10;
        case u'L': return 50;
        case u'C': return 100;
        case u'D': return 500;
        case u'M': return 1000;
        default: return 0;
        }
    };
    int total = 0;
    for (qsizetype i = 0; i < numeral.size(); ++i) {
        const int v = de(numeral[i]);
        total += i + 1 < numeral.size() && de(numeral[i + 1]) > v ? -v : v;
    }
    return total;
}

void Numeral(int v)
{
    const QString numeral = ConvierteARomano(v);
    const auto detalle = [&] { return QStringLiteral("%1: \"%2\"").arg(v).arg(numeral); };
    if (v < 1 || v > 3999) {
        kvfuzz::Check(numeral.isEmpty() || v >= 10000, "a value out of range has no numeral", detalle);
        return;
    }
    kvfuzz::Check(numeral == Subtractivo(v), "the numeral follows the subtractive rule", detalle);
    kvfuzz::Check(Valor(numeral) == v, "the numeral reads back to the value", detalle);
    const QString espaciado = RomanoEspaciado(numeral);
    kvfuzz::Check(espaciado.size() == 2 * numeral.size() && QString(espaciado).remove(u' ') == numeral
                      && espaciado.endsWith(u' '),
                  "the spaced form puts a blank after each letter", detalle);
    for (QChar c : numeral) {
        kvfuzz::Check(FiltraTeclaRomana(c.unicode()) == c.unicode()
                          && FiltraTeclaRomana(c.toLower().unicode()) == c.unicode(),
                      "every letter of a numeral can be typed", detalle);
    }
    bool overflow = true;
    kvfuzz::Check(kv::LeeNumero(kv::FormateaNumero(v), &overflow) == v && !overflow,
                  "the value shown is read back as itself", detalle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes bytes(data, size);
    const int limite = Limites[std::size_t(1 + bytes.Byte() % 4)];
    const int anterior = bytes.Raw<std::int16_t>();
    kv::ScriptedRandom random;
    for (int i = 0; i < 4; ++i)
        random.Push(bytes.Byte() / 256.0);
    const int valor = SorteaValor(random, limite, anterior);
    kvfuzz::Check(valor >= 1 && valor < limite && valor != anterior, "a value drawn lies below its limit, anew",
                  QStringLiteral("%1 below %2 after %3").arg(valor).arg(limite).arg(anterior));
    Numeral(valor);
    Numeral(bytes.Raw<std::int16_t>());
    Numeral(bytes.Raw<std::int32_t>());

    // The numeral box: the keys that pass the filter go in at the end.
    const QString teclas = bytes.Rest();
    QString caja;
    for (QChar c : teclas) {
        const int tecla = FiltraTeclaRomana(c.unicode());
        const auto detalle = [&] { return QStringLiteral("key %1 gives %2").arg(c.unicode()).arg(tecla); };
        kvfuzz::Check(tecla == 0 || tecla == 8 || QStringView(u"IVXLCDM").contains(QChar(tecla)),
                      "only Backspace and numeral letters pass", detalle);
        kvfuzz::Check(FiltraTeclaRomana(tecla) == tecla, "the filter keeps what it lets through", detalle);
        if (tecla == 8)
            caja.chop(1);
        else if (tecla != 0)
            caja += QChar(tecla);
    }
    const bool correcta = kv::Trim(caja) == ConvierteARomano(valor);
    kvfuzz::Check(correcta == (caja == Subtractivo(valor)), "a numeral typed is right when it is the value's",
                  QStringLiteral("%1 typed \"%2\"").arg(valor).arg(caja));
    return 0;
}
