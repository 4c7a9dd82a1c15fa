#pragma once
// kalvori3's long division of whole numbers ("&Divisiones").

#include "components/division/windows/formdivision.h"

namespace kalvori3 {

class Form6 : public kv::division::FormDivision {
    Q_OBJECT
public:
    explicit Form6(kv::Program& program) : FormDivision(program) {}
};

} // namespace kalvori3
