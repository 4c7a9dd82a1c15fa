#pragma once
// Exercise counters of the step-by-step multiplication: a right answer
// counts once per exercise, and every wrong check counts an exercise and an
// error for as long as the exercise has not been answered right or solved.

#include <QString>
#include <cstdint>

namespace kv::multiplicacion {

class ContadorMultiplicacion {
public:
    std::int16_t NumEjercicios = 0;
    std::int16_t NumErrores = 0;
    bool EjercicioActivo = true;

    // "&Hecho" with a right answer.
    void CuentaAcierto();
    // "&Hecho" with a wrong answer.
    void CuentaError();
    // "&Ver solución": the exercise is no longer counted.
    void MuestraSolucion() { EjercicioActivo = false; }
    // "&Continuar": a new exercise may be counted.
    void NuevoEjercicio() { EjercicioActivo = true; }

    // "Ejercicios:  0; Errores:  0": each number right-aligned in three
    // characters; longer numbers stand without blanks in front.
    QString Texto() const;
};

} // namespace kv::multiplicacion
