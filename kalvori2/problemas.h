#pragma once
// kalvori2's word problems: the player "Problemas" and its bank editor over
// the bank "Problemas.dat", whose lines carry no operation types.

#include "components/problemas/windows/dlgproblemas.h"
#include "components/problemas/windows/formproblemas.h"

namespace kalvori2 {

class Form7 : public kv::problemas::FormProblemas {
    Q_OBJECT
public:
    explicit Form7(kv::Program& program);

protected:
    kv::problemas::DLGProblemas* Editor() override;
    kv::problemas::DLGSelProb* Seleccion() override { return nullptr; }
};

class DLGProblemas : public kv::problemas::DLGProblemas {
    Q_OBJECT
public:
    explicit DLGProblemas(kv::Program& program);

protected:
    kv::problemas::FormProblemas* Reproductor() override;
};

} // namespace kalvori2
