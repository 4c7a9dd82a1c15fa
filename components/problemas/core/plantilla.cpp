#include "components/problemas/core/plantilla.h"

#include "common/core/numbers.h"
#include "components/problemas/core/evaluador.h"

#include <optional>

namespace kv::problemas {

namespace {

ResultadoExpansion Fallo(FalloPlantilla fallo, const QString& motivo) { return {{}, fallo, motivo}; }

// A template as messages quote it: a long one is cut, so that a damaged line
// gives a message of a few lines.
QString Muestra(QStringView plantilla)
{
    constexpr qsizetype Maximo = 60;
    if (plantilla.size() <= Maximo)
        return plantilla.toString();
    return plantilla.first(Maximo - 1).toString() + u'…';
}

// The leading number of a text rounded to a 16-bit whole number.
std::optional<std::int16_t> Entero16(QStringView texto)
{
    bool desbordado = false;
    const double v = Val(texto, &desbordado);
    if (desbordado)
        return std::nullopt;
    return CInt(v);
}

QString CierreAntes(QChar abre, QChar cierra)
{
    return QStringLiteral("Hay un signo %1 antes del signo %2 que debería abrirlo.").arg(cierra, abre);
}

// Evaluates an expression of a template and rounds it to a whole number of
// the given width, halves to even.
std::optional<std::int32_t> Calcula(QStringView expresion, QStringView plantilla, AnchoCalculo ancho,
                                    ResultadoExpansion& fallo)
{
    const ResultadoEvaluacion r = Evaluador().Eval(expresion);
    if (!r.Valido()) {
        fallo = Fallo(FalloPlantilla::ExpresionNoValida,
                      QStringLiteral("No se puede calcular %1: %2.").arg(Muestra(plantilla), DescribeFallo(r.fallo)));
        return std::nullopt;
    }
    const bool de32 = ancho == AnchoCalculo::Bits32;
    std::optional<std::int32_t> v;
    if (de32)
        v = CLng(r.valor);
    else if (const std::optional<std::int16_t> corto = CInt(r.valor))
        v = *corto;
    if (!v)
        fallo = Fallo(FalloPlantilla::ValorFueraDeRango,
                      QStringLiteral("El valor de %1 (%2) no está entre %3.")
                          .arg(Muestra(plantilla), Str(r.valor),
                               de32 ? QStringLiteral("-2147483648 y 2147483647") : QStringLiteral("-32768 y 32767")));
    return v;
}

// One pass of the expansion over `texto`, left to right. A template runs
// from the next `abre` to the next `cierra`; `valor` gives the text that
// replaces it (its arguments: the text inside and the whole template) or
// nullopt after setting `fallo`. The pass ends when either delimiter is
// missing; the rest stays as text.
//
// Every template is replaced where it stands, which is what replacing each
// template and every later copy of it gives: a copy is a template of its own
// further on, with the same value. Each character is looked at a bounded
// number of times, so the pass is linear in the length of the text.
//
// The text given is within `limite`. The pass fails when its text grows past
// the bound, and stops as soon as it has written that much, so that it never
// holds more than about twice the bound.
template <typename Valor>
std::optional<QString> Pasada(QStringView texto, QChar abre, QChar cierra, qsizetype limite,
                              ResultadoExpansion& fallo, Valor valor)
{
    QString salida;
    salida.reserve(texto.size());
    qsizetype p = 0;
    for (;;) {
        const qsizetype a = texto.indexOf(abre, p);
        if (a < 0)
            break;
        const qsizetype b = texto.indexOf(cierra, p);
        if (b < 0)
            break;
        if (b < a) {
            fallo = Fallo(FalloPlantilla::CierreAntesDeApertura, CierreAntes(abre, cierra));
            return std::nullopt;
        }
        const std::optional<QString> v = valor(texto.sliced(a + 1, b - a - 1), texto.sliced(a, b - a + 1));
        if (!v)
            return std::nullopt;
        salida += texto.sliced(p, a - p);
        salida += *v;
        p = b + 1;
        if (salida.size() > limite)
            break;
    }
    if (salida.size() <= limite)
        salida += texto.sliced(p);
    if (salida.size() > limite) {
        fallo = Fallo(FalloPlantilla::LineaDemasiadoLarga, MotivoLineaLarga());
        return std::nullopt;
    }
    return salida;
}

// ExpandePlantilla for a text whose expansion may hold at most `limite`
// characters.
ResultadoExpansion Expande(QStringView texto, DatosVariables& datos, RandomSource& rnd, bool expresionesDirectas,
                           AnchoCalculo anchoCalculos, qsizetype limite)
{
    if (texto.size() > limite)
        return Fallo(FalloPlantilla::LineaDemasiadoLarga, MotivoLineaLarga());
    DatosVariables nuevos = datos;
    ResultadoExpansion fallo;

    // Random data: the k-th template is datum k, at most nine of them.
    int k = 0;
    const std::optional<QString> conDatos =
        Pasada(texto, u'[', u']', limite, fallo, [&](QStringView s, QStringView plantilla) -> std::optional<QString> {
            if (++k > 9) {
                fallo = Fallo(FalloPlantilla::DemasiadosDatos,
                              QStringLiteral("Hay más de 9 datos variables; %1 sería el décimo.").arg(Muestra(plantilla)));
                return std::nullopt;
            }
            const qsizetype guion = s.indexOf(u'_');
            const std::optional<std::int16_t> minimo = Entero16(s);
            const std::optional<std::int16_t> maximo = guion < 0 ? minimo : Entero16(s.sliced(guion + 1));
            const int amplitud = (minimo && maximo) ? *maximo - *minimo + 1 : 0;
            if (!minimo || !maximo || amplitud < -32768 || amplitud > 32767) {
                fallo = Fallo(FalloPlantilla::DatoFueraDeRango,
                              QStringLiteral("Los valores del dato variable %1 deben estar entre -32768 y "
                                             "32767 y no distar más de 32766.")
                                  .arg(Muestra(plantilla)));
                return std::nullopt;
            }
            nuevos[k] = static_cast<std::int32_t>(Int(amplitud * rnd.Rnd())) + *minimo;
            return QString::number(nuevos[k]);
        });
    if (!conDatos)
        return fallo;

    // Computed values: "&N" is datum N of this line (or of an earlier one).
    const std::optional<QString> conCalculos =
        Pasada(*conDatos, u'{', u'}', limite, fallo, [&](QStringView e, QStringView plantilla) -> std::optional<QString> {
            QString expresion;
            expresion.reserve(e.size());
            for (qsizetype i = 0; i < e.size(); ++i) {
                if (e[i] != u'&') {
                    expresion += e[i];
                    continue;
                }
                const QChar d = i + 1 < e.size() ? e[i + 1] : QChar();
                if (d < u'1' || d > u'9') {
                    fallo = Fallo(FalloPlantilla::ReferenciaNoValida,
                                  QStringLiteral("En %1 hay un signo & que no va seguido de un número del 1 al 9.")
                                      .arg(Muestra(plantilla)));
                    return std::nullopt;
                }
                expresion += QString::number(nuevos[d.unicode() - u'0']);
                ++i;
            }
            const std::optional<std::int32_t> v = Calcula(expresion, plantilla, anchoCalculos, fallo);
            return v ? std::optional<QString>(QString::number(*v)) : std::nullopt;
        });
    if (!conCalculos)
        return fallo;

    // Inline computed values, evaluated as they read now.
    QString t = *conCalculos;
    if (expresionesDirectas) {
        const std::optional<QString> conDirectos =
            Pasada(t, u'(', u')', limite, fallo, [&](QStringView e, QStringView plantilla) -> std::optional<QString> {
                const std::optional<std::int32_t> v = Calcula(e, plantilla, anchoCalculos, fallo);
                return v ? std::optional<QString>(QString::number(*v)) : std::nullopt;
            });
        if (!conDirectos)
            return fallo;
        t = *conDirectos;
    }

    datos = nuevos;
    return {t, FalloPlantilla::Ninguno, {}};
}

} // namespace

ResultadoExpansion ExpandePlantilla(QStringView texto, DatosVariables& datos, RandomSource& rnd,
                                    bool expresionesDirectas, AnchoCalculo anchoCalculos)
{
    return Expande(texto, datos, rnd, expresionesDirectas, anchoCalculos, LongitudMaximaLinea);
}

QString TextoDePrueba(QStringView enunciado, QStringView resultado, QStringView unidad)
{
    return QStringLiteral("Enunciado \r\n") + enunciado.toString() + QStringLiteral("\r\nRespuesta\r\n")
        + resultado.toString() + QStringLiteral("\r\n") + unidad.toString();
}

ResultadoExpansion ExpandePrueba(QStringView enunciado, QStringView resultado, QStringView unidad,
                                 DatosVariables& datos, RandomSource& rnd, bool expresionesDirectas,
                                 AnchoCalculo anchoCalculos)
{
    // Each "|" of a line becomes words and line breaks in the test text.
    static const qsizetype anadido = TextoDePrueba({}, {}, {}).size();
    return Expande(TextoDePrueba(enunciado, resultado, unidad), datos, rnd, expresionesDirectas, anchoCalculos,
                   LongitudMaximaLinea + anadido);
}

ResultadoProblema PreparaProblema(QStringView linea, DatosVariables& datos, RandomSource& rnd,
                                  const VarianteBanco& variante)
{
    ResultadoProblema r;
    DatosVariables nuevos = datos;
    const ResultadoExpansion e =
        ExpandePlantilla(linea, nuevos, rnd, variante.expresionesDirectas, variante.anchoCalculos);
    if (!e.Valido()) {
        r.fallo = e.fallo;
        r.motivo = e.motivo;
        return r;
    }
    const QString& t = e.texto;
    const qsizetype p1 = t.indexOf(u'|');
    if (p1 < 0) {
        r.fallo = FalloPlantilla::SinRespuesta;
        r.motivo = QStringLiteral("La línea no tiene respuesta: le falta el signo |.");
        return r;
    }
    bool desbordado = false;
    const double valor = Val(QStringView(t).sliced(p1 + 1), &desbordado);
    const std::optional<std::int32_t> resultado = desbordado ? std::nullopt : CLng(valor);
    if (!resultado) {
        r.fallo = FalloPlantilla::RespuestaFueraDeRango;
        r.motivo = valor < 0 ? QStringLiteral("La respuesta del problema es un número demasiado pequeño.")
                             : QStringLiteral("La respuesta del problema es un número demasiado grande.");
        return r;
    }
    r.problema.enunciado = t.first(p1);
    r.problema.resultado = *resultado;
    const qsizetype p2 = t.indexOf(u'|', p1 + 1);
    if (p2 >= 0) {
        const qsizetype p3 = variante.ConTipos() ? t.indexOf(u'|', p2 + 1) : -1;
        r.problema.unidad = p3 < 0 ? t.sliced(p2 + 1) : t.sliced(p2 + 1, p3 - p2 - 1);
    }
    r.problema.datos = nuevos;
    datos = nuevos;
    return r;
}

} // namespace kv::problemas
