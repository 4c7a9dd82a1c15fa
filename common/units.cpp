/*
 * Converts the designs' units to Qt's: twips to pixels and back at a fixed 15 a pixel, colour
 * values to QColor, and design font names to installed families. System colours are read from the
 * application palette afresh on each call. DesignFont is the one place fonts are built, and
 * TipoDeLetra's Font and Covers both go through it, so their comparisons match.
 */
#include "common/units.h"

#include "common/fonts.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

namespace kv {

int Px(double twips)
{
    // Rounds half away from zero: 22 twips (1.47 px) gives 1, and 23 twips (1.53 px) gives 2.
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

int Tw(int pixels)
{
    // Exact, with no rounding, so Tw(Px(t)) equals t only when t is a multiple of 15.
    return pixels * TwipsPerPixel;
}

QColor ToQColor(OleColor c)
{
    // The top bit marks a system colour whose low byte picks the palette role; any other index,
    // ScrollBars among them, falls back to Window.
    if (c & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (c & 0xFF) {
        case 0x01: return pal.color(QPalette::Window);
        case 0x05: return pal.color(QPalette::Base);
        case 0x08: return pal.color(QPalette::Text);
        case 0x0D: return pal.color(QPalette::Highlight);
        case 0x0E: return pal.color(QPalette::HighlightedText);
        case 0x0F: return pal.color(QPalette::Button);
        case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x17: return pal.color(QPalette::ToolTipText);
        case 0x18: return pal.color(QPalette::ToolTipBase);
        default: return pal.color(QPalette::Window);
        }
    }
    // Otherwise red is in the low byte: Rgb(255, 0, 0) is 0x0000FF and gives QColor(255, 0, 0);
    // the top byte is ignored.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

OleColor QBColor(int n)
{
    static const OleColor table[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // Wraps any n into 0 to 15, negatives included: -1 gives entry 15, and 17 gives entry 1.
    return table[((n % 16) + 16) % 16];
}

QString FontFamilyFor(const QString& name)
{
    // Trimmed and lower-cased first, so " Courier New " and "COURIER NEW" map alike.
    const QString n = name.trimmed().toLower();
    if (n == u"arial narrow")
        return QStringLiteral("Liberation Sans Narrow");
    if (n == u"courier new" || n == u"courier" || n == u"fixedsys" || n == u"terminal")
        return QStringLiteral("Liberation Mono");
    if (n == u"times new roman" || n == u"ms serif")
        return QStringLiteral("Liberation Serif");
    // "Arial", "MS Sans Serif", "Tahoma", "Verdana" and the like.
    return QStringLiteral("Liberation Sans");
}

QFont DesignFont(const QString& name, double points, bool bold, bool italic, bool underline)
{
    QFont f(FontFamilyFor(name));
    // A zero or negative size takes the 8.25-point default.
    f.setPointSizeF(points > 0 ? points : 8.25);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont TipoDeLetra::Font() const
{
    // Underline is never passed, so this font is never underlined; Covers relies on that.
    return DesignFont(QString::fromLatin1(nombre), puntos, estilo & letra::Negrita, estilo & letra::Cursiva);
}

bool TipoDeLetra::Covers(const QFont& f) const
{
    // Underline and strike-out are cleared before comparing, so a font that differs from Font()
    // only in those still counts as covered.
    QFont plain = f;
    plain.setUnderline(false);
    plain.setStrikeOut(false);
    return plain == Font();
}

QString TipoDeLetra::Muestra() const
{
    const QString cifras = QStringLiteral("0123456789+-x\u00D7\u00F7=:/,.()|\u20AC ");
    // Without the Palabras flag, only digits, arithmetic signs and a few symbols are returned;
    // with it, punctuation and both cases of the letters are added, accented ones and ñ included.
    if (!(estilo & letra::Palabras))
        return cifras;
    return cifras
           + QStringLiteral(";%&<>\"'\u00BF?\u00A1!"
                            "abcdefghijklmnopqrstuvwxyz\u00E1\u00E9\u00ED\u00F3\u00FA\u00FC\u00F1"
                            "ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C1\u00C9\u00CD\u00D3\u00DA\u00D1");
}

} // namespace kv
