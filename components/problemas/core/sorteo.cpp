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
    probadas_ = 0;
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

    // The lines that may come up: matching, not set aside, and (until a
    // reset) not drawn lately.
    const qsizetype n = lineas_.size();
    std::vector<bool> cumple(static_cast<std::size_t>(n));
    Candidatos candidatos(n);
    for (qsizetype i = 0; i < n; ++i) {
        cumple[std::size_t(i)] = !fallido_[std::size_t(i)] && seleccion_.Cumple(lineas_[i]);
        if (cumple[std::size_t(i)] && !usado_[std::size_t(i)])
            candidatos.Agrega(i);
    }

    // Every pass either returns or sets one more line aside, so this ends.
    bool reiniciado = false;
    std::vector<qsizetype> nombrados; // the lines of r.descartes, in file order
    for (;;) {
        if (!reiniciado && double(candidatos.Numero()) / double(n) < 0.1) {
            // Once is enough: afterwards the candidates only lose lines set
            // aside, which no reset brings back.
            reiniciado = true;
            std::fill(usado_.begin(), usado_.end(), false);
            for (qsizetype i = 0; i < n; ++i)
                if (cumple[std::size_t(i)] && !candidatos.Contiene(i))
                    candidatos.Agrega(i);
        }
        if (candidatos.Numero() == 0) {
            r.estado = ResultadoSorteo::Estado::NingunoDisponible;
            return r;
        }

        const qsizetype k = Sortea(candidatos);
        usado_[std::size_t(k)] = true;
        ++probadas_;
        const ResultadoProblema p = PreparaProblema(lineas_[k], datos_, rnd_, variante_);
        if (p.Valido()) {
            r.estado = ResultadoSorteo::Estado::Problema;
            r.indice = k;
            r.problema = p.problema;
            return r;
        }
        fallido_[std::size_t(k)] = true;
        cumple[std::size_t(k)] = false;
        candidatos.Quita(k);
        // The message names the first lines of the file among those set
        // aside, whatever the order they were drawn in.
        const auto antes = std::upper_bound(nombrados.begin(), nombrados.end(), k);
        if (antes - nombrados.begin() < DescartesNombrados) {
            const qsizetype j = antes - nombrados.begin();
            nombrados.insert(antes, k);
            r.descartes.insert(j, QStringLiteral("Problema %1: %2").arg(k + 1).arg(p.motivo));
            if (r.descartes.size() > DescartesNombrados) {
                nombrados.pop_back();
                r.descartes.removeLast();
            }
        }
        ++r.numeroDescartes;
    }
}

qsizetype SorteoProblemas::Sortea(const Candidatos& candidatos)
{
    // An index over the whole bank, drawn again until it is a candidate,
    // gives every candidate the same chance. When candidates are few that
    // could take long (or forever, with a source stuck on one value), so
    // after a bounded number of tries one is taken by its position among
    // them, which is just as uniform.
    const qsizetype n = lineas_.size();
    auto indice = [this](qsizetype de) {
        const double r = rnd_.Rnd();
        return (r >= 0.0 && r < 1.0) ? std::min<qsizetype>(qsizetype(Int(r * double(de))), de - 1) : 0;
    };
    for (int intento = 0; intento < 64; ++intento) {
        const qsizetype k = indice(n);
        if (candidatos.Contiene(k))
            return k;
    }
    return candidatos.En(indice(candidatos.Numero()));
}

void SorteoProblemas::Candidatos::Agrega(qsizetype i)
{
    posicion_[std::size_t(i)] = qsizetype(lineas_.size());
    lineas_.push_back(i);
}

void SorteoProblemas::Candidatos::Quita(qsizetype i)
{
    const qsizetype j = posicion_[std::size_t(i)];
    const qsizetype ultima = lineas_.back();
    lineas_[std::size_t(j)] = ultima;
    posicion_[std::size_t(ultima)] = j;
    lineas_.pop_back();
    posicion_[std::size_t(i)] = -1;
}

QString TextoDescartes(const ResultadoSorteo& resultado)
{
    const qsizetype n = resultado.numeroDescartes;
    if (n == 0)
        return {};
    QString texto = n == 1 ? QStringLiteral("Se ha apartado 1 problema que no se puede preparar:")
                           : QStringLiteral("Se han apartado %1 problemas que no se pueden preparar")
                                     .arg(FormateaNumero(double(n)))
            + (n > resultado.descartes.size() ? QStringLiteral(". Los %1 primeros:").arg(resultado.descartes.size())
                                              : QStringLiteral(":"));
    for (const QString& d : resultado.descartes)
        texto += QStringLiteral("\r\n") + d;
    return texto;
}

} // namespace kv::problemas
