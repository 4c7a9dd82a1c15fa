#pragma once
// What the windows of a word-problem bank do differently from one program to
// another, and the random source they share with the rest of the program.

#include "common/core/random.h"
#include "components/problemas/core/variante.h"

#include <QString>
#include <QStringList>

namespace kv::problemas {

struct ConfigVentanasProblemas {
    VarianteBanco variante;
    // Captions of the editor's type boxes, one per type mark of the variant.
    QStringList nombresTipos;
    // The editor's refusal of "&Guardar" with no type box checked.
    QString mensajeSinTipos;
    // Whether the player hides itself while its editor is open, and whether
    // the editor is shown modal over it (the player then reads the bank
    // once the editor has closed).
    bool ocultaDuranteEdicion = true;
    bool editorModal = false;
    // Whether a wrong answer is cleared from the answer box.
    bool borraRespuestaErronea = true;
    // Whether the player draws (and so reports an empty bank) when the bank
    // file is missing; otherwise it opens empty and silent.
    bool sorteaSinArchivo = false;
};

ConfigVentanasProblemas ConfigKalvori3();
// kalvori2: no types, the player visible beside a modeless editor, a wrong
// answer left in its box, and a draw (with its message) even without a file.
ConfigVentanasProblemas ConfigKalvori2();

// Forwards to the program's current random source (kv::CurrentRandom()), so that
// an object that keeps a RandomSource& follows the source installed at the
// time of each draw.
class AzarDelPrograma final : public RandomSource {
public:
    void Randomize(double seed) override;
    double Rnd() override;
};

} // namespace kv::problemas
