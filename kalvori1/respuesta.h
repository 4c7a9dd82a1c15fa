#pragma once
// The answer boxes of kalvori1's exercise windows: the number typed, read
// with the window's reader, or no answer when it is too large to hold.

#include <optional>
#include <vector>

namespace kv {
class TextBox;
}

namespace kalvori1 {

// How a window reads its boxes: with "." as group mark (kv::LeeNumero), or
// as the leading number (kv::Val).
enum class Lector { LeeNumero, Val };

// The value typed in `caja`. A value beyond the range of a double shows
// "El valor introducido no es válido." (OK only, no icon, the program's
// title), empties the box and gives no answer: the caller judges and counts
// nothing.
std::optional<double> LeeRespuesta(kv::TextBox& caja, Lector lector = Lector::LeeNumero);

// The values typed in several boxes, in order. When any of them lies beyond
// the range of a double, the same message is shown once, every box that
// held such a value is emptied, and there is no answer.
std::optional<std::vector<double>> LeeRespuestas(const std::vector<kv::TextBox*>& cajas,
                                                 Lector lector = Lector::LeeNumero);

} // namespace kalvori1
