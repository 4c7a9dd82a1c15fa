/*
 * Draws a round of the greatest-or-smallest game. Four different digits are drawn first. The six
 * numbers are then built from them, with the decisive button found in a single pass over those
 * numbers.
 */
#include "kalvori5/core/mayorymenor.h"

#include "common/core/numbers.h"

namespace kalvori5 {

QString SorteaCifrasMayorMenor(kv::RandomSource& rnd)
{
    QString bolsa = QStringLiteral("12345679");
    QString cifras;
    for (int k = 0; k < 4; ++k) {
        for (;;) {
            int j = kv::Draw(rnd, 10, 1);
            if (j == 10)
                j = 9;
            const qsizetype i = j - 1;
            if (i < bolsa.size() && bolsa.at(i).isDigit()) {
                cifras += bolsa.at(i);
                // Marking the taken position with a letter makes the isDigit test refuse it on
                // later draws, so the four digits always differ.
                bolsa[i] = u'A';
                break;
            }
        }
    }
    return cifras;
}

RondaMayorMenor SorteaRondaMayorMenor(kv::RandomSource& rnd)
{
    const QString c = SorteaCifrasMayorMenor(rnd);
    RondaMayorMenor ronda;
    ronda.mayor = rnd.Rnd() < 0.5;
    // The decimals of each button, as positions in c: a,bcd a,bdc ...
    static constexpr const char* kOrden[6] = {"123", "132", "213", "231", "312", "321"};
    // Every value lies between 1 and 10, so the first button always beats the starting 0 or 20 and
    // IndiceCorrecto is always set.
    float mejor = ronda.mayor ? 0.0f : 20.0f;
    for (int i = 0; i < 6; ++i) {
        QString texto = c.at(0) + QStringLiteral(".");
        for (const char* p = kOrden[i]; *p; ++p)
            texto += c.at(*p - '0');
        // The value compared is the same single-precision value the caption shows, so the button
        // marked correct is the one that reads greatest or smallest.
        const float valor = float(kv::Val(texto));
        if (ronda.mayor ? valor > mejor : valor < mejor) {
            mejor = valor;
            ronda.IndiceCorrecto = i;
        }
        ronda.captions[std::size_t(i)] = kv::StrSingle(valor);
    }
    return ronda;
}

QString InstruccionMayorMenor(bool mayor)
{
    return mayor ? QStringLiteral("Pulsa sobre el número MAYOR") : QStringLiteral("Pulsa sobre el número MENOR");
}

} // namespace kalvori5
