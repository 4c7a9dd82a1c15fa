#pragma once
// Multiplying and dividing a decimal number by 10, 100 or 1000, without
// windows: the draw, the texts the window shows, the check of the typed
// result and the factors typed in through the options menu.

#include "common/core/random.h"

#include <QString>
#include <QStringView>

namespace kalvori5 {

// One exercise: Factor1 × Factor2 or Factor1 ÷ Factor2.
struct OperacionPotencia {
    double Factor1 = 0.0;
    double Factor2 = 10.0;
    bool multiplica = true;
    double ValorResultado = 0.0;
};

// Factor2 × Factor1, or Factor1 / Factor2.
double ResultadoPotencia(double Factor1, double Factor2, bool multiplica);

// A new exercise, drawing in this order: x = Int(10^CifrasFactor1 × Rnd) + 1,
// 10^CifrasFactor1 becoming 10^CifrasFactor1 − 8; Factor1 = x divided by 10
// to the power Int(CifrasFactor1 × Rnd) + 1; Factor2 = 10 to the power
// Int(ExponenteMaximo × Rnd) + 1; then × when Rnd < 0.5, otherwise ÷.
// CifrasFactor1 is 1 to 4, ExponenteMaximo 1 to 4.
OperacionPotencia SorteaOperacionPotencia(kv::RandomSource& rnd, int CifrasFactor1, int ExponenteMaximo);

// " × " or " ÷ ".
QString TextoOperador(bool multiplica);

// The number text of a factor or of the solution: the system's text
// (decimal comma, no group marks, exponent form below 0,0001: "1E-05").
QString TextoPotencia(double valor);

// The check of "&Hecho": an empty answer counts as "0"; every "," becomes
// "." and the leading number is read (blanks skipped). Right when it lies
// within Tolerancia(10^-8, ValorResultado) of the result, so that exact
// answers of typed factors of any size are right too.
bool EsResultadoPotenciaCorrecto(double ValorResultado, QStringView respuesta);

// "Resultado correcto " or "Resultado incorrecto ".
QString VeredictoPotencia(bool correcto);

// Factors typed in through the options menu (F2 the first, F3 the second).
enum class CualFactor { Primero, Segundo };
QString PeticionFactorPotencia(CualFactor cual); // "Introduzca el primer factor de la multiplicación:"
QString TituloFactorPotencia(CualFactor cual);   // "Insertar factor 1"

struct DecisionFactorPotencia {
    enum class Accion {
        Nada,  // nothing changes
        Aviso, // message box `texto`, OK and the program's title; nothing changes
        Guarda // store `nueva`
    };
    Accion accion = Accion::Nada;
    QString texto;
    OperacionPotencia nueva;
};

// The reply to the input box, read in the system's number format (decimal
// comma, "." as group mark). Empty (also Cancel) or not a number: nothing.
// A second factor of 0 under "÷": "El dato introducido no es válido". A
// value beyond a double's range, or one whose result is not a finite
// number: "El valor introducido es demasiado grande.". Otherwise the factor is stored and ValorResultado
// computed again with the operation as it stands.
DecisionFactorPotencia DecideFactorPotencia(CualFactor cual, const OperacionPotencia& actual,
                                            QStringView respuesta);

} // namespace kalvori5
