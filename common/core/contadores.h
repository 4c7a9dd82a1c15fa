#pragma once
// The exercise counters of the activity windows: the two counting rules and
// the wordings of the counter box. Counters are 16-bit and stop at the top
// of their range instead of wrapping round.

#include <QString>
#include <cstdint>

namespace kv {

// Counters are 16-bit; an increment that would overflow stays at the limit.
void Incrementa(std::int16_t& counter);

// First right answer: a right answer counts one exercise while the exercise
// is active and ends it.
void CuentaAcierto(std::int16_t& NumEjercicios, bool& EjercicioActivo);
// First right answer rule: a wrong answer counts an exercise and an error
// while the exercise is active (it stays active).
void CuentaFallo(std::int16_t& NumEjercicios, std::int16_t& NumErrores, bool EjercicioActivo);
// Every-wrong-try rule: every wrong answer counts an exercise and an error.
void CuentaFalloSiempre(std::int16_t& NumEjercicios, std::int16_t& NumErrores);

// The counter wordings.
// "Ejercicios:" + blanks + N + "; Errores:" + blanks + M, each number after
// 3 minus its digits blanks (none for four digits or more).
QString ContadorRelleno(int NumEjercicios, int NumErrores);
// "Ejercicios: N Errores: M"
QString ContadorBlanco(int NumEjercicios, int NumErrores);
// "Ejercicios: N  Errores: M"
QString ContadorDobleBlanco(int NumEjercicios, int NumErrores);
// "Aciertos: A;   Errores: E."
QString ContadorAciertos(int Aciertos, int Errores);

} // namespace kv
