// The arithmetic evaluator of the word-problem banks, on any text.
// Properties: a value is always finite; a text too long is refused as such;
// the same text gives the same result; blanks around it and a pair of
// parentheses around a valid expression change nothing.

#include "components/problemas/core/evaluador.h"
#include "fuzz/fuzz.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = kvfuzz::Text(data, size);
    const kv::problemas::Evaluador eval;
    const kv::problemas::ResultadoEvaluacion r = eval.Eval(text);

    kvfuzz::Check(!r.Valido() || std::isfinite(r.valor), "a value is finite", text);
    kvfuzz::Check(text.size() <= kv::problemas::Evaluador::LongitudMaxima || r.fallo == kv::problemas::FalloEvaluacion::DemasiadoLarga,
                  "a text too long is refused as too long", text);
    const kv::problemas::ResultadoEvaluacion again = eval.Eval(text);
    kvfuzz::Check(again.fallo == r.fallo && (!r.Valido() || again.valor == r.valor), "the same text, the same result",
                  text);
    if (!r.Valido() || text.size() + 4 > kv::problemas::Evaluador::LongitudMaxima)
        return 0;

    const kv::problemas::ResultadoEvaluacion blanks = eval.Eval(QStringLiteral(" \t") + text + QStringLiteral("\t "));
    kvfuzz::Check(blanks.Valido() && blanks.valor == r.valor, "blanks around an expression change nothing", text);
    const kv::problemas::ResultadoEvaluacion inner = eval.Eval(QStringLiteral("(") + text + QStringLiteral(")"));
    kvfuzz::Check((inner.Valido() && inner.valor == r.valor) || inner.fallo == kv::problemas::FalloEvaluacion::DemasiadoAnidada,
                  "parentheses around a valid expression change nothing", text);
    return 0;
}
