#include "components/problemas/core/plantilla.h"

#include "common/core/numbers.h"
#include "components/problemas/core/evaluador.h"

#include <optional>

namespace kv::problemas {

namespace {

ResultadoExpansion Fallo(FalloPlantilla fallo, const QString& motivo) { return {{}, fallo, motivo}; }

// The leading number of a text rounded to a 16-bit whole number.
std::optional<std::int16_t> Entero16(QStringView texto)
{
    bool desbordado = false;
    const double v = Val(texto, &desbordado);
    if (desbordado)
        return std::nullopt;
    return CInt(v);
}

// Positions of the first opening and the first closing delimiter; false when
// the pass is over (one of them is missing).
bool BuscaPlantilla(const QString& t, QChar abre, QChar cierra, qsizetype& a, qsizetype& b)
{
    a = t.indexOf(abre);
    b = t.indexOf(cierra);
    return a >= 0 && b >= 0;
}

QString CierreAntes(QChar abre, QChar cierra)
{
    return QStringLiteral("Hay un signo %1 antes del signo %2 que debería abrirlo.").arg(cierra, abre);
}

// Evaluates an expression of a template and rounds it to 16 bits.
std::optional<std::int16_t> Calcula(const QString& expresion, const QString& plantilla,
                                    ResultadoExpansion& fallo)
{
    const ResultadoEvaluacion r = Evaluador().Eval(expresion);
    if (!r.Valido()) {
        fallo = Fallo(FalloPlantilla::ExpresionNoValida,
                      QStringLiteral("No se puede calcular %1: %2.").arg(plantilla, DescribeFallo(r.fallo)));
        return std::nullopt;
    }
    const std::optional<std::int16_t> v = CInt(r.valor);
    if (!v)
        fallo = Fallo(FalloPlantilla::ValorFueraDeRango,
                      QStringLiteral("El valor de %1 (%2) no está entre -32768 y 32767.")
                          .arg(plantilla, Str(r.valor)));
    return v;
}

} // namespace

ResultadoExpansion ExpandePlantilla(QStringView texto, DatosVariables& datos, RandomSource& rnd,
                                    bool expresionesDirectas)
{
    QString t = texto.toString();
    DatosVariables nuevos = datos;
    qsizetype a = 0;
    qsizetype b = 0;

    // Random data. Every step removes at least one "[", and at most nine are
    // taken, so the pass ends.
    for (int k = 1; t.contains(u'[') && BuscaPlantilla(t, u'[', u']', a, b); ++k) {
        if (b < a)
            return Fallo(FalloPlantilla::CierreAntesDeApertura, CierreAntes(u'[', u']'));
        const QString plantilla = t.sliced(a, b - a + 1);
        if (k > 9)
            return Fallo(FalloPlantilla::DemasiadosDatos,
                         QStringLiteral("Hay más de 9 datos variables; %1 sería el décimo.").arg(plantilla));
        const QStringView s = QStringView(t).sliced(a + 1, b - a - 1);
        const qsizetype guion = s.indexOf(u'_');
        const std::optional<std::int16_t> minimo = Entero16(s);
        const std::optional<std::int16_t> maximo = guion < 0 ? minimo : Entero16(s.sliced(guion + 1));
        const int amplitud = (minimo && maximo) ? *maximo - *minimo + 1 : 0;
        if (!minimo || !maximo || amplitud < -32768 || amplitud > 32767)
            return Fallo(FalloPlantilla::DatoFueraDeRango,
                         QStringLiteral("Los valores del dato variable %1 deben estar entre -32768 y "
                                        "32767 y no distar más de 32766.")
                             .arg(plantilla));
        nuevos[k] = static_cast<std::int32_t>(Int(amplitud * rnd.Rnd())) + *minimo;
        t.replace(a, b - a + 1, QString::number(nuevos[k]));
    }

    // Computed values. Every step removes the template at the first "{".
    while (t.contains(u'{') && BuscaPlantilla(t, u'{', u'}', a, b)) {
        if (b < a)
            return Fallo(FalloPlantilla::CierreAntesDeApertura, CierreAntes(u'{', u'}'));
        const QString plantilla = t.sliced(a, b - a + 1);
        QString expresion = t.sliced(a + 1, b - a - 1);
        for (qsizetype p = expresion.indexOf(u'&'); p >= 0; p = expresion.indexOf(u'&')) {
            const QChar d = p + 1 < expresion.size() ? expresion[p + 1] : QChar();
            if (d < u'1' || d > u'9')
                return Fallo(FalloPlantilla::ReferenciaNoValida,
                             QStringLiteral("En %1 hay un signo & que no va seguido de un número del 1 "
                                            "al 9.")
                                 .arg(plantilla));
            const int n = d.unicode() - u'0';
            expresion.replace(QString(u'&') + d, QString::number(nuevos[n]));
        }
        ResultadoExpansion fallo;
        const std::optional<std::int16_t> v = Calcula(expresion, plantilla, fallo);
        if (!v)
            return fallo;
        t.replace(plantilla, QString::number(*v));
    }

    // Inline computed values. Every step removes the template at the first "(".
    while (expresionesDirectas && t.contains(u'(') && BuscaPlantilla(t, u'(', u')', a, b)) {
        if (b < a)
            return Fallo(FalloPlantilla::CierreAntesDeApertura, CierreAntes(u'(', u')'));
        const QString plantilla = t.sliced(a, b - a + 1);
        ResultadoExpansion fallo;
        const std::optional<std::int16_t> v = Calcula(t.sliced(a + 1, b - a - 1), plantilla, fallo);
        if (!v)
            return fallo;
        t.replace(plantilla, QString::number(*v));
    }

    datos = nuevos;
    return {t, FalloPlantilla::Ninguno, {}};
}

QString TextoDePrueba(QStringView enunciado, QStringView resultado, QStringView unidad)
{
    return QStringLiteral("Enunciado \r\n") + enunciado.toString() + QStringLiteral("\r\nRespuesta\r\n")
        + resultado.toString() + QStringLiteral("\r\n") + unidad.toString();
}

ResultadoExpansion ExpandePrueba(QStringView enunciado, QStringView resultado, QStringView unidad,
                                 DatosVariables& datos, RandomSource& rnd, bool expresionesDirectas)
{
    return ExpandePlantilla(TextoDePrueba(enunciado, resultado, unidad), datos, rnd,
                            expresionesDirectas);
}

ResultadoProblema PreparaProblema(QStringView linea, DatosVariables& datos, RandomSource& rnd,
                                  const VarianteBanco& variante)
{
    ResultadoProblema r;
    DatosVariables nuevos = datos;
    const ResultadoExpansion e = ExpandePlantilla(linea, nuevos, rnd, variante.expresionesDirectas);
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
        r.motivo = QStringLiteral("La respuesta del problema es un número demasiado grande.");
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
