#include "kalvori4/core/descomposicion.h"

namespace kalvori4 {

const std::vector<int>& Primos()
{
    static const std::vector<int> primos = [] {
        std::vector<int> p;
        for (int n = 2; n < 1000; ++n) {
            bool primo = true;
            for (int d : p) {
                if (d * d > n)
                    break;
                if (n % d == 0) {
                    primo = false;
                    break;
                }
            }
            if (primo)
                p.push_back(n);
        }
        return p;
    }();
    return primos;
}

std::vector<int> FactoresPrimos(int r)
{
    std::vector<int> out;
    while (r > 1) {
        int p = r; // r itself when no prime of the table up to its root divides it
        for (int d : Primos()) {
            if (d > r / d)
                break;
            if (r % d == 0) {
                p = d;
                break;
            }
        }
        out.push_back(p);
        r /= p;
    }
    return out;
}

} // namespace kalvori4
