#pragma once
// kalvori7's word problems on perimeter, area and volume: the player, its
// bank editor and its selection dialog over the bank "Problemas7.dat".

#include "components/problemas/windows/dlgproblemas.h"
#include "components/problemas/windows/dlgselprob.h"
#include "components/problemas/windows/formproblemas.h"

namespace kalvori7 {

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
    // The type boxes follow the words of the statement (TiposDelEnunciado);
    // leaving the result ticks nothing.
    void MarcaTiposEnunciado(const QString& texto) override;
    void MarcaTiposResultado(const QString&) override {}
};

class DLGSelProb : public kv::problemas::DLGSelProb {
    Q_OBJECT
public:
    explicit DLGSelProb(kv::Program& program);

protected:
    kv::problemas::FormProblemas* Reproductor() override;
};

} // namespace kalvori7
