#pragma once
// The player's draw of the next problem.
//
// A line is drawn uniformly among the lines that match the selection and
// have not been drawn since the last reset: indexes Int(Rnd * n) over the
// whole bank are drawn until one of them is such a line. Before the draw, if
// the matching lines not yet drawn are fewer than a tenth of all the lines
// of the bank, every line becomes undrawn again. A line whose templates fail
// is skipped and kept out of every later draw of this bank, so the reset
// cannot bring it back; when no line can be drawn the draw says so. The draw
// always ends, whatever the bank, the selection and the random source.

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
    QStringList descartes; // why lines were skipped during this draw (Spanish)
};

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

private:
    qsizetype Sortea(const std::vector<bool>& elegible);

    RandomSource& rnd_;
    VarianteBanco variante_;
    QStringList lineas_{QString()};
    std::vector<bool> usado_ = std::vector<bool>(1, false);
    std::vector<bool> fallido_ = std::vector<bool>(1, false);
    Seleccion seleccion_;
    DatosVariables datos_{};
};

} // namespace kv::problemas
