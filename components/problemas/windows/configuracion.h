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
    // Captions of the editor's type boxes, one per type mark of the variant,
    // and the width of each box (twips; they stand 100 twips apart).
    QStringList nombresTipos;
    int anchoTipo = 900;
    // The editor's refusal of "&Guardar" with no type box checked.
    QString mensajeSinTipos;
    // Whether a computed datum ("&Reinsertar dato variable") leaves the
    // caret after its "}"; otherwise the caret goes to the start of the box.
    bool caretTrasCalculo = false;
    // The selection dialog: the caption of the frame of type boxes, the
    // captions of the boxes (one per type mark), and whether it offers the
    // choice of mode (otherwise a line is selected when it has at least one
    // of the checked types, and the dialog opens with nothing counted).
    QString marcoSeleccion;
    QStringList nombresSeleccion;
    bool eligeModo = true;
    // Whether the player hides itself while its editor is open, and whether
    // the editor is shown modal over it (the player then reads the bank
    // once the editor has closed).
    bool ocultaDuranteEdicion = true;
    bool editorModal = false;
    // Whether a wrong answer is cleared from the answer box.
    bool borraRespuestaErronea = true;
    // Whether every load starts afresh: counters at 0, the first problem
    // counted and the selection of types cleared (otherwise the counters
    // and the types carry over from the previous opening).
    bool reiniciaAlCargar = false;
    // Whether "&Ver solución" selects the answer it writes.
    bool seleccionaSolucion = false;
    // Whether the player draws (and so reports an empty bank) when the bank
    // file is missing; otherwise it opens empty and silent.
    bool sorteaSinArchivo = false;
};

ConfigVentanasProblemas ConfigKalvori3();
// kalvori7: perimeter, area and volume; the player stays in sight under a
// modal editor, starts afresh at every load and selects the solution it
// shows; the selection dialog has no choice of mode.
ConfigVentanasProblemas ConfigKalvori7();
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
