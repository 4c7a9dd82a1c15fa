/*
 * Turns an arithmetic text into a double, or into the reason it has none. Evaluador::Eval refuses
 * a text longer than LongitudMaxima and otherwise hands it to a fresh Analizador, which walks it
 * once by recursive descent, each precedence level calling the next tighter one. The levels share
 * the read position pos_, the open-parenthesis depth and the first failure met. Once a level fails
 * it returns nullopt, every caller stops and returns nullopt too, and Analiza reports 0.0 with
 * that failure. DescribeFallo gives each failure its Spanish text for messages.
 */
#include "components/problemas/core/evaluador.h"

#include "common/core/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace kv::problemas {

namespace {

using Valor = std::optional<double>;

// Used only to tell whether "Mod" ends as a word, so "Modo" or "Mod5" are not the operator.
bool EsLetraDeNombre(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || c == u'_';
}

// Only ASCII digits; other Unicode digits do not start a number.
bool EsDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// Recursive descent over the grammar
//   suma     := modulo (("+" | "-") modulo)*
//   modulo   := cociente ("Mod" cociente)*
//   cociente := producto ("\" producto)*
//   producto := signo (("*" | "/") signo)*
//   signo    := ("+" | "-")* potencia
//   potencia := primario ("^" ("+" | "-")* primario)*
//   primario := número | "(" suma ")"
// Only a parenthesis recurses back to the top, and its depth is bounded, so
// no input can exhaust the stack; chains of signs and operators are loops.
class Analizador {
public:
    explicit Analizador(QStringView texto) : texto_(texto) {}

    ResultadoEvaluacion Analiza()
    {
        SaltaBlancos();
        // An empty text or one of blanks only is Vacia, not a syntax failure.
        if (pos_ == texto_.size())
            return {0.0, FalloEvaluacion::Vacia};
        const Valor v = Suma();
        SaltaBlancos();
        // Text left after a whole sum, as in "2 3" or "(1))", is a syntax failure; checked only on
        // success so that an earlier cause is kept.
        if (v && pos_ != texto_.size())
            Falla(FalloEvaluacion::Sintaxis);
        if (fallo_ != FalloEvaluacion::Ninguno)
            return {0.0, fallo_};
        return {*v, FalloEvaluacion::Ninguno};
    }

private:
    Valor Falla(FalloEvaluacion fallo)
    {
        // The first failure wins, so the deepest cause is the one reported.
        if (fallo_ == FalloEvaluacion::Ninguno)
            fallo_ = fallo;
        return std::nullopt;
    }

    void SaltaBlancos()
    {
        // Only space and tab are blanks; a line break is left for the grammar to reject.
        while (pos_ < texto_.size() && (texto_[pos_] == u' ' || texto_[pos_] == u'\t'))
            ++pos_;
    }

    // The next character after blanks, or a null character at the end.
    QChar Siguiente()
    {
        SaltaBlancos();
        return pos_ < texto_.size() ? texto_[pos_] : QChar();
    }

    // "Mod" as a whole word (any case) at the current position.
    bool SigueMod()
    {
        SaltaBlancos();
        if (texto_.size() - pos_ < 3)
            return false;
        if (texto_.sliced(pos_, 3).compare(u"mod", Qt::CaseInsensitive) != 0)
            return false;
        // "5 Mod 2" and "5 Mod(2)" read as Mod; "5 Modulo 2" does not, and then fails as Sintaxis.
        return pos_ + 3 == texto_.size() || !EsLetraDeNombre(texto_[pos_ + 3]);
    }

    Valor Comprueba(double v)
    {
        // Infinity or NaN after any step fails, e.g. 1e308 * 10.
        if (!std::isfinite(v))
            return Falla(FalloEvaluacion::Desbordamiento);
        return v;
    }

    Valor Suma()
    {
        Valor a = Modulo();
        // Left to right: "10 - 3 - 2" is (10 - 3) - 2 = 5.
        while (a) {
            const QChar c = Siguiente();
            if (c != u'+' && c != u'-')
                break;
            ++pos_;
            const Valor b = Modulo();
            if (!b)
                return std::nullopt;
            a = Comprueba(c == u'+' ? *a + *b : *a - *b);
        }
        return a;
    }

    // Both operands of "\" and "Mod" are rounded to 32-bit whole numbers.
    std::optional<std::int64_t> Entero(double v)
    {
        const std::optional<std::int32_t> n = CLng(v);
        // A value CLng cannot give as a 32-bit number is reported as Desbordamiento.
        if (!n) {
            Falla(FalloEvaluacion::Desbordamiento);
            return std::nullopt;
        }
        return *n;
    }

