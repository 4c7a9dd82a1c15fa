/*
 * Formats the two blocks of a multiplication table, names the window's caption and gives the order
 * in which a review asks its multipliers.
 */
#include "kalvori3/core/tablasdemultiplicar.h"

#include <utility>

namespace kalvori3 {

namespace {

// The number after `ancho` minus its digits blanks.
std::string Alinea(int x, int ancho)
{
    std::string digitos = std::to_string(x);
    const int blancos = ancho - int(digitos.size());
    // A number wider than ancho gets no blank, so Alinea(100, 2) is "100".
    return std::string(std::size_t(blancos > 0 ? blancos : 0), ' ') + digitos;
}

} // namespace

std::string NombreActividad(int actividad)
{
    switch (actividad) {
    case RepasoEnOrden: return "Repasar tabla en orden";
    case RepasoSalteado: return "repasar tabla salteada";
    default: return "Ver tabla";
    }
}

std::string TituloTablas(int tabla, int actividad)
{
    return "Tabla del " + std::to_string(tabla) + " - " + NombreActividad(actividad);
}

TextoTabla EscribeTabla(int n)
{
    TextoTabla t;
    for (int i = 1; i <= 5; ++i)
        t.primera += Alinea(n, 2) + "x" + Alinea(i, 2) + " = " + Alinea(n * i, 2) + "\r\n";
    for (int i = 6; i <= 10; ++i)
        t.segunda += Alinea(n, 2) + "x" + Alinea(i, 2) + " =" + Alinea(n * i, 3) + "\r\n";
    return t;
}

std::array<int, 11> OrdenRepaso(bool salteado, kv::RandomSource& rnd)
{
    std::array<int, 11> orden{};
    for (int k = 1; k <= 10; ++k)
        orden[std::size_t(k)] = k;
    if (salteado) {
        for (int vez = 0; vez < 100; ++vez) {
            // j runs from 1 to 9, so every swap stays within positions 1 to 10 and position 0
            // keeps its 0.
            const int j = kv::Draw(rnd, 9, 1);
            std::swap(orden[std::size_t(j)], orden[std::size_t(j + 1)]);
        }
    }
    return orden;
}

} // namespace kalvori3
