#pragma once
// The player's draw of the next problem.
//
// A line is drawn uniformly among the lines that match the selection and
// have not been drawn since the last reset: indexes Int(Rnd * n) over the
// whole bank are drawn until one of them is such a line. Before the draw, if
// the matching lines not yet drawn are fewer than a tenth of all the lines
// of the bank, every line becomes undrawn again. A line whose templates fail
// is set aside: it is tried once, skipped and kept out of every later draw of
// this bank, so the reset cannot bring it back; when no line can be drawn the
// draw says so. The draw always ends, whatever the bank, the selection and
// the random source, in time linear in the size of the bank (never rescanning
// the lines it has set aside).

#include "common/core/random.h"
#include "components/problemas/core/plantilla.h"
#include "components/problemas/core/seleccion.h"
#include "components/problemas/core/variante.h"

#include <QStringList>
#include <vector>

namespace kv::problemas {

struct ResultadoSorteo {
    enum class Estado {
        Problema,          // `problema` holds the drawn problem of line `indice`
        BancoVacio,        // the bank holds no problem (its only line is empty)
        NingunoDisponible, // no line matches the selection, or every matching line failed
    };
    Estado estado = Estado::BancoVacio;
    qsizetype indice = -1;
    Problema problema;
    qsizetype numeroDescartes = 0; // lines set aside during this draw
    QStringList descartes;         // why, for the first DescartesNombrados of them in file order (Spanish)
};

inline constexpr qsizetype DescartesNombrados = 3;

// The message about the lines a draw set aside: how many, and why for the
// first few. Empty when there were none.
QString TextoDescartes(const ResultadoSorteo& resultado);

class SorteoProblemas {
public:
    SorteoProblemas(RandomSource& rnd, VarianteBanco variante);

    // A bank as the windows hold it (Banco::Textos()). Every line becomes
    // undrawn and no line is failed any more. The selection and the data stay.
    void CargaBanco(const QStringList& lineas);
    // The selection dialog's choice (mode and mask as in seleccion.h). Draws
    // nothing and leaves the drawn lines as they are.
    void CargaDatos(int modo, int mascara);

    ResultadoSorteo GeneraProblema();

    const QStringList& Lineas() const { return lineas_; }
    const Seleccion& SeleccionActual() const { return seleccion_; }
    bool Usado(qsizetype i) const { return usado_.at(i); }
    bool Fallido(qsizetype i) const { return fallido_.at(i); }
    const DatosVariables& Datos() const { return datos_; }
    // How many lines the draws have tried to prepare since the bank was
    // loaded: the work of a bank of failing lines, counted.
    qsizetype Probadas() const { return probadas_; }

private:
    // The lines a draw may give, with constant-time membership, removal and
    // choice by position.
    class Candidatos {
    public:
        explicit Candidatos(qsizetype n) : posicion_(std::size_t(n), -1) {}
        void Agrega(qsizetype i);
        void Quita(qsizetype i);
        bool Contiene(qsizetype i) const { return posicion_[std::size_t(i)] >= 0; }
        qsizetype Numero() const { return qsizetype(lineas_.size()); }
        qsizetype En(qsizetype j) const { return lineas_[std::size_t(j)]; }

    private:
        std::vector<qsizetype> lineas_;
        std::vector<qsizetype> posicion_;
    };

    qsizetype Sortea(const Candidatos& candidatos);

    RandomSource& rnd_;
    VarianteBanco variante_;
    QStringList lineas_{QString()};
    std::vector<bool> usado_ = std::vector<bool>(1, false);
    std::vector<bool> fallido_ = std::vector<bool>(1, false);
    Seleccion seleccion_;
    DatosVariables datos_{};
    qsizetype probadas_ = 0;
};

} // namespace kv::problemas