    Valor Modulo()
    {
        Valor a = Cociente();
        while (a && SigueMod()) {
            pos_ += 3;
            const Valor b = Cociente();
            if (!b)
                return std::nullopt;
            const auto x = Entero(*a);
            const auto y = Entero(*b);
            if (!x || !y)
                return std::nullopt;
            if (*y == 0)
                return Falla(FalloEvaluacion::DivisionPorCero);
            // The C++ remainder takes the sign of the dividend: "-7 Mod 2" gives -1.
            a = double(*x % *y);
        }
        return a;
    }

    Valor Cociente()
    {
        Valor a = Producto();
        while (a && Siguiente() == u'\\') {
            ++pos_;
            const Valor b = Producto();
            if (!b)
                return std::nullopt;
            const auto x = Entero(*a);
            const auto y = Entero(*b);
            if (!x || !y)
                return std::nullopt;
            if (*y == 0)
                return Falla(FalloEvaluacion::DivisionPorCero);
            a = double(*x / *y);
        }
        return a;
    }

    Valor Producto()
    {
        Valor a = Signo();
        while (a) {
            const QChar c = Siguiente();
            if (c != u'*' && c != u'/')
                break;
            ++pos_;
            const Valor b = Signo();
            if (!b)
                return std::nullopt;
            // Checked before dividing, since the division would give an infinity reported only as
            // Desbordamiento.
            if (c == u'/' && *b == 0.0)
                return Falla(FalloEvaluacion::DivisionPorCero);
            a = Comprueba(c == u'*' ? *a * *b : *a / *b);
        }
        return a;
    }

    // Leading signs; returns whether their product is negative.
    bool LeeSignos()
    {
        bool negativo = false;
        // Each minus flips the sign: "--3" is 3, "+-3" is -3.
        for (QChar c = Siguiente(); c == u'+' || c == u'-'; c = Siguiente()) {
            negativo ^= (c == u'-');
            ++pos_;
        }
        return negativo;
    }

    Valor Signo()
    {
        // The signs apply after the power, so "-2^2" is -4.
        const bool negativo = LeeSignos();
        const Valor v = Potencia();
        if (!v)
            return std::nullopt;
        // Negating a finite value keeps it finite, so no Comprueba is needed.
        return negativo ? -*v : *v;
    }

    Valor Potencia()
    {
        Valor a = Primario();
        // Left to right: "2^3^2" is (2^3)^2 = 64; the exponent takes its own signs, so "2^-1" is
        // 0.5.
        while (a && Siguiente() == u'^') {
            ++pos_;
            const bool negativo = LeeSignos();
            const Valor b = Primario();
            if (!b)
                return std::nullopt;
            // A negative base with a fractional exponent, as in (-8)^0.5, gives NaN and fails as
            // Desbordamiento.
            a = Comprueba(std::pow(*a, negativo ? -*b : *b));
        }
        return a;
    }

    Valor Primario()
    {
        const QChar c = Siguiente();
        if (c == u'(') {
            // The depth limit is checked before recursing, which bounds the stack; it is lowered
            // only on success, as a failed analyzer is not reused.
            if (++profundidad_ > Evaluador::ProfundidadMaxima)
                return Falla(FalloEvaluacion::DemasiadoAnidada);
            ++pos_;
            const Valor v = Suma();
            if (!v)
                return std::nullopt;
            if (Siguiente() != u')')
                return Falla(FalloEvaluacion::Sintaxis);
            ++pos_;
            --profundidad_;
            return v;
        }
        // A leading point starts a number too, as in ".5".
        if (EsDigito(c) || c == u'.')
            return Numero();
        // A letter, an operator without operand or the end of the text fails here.
        return Falla(FalloEvaluacion::Sintaxis);
    }

