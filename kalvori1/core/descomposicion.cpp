/*
 * Draws the number for a place-value exercise and splits it into its digits and its nonzero terms,
 * which the two checks then compare with the pupil's rows. DescomponeNumero fills one
 * Descomposicion; CompruebaFormaSimple reads its Terminos and CompruebaFormaCompleja its Digitos.
 * Terms are packed from index 0 in rising place order, so they come out sorted ascending. That
 * order is what lets the simple check sort the rows and compare them index by index.
 */
#include "kalvori1/core/descomposicion.h"

#include "common/core/letras.h"
#include "common/core/numbers.h"

#include <algorithm>

namespace kalvori1 {

const std::array<QStringView, Lugares> NombresLugares = {
    u"unidades",        u"decenas",           u"centenas",
    u"unidades de mil", u"decenas de mil",    u"centenas de mil",
    u"unidades de millón", u"decenas de millón", u"centenas de millón"};

double SorteaNumero(kv::RandomSource& rnd, int cifras)
{
    const double minimo = kv::PowerOfTen(cifras - 1);
    const double tope = kv::PowerOfTen(cifras);
    for (;;) {
        // With cifras = 4, x runs from 1 to just under 10001; whole parts 1 to 999 fall below 1000
        // and are drawn again, which leaves 1000 to 10000.
        const double x = rnd.Rnd() * tope + 1;
        if (x < minimo)
            continue;
        const double n = kv::Int(x);
        if (n >= kv::PowerOfTen(Lugares))
            continue;
        return n;
    }
}

Descomposicion DescomponeNumero(double numero)
{
    Descomposicion d;
    double n = numero;
    std::size_t libre = 0;
    for (std::size_t k = 0; k < d.Digitos.size(); ++k) {
        const double cifra = kv::CalculaResto(n, 10);
        n = kv::CalculaCociente(n, 10);
        if (cifra > 0)
            d.Terminos[libre++] = cifra * kv::PowerOfTen(int(k));
        d.Digitos[k] = cifra;
        // Stopping once the quotient is 0 leaves the higher digits at 0; the number 0 itself gives
        // all zeros and no term.
        if (n == 0)
            break;
    }
    return d;
}

int CuentaCifras(double numero)
{
    int cifras = 1;
    for (double n = kv::CalculaCociente(numero, 10); n > 0; n = kv::CalculaCociente(n, 10))
        ++cifras;
    return cifras;
}

bool CompruebaFormaSimple(const std::vector<double>& filas, const Descomposicion& d)
{
    std::vector<double> valores;
    for (double v : filas)
        if (v > 0)
            valores.push_back(v);
    std::sort(valores.begin(), valores.end());
    for (std::size_t i = 0; i < Lugares; ++i) {
        const double v = i < valores.size() ? valores[i] : 0.0;
        if (v != d.Terminos[i])
            return false;
    }
    // More terms than places cannot match (nine rows hold at most nine).
    return valores.size() <= Lugares;
}

bool CompruebaFormaCompleja(const std::vector<FilaCompleja>& filas, const Descomposicion& d)
{
    std::array<double, Lugares> valores{};
    for (const FilaCompleja& f : filas)
        if (f.lugar >= 0 && f.lugar < Lugares)
            valores[std::size_t(f.lugar)] = f.valor;
    for (std::size_t k = 0; k < Lugares; ++k)
        if (valores[k] != d.Digitos[k])
            return false;
    return true;
}

} // namespace kalvori1
