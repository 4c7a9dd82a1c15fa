// Template expansion of bank lines with a scripted random source.
// Input: one byte N, then N random values of two bytes each, one byte of
// options, then the line. Properties: a failed expansion leaves the data as
// they were; the same values give the same expansion; a successful one
// leaves no template it could still expand, and the same at 32 bits; a
// problem's answer is the leading number after its first "|"; no line past
// the bound of a line is taken, and no expansion taken is longer than it.

#include "common/core/numbers.h"
#include "common/core/random.h"
#include "components/problemas/core/plantilla.h"
#include "fuzz/fuzz.h"

#include <cmath>

namespace {

bool Quedan(const QString& t, char16_t abre, char16_t cierra)
{
    return t.contains(QChar(abre)) && t.contains(QChar(cierra));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes in(data, size);
    std::vector<double> values(in.Byte() % 16);
    for (double& v : values)
        v = in.Raw<std::uint16_t>() / 65536.0;
    const std::uint8_t options = in.Byte();
    const bool directas = options & 1;
    const QString linea = in.Rest();
    kv::problemas::DatosVariables inicio{};
    for (int i = 1; i <= 9; ++i)
        inicio[std::size_t(i)] = (options >> 1) * i - 300;

    auto expand = [&](kv::problemas::DatosVariables& datos,
                      kv::problemas::AnchoCalculo ancho = kv::problemas::AnchoCalculo::Bits16) {
        kv::ScriptedRandom rnd;
        for (double v : values)
            rnd.Push(v);
        return kv::problemas::ExpandePlantilla(linea, datos, rnd, directas, ancho);
    };
    kv::problemas::DatosVariables datos = inicio;
    const kv::problemas::ResultadoExpansion r = expand(datos);
    if (kv::problemas::LineaDemasiadoLarga(linea))
        kvfuzz::Check(r.fallo == kv::problemas::FalloPlantilla::LineaDemasiadoLarga,
                      "a line past the bound is refused as too long");
    kvfuzz::Check(r.texto.size() <= kv::problemas::LongitudMaximaLinea, "no expansion is longer than the bound",
                  [&] { return linea; });
    if (!r.Valido()) {
        kvfuzz::Check(datos == inicio, "a failed expansion leaves the data as they were", linea);
        kvfuzz::Check(!r.motivo.isEmpty(), "a failure says why", linea);
    } else {
        kvfuzz::Check(!Quedan(r.texto, u'[', u']') && !Quedan(r.texto, u'{', u'}')
                          && (!directas || !Quedan(r.texto, u'(', u')')),
                      "no expandable template is left", linea + QStringLiteral(" -> ") + r.texto);
        kv::problemas::DatosVariables anchos = inicio;
        const kv::problemas::ResultadoExpansion r32 = expand(anchos, kv::problemas::AnchoCalculo::Bits32);
        kvfuzz::Check(r32.Valido() && r32.texto == r.texto && anchos == datos,
                      "what expands at 16 bits expands the same at 32", linea);
    }
    kv::problemas::DatosVariables otros = inicio;
    const kv::problemas::ResultadoExpansion again = expand(otros);
    kvfuzz::Check(again.fallo == r.fallo && again.texto == r.texto && otros == datos,
                  "the same random values give the same expansion", linea);

    // The whole bank line, as the player prepares it.
    // kalvori2 without the third pass, kalvori3 at 16 bits, kalvori7 at 32.
    const kv::problemas::VarianteBanco variante = !(options & 2) ? kv::problemas::VarianteKalvori2()
        : options & 4                                            ? kv::problemas::VarianteKalvori7()
                                                                 : kv::problemas::VarianteKalvori3();
    kv::problemas::DatosVariables deLinea = inicio;
    kv::ScriptedRandom rnd;
    for (double v : values)
        rnd.Push(v);
    const kv::problemas::ResultadoProblema p = kv::problemas::PreparaProblema(linea, deLinea, rnd, variante);
    if (!p.Valido()) {
        kvfuzz::Check(deLinea == inicio, "a line that fails leaves the data as they were", linea);
        return 0;
    }
    kvfuzz::Check(deLinea == p.problema.datos, "the data kept are the problem's", linea);
    kvfuzz::Check(!kv::problemas::LineaDemasiadoLarga(linea)
                      && p.problema.enunciado.size() + p.problema.unidad.size() < kv::problemas::LongitudMaximaLinea,
                  "a problem comes from a line within the bound, and so do its statement and unit", linea);
    kvfuzz::Check(!p.problema.enunciado.contains(u'|'), "the statement ends at the first |", linea);
    kv::problemas::DatosVariables d2 = inicio;
    kv::ScriptedRandom rnd2;
    for (double v : values)
        rnd2.Push(v);
    const kv::problemas::ResultadoExpansion e = kv::problemas::ExpandePlantilla(
        linea, d2, rnd2, variante.expresionesDirectas, variante.anchoCalculos);
    const QString t = e.texto;
    const double answer = kv::Val(QStringView(t).sliced(t.indexOf(u'|') + 1));
    kvfuzz::Check(double(p.problema.resultado) == std::nearbyint(answer),
                  "the answer is the leading number after the first |, halves to even", linea);
    return 0;
}