    // digits ["." digits] [("E" | "e") ["+" | "-"] digits], with at least one
    // digit before the exponent. An "E" without digits after it is not part
    // of the number (and then fails as an unknown name).
    Valor Numero()
    {
        std::string ascii;
        // Scans ahead with p; pos_ moves only once the whole number is read.
        qsizetype p = pos_;
        bool hayDigitos = false;
        while (p < texto_.size() && EsDigito(texto_[p])) {
            ascii += char(texto_[p++].unicode());
            hayDigitos = true;
        }
        if (p < texto_.size() && texto_[p] == u'.') {
            ascii += '.';
            ++p;
            while (p < texto_.size() && EsDigito(texto_[p])) {
                ascii += char(texto_[p++].unicode());
                hayDigitos = true;
            }
        }
        // A lone "." holds no digits.
        if (!hayDigitos)
            return Falla(FalloEvaluacion::Sintaxis);
        if (p < texto_.size() && (texto_[p] == u'e' || texto_[p] == u'E')) {
            qsizetype q = p + 1;
            std::string exponente = "e";
            if (q < texto_.size() && (texto_[q] == u'+' || texto_[q] == u'-'))
                exponente += char(texto_[q++].unicode());
            // Without digits the "e" is left unread: "2e" then fails as Sintaxis in Analiza.
            if (q < texto_.size() && EsDigito(texto_[q])) {
                while (q < texto_.size() && EsDigito(texto_[q]))
                    exponente += char(texto_[q++].unicode());
                ascii += exponente;
                p = q;
            }
        }
        pos_ = p;
        // from_chars does not take a leading ".", so "0" goes in front.
        if (ascii.front() == '.')
            ascii.insert(ascii.begin(), '0');
        double v = 0.0;
        // from_chars reads the point as decimal separator whatever the locale, and reports a value
        // out of the double range as an error.
        const auto [fin, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
        // The magnitude tells underflow from overflow: "1e-400" is DemasiadoPequeno, "1e400"
        // Desbordamiento.
        if (error != std::errc() || fin != ascii.data() + ascii.size())
            return Falla(MagnitudDecimal(ascii) < 0 ? FalloEvaluacion::DemasiadoPequeno
                                                    : FalloEvaluacion::Desbordamiento);
        return Comprueba(v);
    }

    // The power of ten of the first significant digit of a number written as
    // digits ["." digits] ["e" [sign] digits]; 0 for a number of zeros.
    static long long MagnitudDecimal(const std::string& numero)
    {
        // Example "0.00123e2": exponent 2, first significant "1" at index 4, point at 1, so
        // position -3 and result -1 (0.123).
        const std::size_t e = numero.find('e');
        long long exponente = 0;
        if (e != std::string::npos) {
            std::size_t i = e + 1;
            const bool negativo = i < numero.size() && numero[i] == '-';
            if (i < numero.size() && (numero[i] == '-' || numero[i] == '+'))
                ++i;
            // Stops growing at a billion so a huge exponent cannot overflow, while its sign and
            // size still decide the case.
            for (; i < numero.size() && exponente < 1000000000; ++i)
                exponente = exponente * 10 + (numero[i] - '0');
            if (negativo)
                exponente = -exponente;
        }
        const std::string mantisa = numero.substr(0, e);
        // Without a point find gives npos, and min puts the point after the last digit.
        const std::size_t punto = std::min(mantisa.find('.'), mantisa.size());
        for (std::size_t i = 0; i < mantisa.size(); ++i) {
            if (mantisa[i] == '.' || mantisa[i] == '0')
                continue;
            // For "123" the point is at 3 and the "1" at 0, giving 3 - 0 - 1 = 2.
            const long long posicion = i < punto ? (long long)(punto - i - 1) : -(long long)(i - punto);
            return posicion + exponente;
        }
        return 0;
    }

    QStringView texto_;
    qsizetype pos_ = 0;
    int profundidad_ = 0;
    FalloEvaluacion fallo_ = FalloEvaluacion::Ninguno;
};

} // namespace

QString DescribeFallo(FalloEvaluacion fallo)
{
    // Ninguno gives an empty text; each failure has a phrase that can follow "because" in a
    // message.
    switch (fallo) {
    case FalloEvaluacion::Ninguno:
        return {};
    case FalloEvaluacion::Vacia:
        return QStringLiteral("la expresión está vacía");
    case FalloEvaluacion::Sintaxis:
        return QStringLiteral("la expresión no es una operación aritmética correcta");
    case FalloEvaluacion::DivisionPorCero:
        return QStringLiteral("hay una división por cero");
    case FalloEvaluacion::Desbordamiento:
        return QStringLiteral("un valor es demasiado grande o no es un número");
    case FalloEvaluacion::DemasiadoPequeno:
        return QStringLiteral("un número es demasiado pequeño");
    case FalloEvaluacion::DemasiadoLarga:
        return QStringLiteral("la expresión es demasiado larga");
    case FalloEvaluacion::DemasiadoAnidada:
        return QStringLiteral("la expresión tiene demasiados paréntesis anidados");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

ResultadoEvaluacion Evaluador::Eval(QStringView expresion) const
{
    // A fresh Analizador per call keeps Eval const and holds nothing between calls.
    if (expresion.size() > LongitudMaxima)
        return {0.0, FalloEvaluacion::DemasiadoLarga};
    return Analizador(expresion).Analiza();
}

} // namespace kv::problemas
