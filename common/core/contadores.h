#pragma once
// The exercise counters of the activity windows: the counts, the flag of the
// exercise that can still be counted, the counting rules and the
// wordings of the counter box. Counters are 16-bit and stop at the top of
// their range instead of wrapping round.

#include <QString>
#include <cstdint>

namespace kv {

// A 16-bit count grows by one and stays at the top of its range (the
// counters below, and the other counts the windows keep).
void Incrementa(std::int16_t& counter);

// How a wrong answer counts.
enum class ReglaCuenta {
    // The first right answer: a wrong answer counts an exercise and an error
    // while the exercise is active (it stays active).
    PrimerAcierto,
    // Every wrong try counts an exercise and an error, whatever the flag.
    CadaFallo,
    // Only the first answer counts: a wrong answer counts an exercise and an
    // error while the exercise is active, and ends it.
    PrimeraRespuesta,
};

// A 16-bit count grows by one and stays at the top of its range, for the
// windows that keep counts of their own.
void Incrementa(std::int16_t& counter);

// The counters of one exercise window. The design's fields are read under
// their names: NumEjercicios(), NumErrores(), EjercicioActivo().
class ContadorEjercicios {
public:
    explicit ContadorEjercicios(ReglaCuenta regla = ReglaCuenta::PrimerAcierto) : regla_(regla) {}

    std::int16_t NumEjercicios() const { return ejercicios_; }
    std::int16_t NumErrores() const { return errores_; }
    bool EjercicioActivo() const { return activo_; }
    ReglaCuenta Regla() const { return regla_; }

    // "&Hecho" with a right answer: one exercise while the exercise is
    // active, which then ends.
    void Acierto();
    // Whether a right answer can be counted now: false while the exercise
    // is active and the count of exercises is already at its top, where a
    // window may refuse the check rather than let the count stop.
    bool AciertoCabe() const;
    // "&Hecho" with a wrong answer, by the window's rule.
    void Fallo();
    // A new exercise on screen (the load handler, "&Continuar"): it may be
    // counted.
    void NuevoEjercicio() { activo_ = true; }
    // The exercise is no longer counted ("&Ver solución").
    void TerminaEjercicio() { activo_ = false; }
    // Both counts back to 0, for the load handlers that reset them.
    void PonACero() { ejercicios_ = errores_ = 0; }
    // Sets both counts as they stand.
    void Fija(std::int16_t NumEjercicios, std::int16_t NumErrores)
    {
        ejercicios_ = NumEjercicios;
        errores_ = NumErrores;
    }

private:
    ReglaCuenta regla_;
    std::int16_t ejercicios_ = 0;
    std::int16_t errores_ = 0;
    bool activo_ = true;
};

// The counter wordings.
// "Ejercicios:" + blanks + N + "; Errores:" + blanks + M, each number after
// 3 minus its digits blanks (none for four digits or more).
QString ContadorRelleno(int NumEjercicios, int NumErrores);
// The same with a small "e": "ejercicios:" + blanks + N + "; Errores:" + ...
QString ContadorRellenoMinuscula(int NumEjercicios, int NumErrores);
// "Ejercicios: N Errores: M"
QString ContadorBlanco(int NumEjercicios, int NumErrores);
// "Ejercicios: N  Errores: M"
QString ContadorDobleBlanco(int NumEjercicios, int NumErrores);
// "Ejercicios : N; Errores : M"
QString ContadorPuntoComa(int NumEjercicios, int NumErrores);
// "Aciertos: A;   Errores: E."
QString ContadorAciertos(int Aciertos, int Errores);
// "Ejercicios:  N; Errores:  M", two blanks after each colon whatever the
// digits (ContadorRelleno pads to three places instead).
QString ContadorDosBlancos(int NumEjercicios, int NumErrores);
// "Ejercicios:  N; errores:  M"
QString ContadorDosBlancosMinuscula(int NumEjercicios, int NumErrores);
// "Ejercicios: N   Errores: M"
QString ContadorTresBlancos(int NumEjercicios, int NumErrores);
// "Aciertos: A  fallos: F"
QString ContadorFallos(int Aciertos, int Fallos);
// "Ejercicios: N; Errores: M"
QString ContadorSimple(int NumEjercicios, int NumErrores);
// "Ejercicios: " + blanks + N + "; Errores: " + blanks + M + ".", each
// number after 3 minus its digits blanks (none for four digits or more):
// ContadorRelleno with a blank after each colon and a closing point.
QString ContadorRellenoPunto(int NumEjercicios, int NumErrores);

inline QString ContadorRelleno(const ContadorEjercicios& c) { return ContadorRelleno(c.NumEjercicios(), c.NumErrores()); }
inline QString ContadorRellenoMinuscula(const ContadorEjercicios& c)
{
    return ContadorRellenoMinuscula(c.NumEjercicios(), c.NumErrores());
}
inline QString ContadorBlanco(const ContadorEjercicios& c) { return ContadorBlanco(c.NumEjercicios(), c.NumErrores()); }
inline QString ContadorDosBlancos(const ContadorEjercicios& c)
{
    return ContadorDosBlancos(c.NumEjercicios(), c.NumErrores());
}
inline QString ContadorDosBlancosMinuscula(const ContadorEjercicios& c)
{
    return ContadorDosBlancosMinuscula(c.NumEjercicios(), c.NumErrores());
}
inline QString ContadorTresBlancos(const ContadorEjercicios& c)
{
    return ContadorTresBlancos(c.NumEjercicios(), c.NumErrores());
}
inline QString ContadorDobleBlanco(const ContadorEjercicios& c)
{
    return ContadorDobleBlanco(c.NumEjercicios(), c.NumErrores());
}

inline QString ContadorSimple(const ContadorEjercicios& c)
{
    return ContadorSimple(c.NumEjercicios(), c.NumErrores());
}

inline QString ContadorPuntoComa(const ContadorEjercicios& c)
{
    return ContadorPuntoComa(c.NumEjercicios(), c.NumErrores());
}

} // namespace kv
