#pragma once
// The arithmetic evaluator of the word-problem banks.
//
// Bank lines are data typed by a teacher, so their expressions go to this
// evaluator and to nothing more general. It understands the arithmetic of
// the course's expressions and nothing else:
//  - numbers with "." as the only decimal mark and an optional exponent
//    ("12", "2.5", ".5", "1E3", "1.5e-2");
//  - "^" (left-associative, binding tighter than a sign: -2^2 = -4,
//    2^-1 = 0.5, 2^3^2 = 64);
//  - the signs "+" and "-" in front of an operand, repeatable (10--5 = 15);
//  - "*" and "/";
//  - "\" integer division: both operands rounded to whole numbers (halves to
//    the even neighbour), the quotient truncated towards zero;
//  - "Mod" in any case: operands rounded the same way, the remainder takes
//    the sign of the dividend;
//  - binary "+" and "-";
//  - parentheses.
// Each line above binds tighter than the next. Blanks and tabs may stand
// between tokens. Anything else (names, functions, commas, comparisons) is
// an error, and so are a division by zero, a value that is not finite, a
// text longer than LongitudMaxima and parentheses nested deeper than
// ProfundidadMaxima. Numbers are read the same whatever the process locale.

#include <QString>
#include <QStringView>

namespace kv::problemas {

enum class FalloEvaluacion {
    Ninguno,
    Vacia,            // nothing but blanks
    Sintaxis,         // a character, name or construction that is not arithmetic
    DivisionPorCero,  // "/", "\" or "Mod" by zero
    Desbordamiento,   // a value that is not finite, or too large where a whole number is needed
    DemasiadoPequeno, // a number written too close to 0 for a double ("1E-400")
    DemasiadoLarga,   // longer than Evaluador::LongitudMaxima
    DemasiadoAnidada, // parentheses deeper than Evaluador::ProfundidadMaxima
};

struct ResultadoEvaluacion {
    double valor = 0.0;
    FalloEvaluacion fallo = FalloEvaluacion::Ninguno;

    bool Valido() const { return fallo == FalloEvaluacion::Ninguno; }
};

// A short Spanish description of a failure, for the teacher's messages.
QString DescribeFallo(FalloEvaluacion fallo);

class Evaluador {
public:
    static constexpr qsizetype LongitudMaxima = 1000;
    static constexpr int ProfundidadMaxima = 64;

    ResultadoEvaluacion Eval(QStringView expresion) const;
};

} // namespace kv::problemas
