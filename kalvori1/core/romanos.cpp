/*
 * Builds Roman numerals from four lookup tables, each indexed by one decimal digit, so a numeral
 * is four lookups joined. The rest supports the exercise window: a spaced display form, the draw
 * of a value, and a key filter.
 */
#include "kalvori1/core/romanos.h"

namespace kalvori1 {

const std::array<QStringView, 11> RomanosI = {u"", u"I", u"II", u"III", u"IV", u"V", u"VI", u"VII", u"VIII", u"IX", u"X"};
const std::array<QStringView, 11> RomanosX = {u"", u"X", u"XX", u"XXX", u"XL", u"L", u"LX", u"LXX", u"LXXX", u"XC", u"C"};
const std::array<QStringView, 11> RomanosC = {u"", u"C", u"CC", u"CCC", u"CD", u"D", u"DC", u"DCC", u"DCCC", u"CM", u"M"};
const std::array<QStringView, 11> RomanosM = {u"", u"M", u"MM", u"MMM", u"", u"", u"", u"", u"", u"", u""};

QString ConvierteARomano(int v)
{
    const int t = (v / 1000) % 10, h = (v / 100) % 10, d = (v / 10) % 10, u = v % 10;
    // The thousands table has letters only for 1 to 3, hence t > 3 gives an empty string; 0 also
    // gives an empty string, as every entry 0 is empty.
    if (v < 0 || t > 3)
        return {};
    QString s;
    for (QStringView letras : {RomanosM[t], RomanosC[h], RomanosX[d], RomanosI[u]})
        s += letras;
    return s;
}

QString RomanoEspaciado(QStringView numeral)
{
    QString s;
    s.reserve(numeral.size() * 2);
    for (QChar c : numeral) {
        s += c;
        s += u' ';
    }
    return s;
}

std::int16_t SorteaValor(kv::RandomSource& rnd, int limite, int anterior)
{
    for (;;) {
        const int v = kv::Draw(rnd, limite, 1);
        // Draw can return limite itself (10 with limite 10), which is rejected, as is a repeat of
        // the previous value.
        if (v >= 1 && v <= limite - 1 && v != anterior)
            return std::int16_t(v);
    }
}

int FiltraTeclaRomana(int KeyAscii)
{
    if ((KeyAscii >= 'a' && KeyAscii <= 'z') || KeyAscii == 0xF1)
        KeyAscii -= 32; // "ñ" (241) becomes "Ñ" (209), as the letters do
    // With "x" (120) this gives 88, "X", which passes; "ñ" becomes 209, which is not in the list,
    // so it gives 0.
    if (KeyAscii == 8 || QStringView(u"IVXLCDM").contains(QChar(KeyAscii)))
        return KeyAscii;
    return 0;
}

} // namespace kalvori1
