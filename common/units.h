#pragma once
// Twips, colours and fonts as the windows are designed: positions and sizes
// in twips (15 twips a pixel at 96 dpi), colours as 24-bit values with red in
// the low byte (&HBBGGRR) or as system colours (&H800000xx), fonts by the
// names the designs use, mapped to installed metric-compatible faces.

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace kv {

constexpr int TwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel; and back.
int Px(double twips);
int Tw(int pixels);

// Colour values of the designs.
using OleColor = std::uint32_t;
namespace colors {
constexpr OleColor Black = 0x000000;
constexpr OleColor White = 0xFFFFFF;
constexpr OleColor Red = 0x0000FF;      // 255
constexpr OleColor Green = 0x00FF00;    // 65280
constexpr OleColor Blue = 0xFF0000;
constexpr OleColor Yellow = 0x00FFFF;   // 65535
constexpr OleColor Cyan = 0xFFFF00;
constexpr OleColor Magenta = 0xFF00FF;
// System colours.
constexpr OleColor ScrollBars = 0x80000000;
constexpr OleColor Desktop = 0x80000001;
constexpr OleColor WindowBackground = 0x80000005;
constexpr OleColor WindowText = 0x80000008;
constexpr OleColor ButtonFace = 0x8000000F;
constexpr OleColor ButtonText = 0x80000012;
constexpr OleColor Highlight = 0x8000000D;
constexpr OleColor HighlightText = 0x8000000E;
constexpr OleColor GrayText = 0x80000011;
constexpr OleColor InfoBackground = 0x80000018;
constexpr OleColor InfoText = 0x80000017;
constexpr OleColor ControlText = ButtonText;
} // namespace colors

QColor ToQColor(OleColor c);
// RGB(r, g, b) of the designs: red in the low byte.
constexpr OleColor Rgb(int r, int g, int b)
{
    return OleColor(r & 0xFF) | (OleColor(g & 0xFF) << 8) | (OleColor(b & 0xFF) << 16);
}
// QBColor(n): the sixteen colours of the old console palette.
OleColor QBColor(int n);

// A font of the designs ("Arial", "Arial Narrow", "Courier New",
// "MS Sans Serif", ...) at a size in points.
QFont DesignFont(const QString& name = QStringLiteral("MS Sans Serif"), double points = 8.25,
                 bool bold = false, bool italic = false, bool underline = false);
// The installed family that stands in for a design font name.
QString FontFamilyFor(const QString& name);

} // namespace kv
