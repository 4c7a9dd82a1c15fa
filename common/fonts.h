#pragma once
// The design faces: the one the windows ask for most, and the fonts that a
// program declares for its windows so that the runtime prepares them ahead.

#include "common/units.h"

namespace kv {

// Arial (through its stand-in face) at a size in points, bold when asked.
inline QFont Arial(double points, bool bold = false)
{
    return DesignFont(QStringLiteral("Arial"), points, bold);
}

// How a declared font is drawn (TipoDeLetra::estilo), combined with |.
namespace letra {
constexpr unsigned Negrita = 1;
constexpr unsigned Cursiva = 2;
// The windows write words in it, not only numbers and signs.
constexpr unsigned Palabras = 4;
} // namespace letra

// A font that a program's windows are designed with. The first use of a
// font in a process costs a lookup of the installed faces, and each of its
// characters an image of its own at each fractional position: the runtime
// does both for every declared font after the main menu is on screen, so
// that a window finds them ready (common/application.cpp).
struct TipoDeLetra {
    const char* nombre; // design name ("Arial", "Courier New", ...)
    double puntos;
    unsigned estilo = 0; // letra::Negrita | letra::Cursiva | letra::Palabras

    QFont Font() const;
    // Whether `f` is this font as far as its faces and characters go (an
    // underline or a strike-out is drawn over the same characters).
    bool Covers(const QFont& f) const;
    // The characters drawn ahead: the digits and signs of the exercises,
    // and with Palabras the letters and punctuation of Spanish too.
    QString Muestra() const;
};

} // namespace kv
