#pragma once
// The four operations with fractions (sum, difference, product and
// quotient), as plain functions: what each of their windows does
// differently, the draws of the operands, the solutions, the check of the
// pupil's answer, and the texts that the reading box gets.

#include "common/core/letras.h"
#include "common/core/random.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace kalvori4 {

enum class Operacion { Suma, Diferencia, Producto, Cociente };

// What one window of the family does differently from the others.
struct VarianteOperacion {
    Operacion operacion;
    QString caption;
    QString signo; // the operator in `Text2`(0)
    // What joins the two operands in the reading of the operation; empty:
    // the text of the sign box.
    QString nexo;
    kv::VarianteFraccion palabras;
    // The reading of the operation alternates a leading blank (false: it
    // never has one).
    bool blancoAlterno;
    QString incorrecto; // the wrong answer's verdict
    bool vaciaAlFallar; // a wrong answer empties both result boxes first
    bool focoAlFallar; // a wrong answer puts the focus in the result's numerator
    bool menuDenominador; // the "&Denominador" menu
    QString captionTeclas; // the key-help item
    // Every character typed in a fraction box, and every paste that changes
    // one's text, empties the feedback box; Enter checks only in the
    // result's boxes.
    bool teclaVaciaVeredicto;
    // "&Borrar" and "&Ver solución" put the focus in the result's numerator
    // (false: it stays where it was).
    bool botonesMuevenFoco;
};
const VarianteOperacion& Variante(Operacion operacion);

inline const QString TextoCorrecto = QStringLiteral("Resultado correcto ");
inline const QString SinFraccion = QStringLiteral("No hay ninguna fracción seleccionada");
inline const QString TituloTeclas = QStringLiteral("Combinaciones de teclas");
// The four lines of the key help, joined by CR LF.
QString TextoTeclas();

// The largest term for the chosen item of "&Cantidades": 10, 20 or 100.
int MayorTermino(int IndiceCantidad);

// The operands a/b and c/d as drawn.
struct Operandos {
    int a, b, c, d;
    friend bool operator==(const Operandos&, const Operandos&) = default;
};
// Four draws Int((maximo - 1) * Rnd) + 2, always four, in order. Sum and
// difference: a, b, c; d is b with the same denominator, else the fourth
// draw, made to differ from b (3 for 2, else itself minus 1). The
// difference then orders the numerators: exchanged when a < c; equal ones
// raise a unless it is the largest term; different ones lower c. Product
// and quotient: a, b, c, d as drawn.
Operandos SorteaOperandos(Operacion operacion, int maximo, bool mismoDenominador, kv::RandomSource& rnd);

// Numerator and denominator of the right result, as the window stores it.
using SolucionFraccion = std::array<std::int16_t, 2>;
// The result of a/b op c/d, not reduced: sum and difference over b when
// b = d, else over the least common multiple of b and d (taken as 16-bit
// whole numbers); product (a·c, b·d); quotient (a·d, c·b). Worked out in
// doubles and rounded halves to even; a value past the 16-bit range stops
// at its edge.
SolucionFraccion CalculaSolucion(Operacion operacion, double a, double b, double c, double d);

// Whether the texts typed as numerator and denominator make a fraction
// equal in value to the solution: neither empty, no leading number beyond the
// range of a double or longer than the reader keeps, a denominator other
// than 0, and n·Solucion(1) = Solucion(0)·d exactly. n and d are the leading
// numbers exactly as written (decimals, exponents and signs included), and
// the products are worked out digit by digit, so that no rounding and no
// overflow of a double ever makes two different values equal or two equal
// ones different.
bool RespuestaCorrecta(QStringView numerador, QStringView denominador, const SolucionFraccion& solucion);

// The words of the fraction whose boxes hold these texts (their leading
// numbers; an empty box is 0).
QString PalabrasCajas(QStringView numerador, QStringView denominador, kv::VarianteFraccion variante);

// The reading of the whole operation, given what the reading box holds now:
// the leading blank (when the variant alternates it and the box's text does
// not begin with one), the first fraction's words, the joining text, the
// second's, the equals sign and, when given, the result's words; no blank
// between the pieces.
QString LecturaOperacion(const VarianteOperacion& variante, QStringView actual, const QString& primera,
                         const QString& signo, const QString& segunda, const QString& igual,
                         const QString& resultado);

// Ctrl+Right and Ctrl+Left: the fraction box reached from fraction box
// `indice` (0 to 5), keeping the row and wrapping round.
int FraccionDerecha(int indice);
int FraccionIzquierda(int indice);
// From the sign boxes (0 the operator, 1 "="): Right 2 and 4, Left 0 and 2.
int DesdeSignoDerecha(int indiceSigno);
int DesdeSignoIzquierda(int indiceSigno);

} // namespace kalvori4
