#pragma once
// kalvori3's word problems: the player, its bank editor and its selection
// dialog over the bank "Problemas3.dat" with four operation types.

#include "components/problemas/windows/dlgproblemas.h"
#include "components/problemas/windows/dlgselprob.h"
#include "components/problemas/windows/formproblemas.h"

namespace kalvori3 {

class FormProblemas : public kv::problemas::FormProblemas {
    Q_OBJECT
public:
    explicit FormProblemas(kv::Program& program);

protected:
    kv::problemas::DLGProblemas* Editor() override;
    kv::problemas::DLGSelProb* Seleccion() override;
};

class DLGProblemas : public kv::problemas::DLGProblemas {
    Q_OBJECT
public:
    explicit DLGProblemas(kv::Program& program);

protected:
    kv::problemas::FormProblemas* Reproductor() override;
};

class DLGSelProb : public kv::problemas::DLGSelProb {
    Q_OBJECT
public:
    explicit DLGSelProb(kv::Program& program);

protected:
    kv::problemas::FormProblemas* Reproductor() override;
};

} // namespace kalvori3
