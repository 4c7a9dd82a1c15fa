/*
 * Draws a multiples-or-divisors exercise, judges three typed answers against it and builds three
 * answers that pass that judgement. Sortea fills either NumeroDado alone or the three factors and
 * their product. Comprueba and Solucion read only those fields, and Comprueba answers Incorrecto
 * for an exercise never drawn.
 */
#include "kalvori3/core/multiplosydivisores.h"

#include "common/core/numbers.h"

namespace kalvori3 {

EjercicioMultidivi EjercicioMultidivi::Sortea(kv::RandomSource& rnd)
{
    EjercicioMultidivi e;
    if (rnd.Rnd() < 0.5) {
        e.TipoEjercicio = Multiplos;
        e.NumeroDado = kv::Draw(rnd, 9, 2);
        return e;
    }
    e.TipoEjercicio = Divisores;
    e.Factores[0] = kv::Draw(rnd, 10, 1);
    // Each redraw repeats until the factor differs from those before it, so factors 1, 2, 5 give
    // 10, and the largest product is 10 x 9 x 8 = 720.
    do
        e.Factores[1] = kv::Draw(rnd, 10, 1);
    while (e.Factores[1] == e.Factores[0]);
    do
        e.Factores[2] = kv::Draw(rnd, 10, 1);
    while (e.Factores[2] == e.Factores[0] || e.Factores[2] == e.Factores[1]);
    e.NumeroDado = e.Factores[0] * e.Factores[1] * e.Factores[2];
    return e;
}

VeredictoMultidivi EjercicioMultidivi::Comprueba(const std::array<double, 3>& v) const
{
    // The negated test also refuses NaN, since any comparison with it is false.
    for (double x : v)
        if (!(x >= 1))
            return VeredictoMultidivi::NoValidos;
    if (NumeroDado < 1) // no exercise drawn yet
        return VeredictoMultidivi::Incorrecto;
    for (double x : v) {
        const std::optional<std::int32_t> redondeado = kv::CLng(x);
        if (!redondeado)
            return VeredictoMultidivi::Incorrecto;
        const bool bien = TipoEjercicio == Multiplos ? x > NumeroDado && *redondeado % NumeroDado == 0
                                            : x != NumeroDado && x != 1 && NumeroDado % *redondeado == 0;
        if (!bien)
            return VeredictoMultidivi::Incorrecto;
    }
    if (TipoEjercicio == Multiplos && (v[0] == v[1] || v[0] == v[2] || v[1] == v[2]))
        return VeredictoMultidivi::Incorrecto;
    return VeredictoMultidivi::Correcto;
}

std::array<int, 3> EjercicioMultidivi::Solucion() const
{
    std::array<int, 3> s{};
    if (TipoEjercicio == Multiplos) {
        for (int i = 0; i < 3; ++i)
            s[i] = (i + 3) * NumeroDado;
        return s;
    }
    int menor = 2;
    // With factors 1, 3, 7, NumeroDado is 21, menor is 3 and the solution is 3, 3, 7, which the
    // check accepts because divisors may repeat.
    while (menor < NumeroDado && NumeroDado % menor != 0)
        ++menor;
    for (int i = 0; i < 3; ++i)
        s[i] = Factores[i] == 1 ? menor : Factores[i];
    return s;
}

} // namespace kalvori3
