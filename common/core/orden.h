#pragma once
// The order of words as a Spanish reader expects it in a sorted list:
// letter case ignored, accented letters with their base letter, "ñ" after
// "n" (after every word in "n"). Texts equal in that order stand with the
// accented one after the plain one, then lower case before upper case.

#include <QStringView>

namespace kv {

// Negative, 0 or positive as `a` sorts before, with or after `b`.
int ComparaEspanol(QStringView a, QStringView b);

} // namespace kv
