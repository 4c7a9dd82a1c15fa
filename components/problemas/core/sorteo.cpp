#include "components/problemas/core/sorteo.h"

#include "common/core/numbers.h"

#include <algorithm>
#include <utility>

namespace kv::problemas {

SorteoProblemas::SorteoProblemas(RandomSource& rnd, VarianteBanco variante)
    : rnd_(rnd), variante_(std::move(variante))
{
}

void SorteoProblemas::CargaBanco(const QStringList& lineas)
{
    lineas_ = lineas.isEmpty() ? QStringList{QString()} : lineas;
    usado_.assign(lineas_.size(), false);
    fallido_.assign(lineas_.size(), false);
}

void SorteoProblemas::CargaDatos(int modo, int mascara)
{
    seleccion_.modo = modo;
    seleccion_.tipos = TiposDeMascara(mascara);
}

ResultadoSorteo SorteoProblemas::GeneraProblema()
{
    ResultadoSorteo r;
    if (lineas_.size() == 1 && lineas_.front().isEmpty())
        return r;

    const qsizetype n = lineas_.size();
    std::vector<bool> cumple(n);
    for (qsizetype i = 0; i < n; ++i)
        cumple[i] = seleccion_.Cumple(lineas_[i]);

    // Every pass either returns or fails one more line, so this ends.
    for (;;) {
        std::vector<bool> elegible(n);
        qsizetype libres = 0;
        for (qsizetype i = 0; i < n; ++i) {
            elegible[i] = cumple[i] && !fallido_[i] && !usado_[i];
            libres += elegible[i];
        }
        if (double(libres) / double(n) < 0.1) {
            std::fill(usado_.begin(), usado_.end(), false);
            libres = 0;
            for (qsizetype i = 0; i < n; ++i) {
                elegible[i] = cumple[i] && !fallido_[i];
                libres += elegible[i];
            }
        }
        if (libres == 0) {
            r.estado = ResultadoSorteo::Estado::NingunoDisponible;
            return r;
        }

        const qsizetype k = Sortea(elegible);
        usado_[k] = true;
        const ResultadoProblema p = PreparaProblema(lineas_[k], datos_, rnd_, variante_);
        if (p.Valido()) {
            r.estado = ResultadoSorteo::Estado::Problema;
            r.indice = k;
            r.problema = p.problema;
            return r;
        }
        fallido_[k] = true;
        r.descartes.append(QStringLiteral("Problema %1: %2").arg(k + 1).arg(p.motivo));
    }
}

qsizetype SorteoProblemas::Sortea(const std::vector<bool>& elegible)
{
    const qsizetype n = lineas_.size();
    // With a uniform source, missing a line that at least one index in n
    // gives for 64 n tries running has a chance of about e^-64. A source
    // that misses that long is not uniform: take the next eligible line
    // after the last index drawn instead of trying forever.
    const qint64 intentos = 64 * qint64(n) + 1000;
    qsizetype k = 0;
    for (qint64 intento = 0; intento < intentos; ++intento) {
        const double r = rnd_.Rnd();
        k = (r >= 0.0 && r < 1.0) ? std::min<qsizetype>(qsizetype(Int(r * double(n))), n - 1) : 0;
        if (elegible[k])
            return k;
    }
    for (qsizetype j = 1; j <= n; ++j) {
        const qsizetype i = (k + j) % n;
        if (elegible[i])
            return i;
    }
    return k; // not reached: the caller makes sure a line is eligible
}

} // namespace kv::problemas
