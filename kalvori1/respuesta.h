#pragma once
// The answer boxes of kalvori1's exercise windows: the number typed, read
// with the window's reader, or no answer when it is too large to hold.

#include <optional>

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

} // namespace kalvori1
