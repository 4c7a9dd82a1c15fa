#pragma once
// The prime factorisation on a division ladder, as plain functions.

#include <vector>

namespace kalvori4 {

// The 168 primes below 1000, in ascending order.
const std::vector<int>& Primos();

// The prime factors of r in ascending order, by trial division: the smallest
// prime of Primos() that divides r, or r itself when none up to its square
// root does. Empty for r below 2.
std::vector<int> FactoresPrimos(int r);

} // namespace kalvori4
