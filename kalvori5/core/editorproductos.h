#pragma once
// The teacher's catalogue editor without its window: the catalogue being
// edited, the sorted list lines with the catalogue index of each, the three
// edit boxes and the product they belong to. Every act writes the boxes back
// into their product first, so that nothing typed is lost, and a field whose
// box still holds the text it was loaded with keeps its bytes as they were.

#include "kalvori5/core/catalogo.h"
#include "kalvori5/core/compra.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace kalvori5 {

struct LineaEditor {
    QString Texto;
    int Dato = 0; // catalogue index
};

class EditorProductos {
public:
    Catalogo Productos{Producto{}};
    QList<LineaEditor> Lista; // in list order (sorted as the list shows it)
    int Seleccion = -1;       // selected line, -1 when none
    std::int16_t IndiceEditado = 0;
    std::int16_t LineaEditada = 0;
    bool Editando = false;
    // The edit boxes: shop, name, price.
    std::array<QString, 3> Cajas;

    // Refills the list from the catalogue; nothing is being edited then and
    // the boxes are empty.
    void LlenaLista();
    // A line selected (by mouse, keys or code): the boxes go back into
    // their product, then the line's product is loaded into them. Returns
    // the message for a text the catalogue cannot store, if any.
    QString Selecciona(int linea);
    // Writes the boxes back into the product they belong to.
    QString EscribeCajas();
    // "&Añadir": the shop's "&Añadir producto" on this catalogue, then the
    // new line selected.
    ResultadoAnadir Anade(const Pregunta& pregunta);
    // "&Modificar" on the selected line, asking through `pregunta`
    // (prompt, default) -> answer. The shop and the name are offered
    // without the characters no key types, and an answer equal to the
    // offer keeps the field's bytes. Nothing is selected afterwards.
    using PreguntaConValor = std::function<QString(const QString& prompt, const QString& valor)>;
    QString Modifica(const PreguntaConValor& pregunta);
    // "&Eliminar": false (a beep) when no line is selected.
    bool Elimina();

private:
    std::array<QString, 3> cargadas_;
};

} // namespace kalvori5
