#include "kalvori2/core/operacionesconparentesis.h"

#include <utility>

namespace kalvori2 {

namespace {

// What the two sides of a template's main operation are.
enum class Lado { Valor1, Valor3, SumaAB, RestaAB, SumaCD, RestaCD };

struct Plantilla {
    // The text, where V1 to V4 stand for the values and everything else is
    // taken literally.
    const char16_t* texto;
    Lado izquierdo;
    bool resta; // the main operation; a subtraction raises its left side
    Lado derecho;
};

// Three values: rows 1 to 4 leave Valor2 out, rows 5 to 8 Valor4.
constexpr Plantilla TresValores[OperacionParentesis::NumPlantillas] = {
    {u"V1 + (V3 + V4) =", Lado::Valor1, false, Lado::SumaCD},
    {u"V1 + (V3 - V4) =", Lado::Valor1, false, Lado::RestaCD},
    {u"V1 - (V3 + V4) =", Lado::Valor1, true, Lado::SumaCD},
    {u"V1 - (V3 - V4) =", Lado::Valor1, true, Lado::RestaCD},
    {u"(V1 + V2) + V3 =", Lado::SumaAB, false, Lado::Valor3},
    {u"(V1 - V2) + V3 =", Lado::RestaAB, false, Lado::Valor3},
    {u"(V1 + V2) - V3 =", Lado::SumaAB, true, Lado::Valor3},
    {u"(V1 - V2) - V3 =", Lado::RestaAB, true, Lado::Valor3},
};

// Four values: "(" V1 s1 V2 o V3 s2 V4 ") = ".
struct PiezasCuatro {
    const char16_t* s1;
    const char16_t* o;
    const char16_t* s2;
    Lado izquierdo;
    bool resta;
    Lado derecho;
};

constexpr PiezasCuatro CuatroValores[OperacionParentesis::NumPlantillas] = {
    {u" + ", u") + (", u" + ", Lado::SumaAB, false, Lado::SumaCD},
    {u" + ", u") + (", u" - ", Lado::SumaAB, false, Lado::RestaCD},
    {u" + ", u") - (", u" + ", Lado::SumaAB, true, Lado::SumaCD},
    {u" + ", u") - (", u" - ", Lado::SumaAB, true, Lado::RestaCD},
    {u" - ", u") + (", u" + ", Lado::RestaAB, false, Lado::SumaCD},
    {u" - ", u") + (", u" - ", Lado::RestaAB, false, Lado::RestaCD},
    {u" - ", u") - (", u" + ", Lado::RestaAB, true, Lado::SumaCD},
    {u" - ", u") - (", u" - ", Lado::RestaAB, true, Lado::RestaCD},
};

class Calculo {
public:
    explicit Calculo(OperacionParentesis& op) : op_(op) {}

    std::int16_t Valor(Lado lado) const
    {
        switch (lado) {
        case Lado::Valor1: return op_.Valor1;
        case Lado::Valor3: return op_.Valor3;
        case Lado::SumaAB: return op_.SumaAB;
        case Lado::RestaAB: return op_.RestaAB;
        case Lado::SumaCD: return op_.SumaCD;
        case Lado::RestaCD: return op_.RestaCD;
        }
        return 0;
    }

    // Raises Valor1 by 3 while the left side is below the right one; only
    // the left side is worked out again (the first pair's sum and difference
    // stay as they were when Valor1 itself is the left side). The loop ends:
    // every raise makes the left side 3 greater, and the right side is at
    // most 20.
    void Eleva(Lado izquierdo, Lado derecho)
    {
        while (Valor(izquierdo) < Valor(derecho)) {
            op_.Valor1 = std::int16_t(op_.Valor1 + 3);
            if (izquierdo == Lado::SumaAB)
                op_.SumaAB = std::int16_t(op_.Valor1 + op_.Valor2);
            else if (izquierdo == Lado::RestaAB)
                op_.RestaAB = std::int16_t(op_.Valor1 - op_.Valor2);
        }
    }

    void Resuelve(Lado izquierdo, bool resta, Lado derecho)
    {
        if (resta)
            Eleva(izquierdo, derecho);
        op_.ValorResultado = std::int16_t(resta ? Valor(izquierdo) - Valor(derecho) : Valor(izquierdo) + Valor(derecho));
    }

    // The text with V1 to V4 replaced by the values in plain digits.
    QString Texto(QStringView plantilla) const
    {
        const std::int16_t valores[4] = {op_.Valor1, op_.Valor2, op_.Valor3, op_.Valor4};
        QString texto;
        for (qsizetype i = 0; i < plantilla.size(); ++i) {
            const QChar c = plantilla[i];
            const QChar n = i + 1 < plantilla.size() ? plantilla[i + 1] : QChar();
            if (c == u'V' && n >= u'1' && n <= u'4') {
                texto += QString::number(valores[n.unicode() - u'1']);
                ++i;
            } else {
                texto += c;
            }
        }
        return texto;
    }

private:
    OperacionParentesis& op_;
};

int Fila(int k)
{
    return k >= 1 && k <= OperacionParentesis::NumPlantillas ? k - 1 : 0;
}

} // namespace

void OperacionParentesis::SorteaValores(kv::RandomSource& rnd)
{
    for (std::int16_t* v : {&Valor1, &Valor2, &Valor3, &Valor4})
        *v = std::int16_t(kv::Draw(rnd, 10, 1));
    if (Valor1 - Valor2 < 0)
        std::swap(Valor1, Valor2);
    RestaAB = std::int16_t(Valor1 - Valor2);
    SumaAB = std::int16_t(Valor1 + Valor2);
    if (Valor3 - Valor4 < 0)
        std::swap(Valor3, Valor4);
    RestaCD = std::int16_t(Valor3 - Valor4);
    SumaCD = std::int16_t(Valor3 + Valor4);
}

void OperacionParentesis::OperacionTresValores(kv::RandomSource& rnd)
{
    PlantillaTresValores(kv::Draw(rnd, NumPlantillas, 1));
}

void OperacionParentesis::OperacionCuatroValores(kv::RandomSource& rnd)
{
    PlantillaCuatroValores(kv::Draw(rnd, NumPlantillas, 1));
}

void OperacionParentesis::PlantillaTresValores(int k)
{
    const Plantilla& p = TresValores[Fila(k)];
    Calculo calculo(*this);
    calculo.Resuelve(p.izquierdo, p.resta, p.derecho);
    TextoOperacion = calculo.Texto(p.texto);
}

void OperacionParentesis::PlantillaCuatroValores(int k)
{
    const PiezasCuatro& p = CuatroValores[Fila(k)];
    Calculo calculo(*this);
    calculo.Resuelve(p.izquierdo, p.resta, p.derecho);
    const QString plantilla = QStringLiteral("(V1") + QString::fromUtf16(p.s1) + QStringLiteral("V2")
                              + QString::fromUtf16(p.o) + QStringLiteral("V3") + QString::fromUtf16(p.s2)
                              + QStringLiteral("V4) = ");
    TextoOperacion = calculo.Texto(plantilla);
}

} // namespace kalvori2
