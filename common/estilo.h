#pragma once
// The look of every window: Qt's Fusion style with four changes.
//  - Standard icons are made only when something paints them. Building a
//    menu bar asks for the icon of its overflow button, which is nearly
//    always hidden; made at once, it would load every image format plug-in.
//  - Fusion caches the pixmaps it draws under keys that include the identity
//    of the palette; every window loaded again has new palette objects with
//    the same colours, so the cache would fill with copies. Drawing uses one
//    kept palette per set of colours instead.
//  - The frames of panels (multi-line boxes, lists) are filled as rows and
//    columns of pixels instead of stroked as a line.
//  - Text boxes have the classic sunken edge of solid lines. Their panel
//    covers every pixel, so Qt paints nothing beneath them and moves them
//    by copying what is on screen rather than painting them again.

#include <QProxyStyle>

namespace kv {

class EstiloCurso : public QProxyStyle {
    Q_OBJECT
public:
    EstiloCurso();
    ~EstiloCurso() override;

    QIcon standardIcon(StandardPixmap icono, const QStyleOption* opcion = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;

    // The palette kept for these colours (equal to `paleta`).
    const QPalette& PaletaGuardada(const QPalette& paleta) const;

private:
    struct Paletas;
    Paletas* paletas_;
};

} // namespace kv
