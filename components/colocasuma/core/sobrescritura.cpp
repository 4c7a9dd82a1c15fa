#include "components/colocasuma/core/sobrescritura.h"

#include "common/core/keycodes.h"

#include <algorithm>

namespace kv::colocasuma {

namespace {

// The editing keys that the box itself carries out.
bool EsDeLaCaja(QChar tecla)
{
    switch (tecla.unicode()) {
    case ascii::Copy:
    case ascii::Paste:
    case ascii::Cut:
    case ascii::SelectAll:
    case ascii::Undo:
    case ascii::Redo: return true;
    default: return false;
    }
}

// The caret (the selection's start) inside the text.
int Caret(const Fila& f)
{
    return std::clamp(f.SelStart, 0, int(f.Texto.size()));
}

// Writes `c` at the caret over the character there, or adds it at the end
// while the row has room. The selection is dropped.
Fila Sobre(const Fila& f, QChar c, int maximo)
{
    Fila r{f.Texto, Caret(f), 0};
    if (r.SelStart < r.Texto.size()) {
        r.Texto[r.SelStart] = c;
        ++r.SelStart;
    } else if (r.Texto.size() < maximo) {
        r.Texto.append(c);
        ++r.SelStart;
    }
    return r;
}

} // namespace

bool EsDeColumna(Clase clase, QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u' ' || (clase == Clase::Decimal && c == u',');
}

Pulsacion Sobrescribe(Clase clase, const Fila& fila, QChar tecla, int maximo)
{
    if (tecla.unicode() == ascii::Back)
        tecla = u' ';
    if (EsDeColumna(clase, tecla))
        return {Sobre(fila, tecla, maximo), false, false};
    if (EsDeLaCaja(tecla))
        return {fila, false, true};

    // Another character: the beep, then the box's own typing, which
    // replaces the selection and refuses what does not fit.
    Pulsacion p{fila, true, false};
    const int inicio = Caret(fila);
    const int largo = std::clamp(fila.SelLength, 0, int(fila.Texto.size()) - inicio);
    if (tecla < u' ' || tecla == u'\x7f' || fila.Texto.size() - largo >= maximo)
        return p;
    p.Resultado.Texto = fila.Texto.left(inicio) + tecla + fila.Texto.mid(inicio + largo);
    p.Resultado.SelStart = inicio + 1;
    p.Resultado.SelLength = 0;
    return p;
}

Fila Suprime(const Fila& fila, int maximo)
{
    Fila r = Sobre(fila, u' ', maximo);
    r.SelStart = Caret(fila);
    return r;
}

} // namespace kv::colocasuma
