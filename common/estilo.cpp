#include "common/estilo.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QIconEngine>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace kv {

namespace {

// Asks the style for the real icon the first time it is painted.
class IconoDiferido final : public QIconEngine {
public:
    IconoDiferido(const QStyle* estilo, QStyle::StandardPixmap icono, const QWidget* widget)
        : estilo_(const_cast<QStyle*>(estilo)), icono_(icono), widget_(const_cast<QWidget*>(widget))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Real().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("IconoDiferido"); }
    QIconEngine* clone() const override { return new IconoDiferido(*this); }

private:
    QIcon& Real()
    {
        if (!hecho_) {
            hecho_ = true;
            real_ = estilo_ ? estilo_->standardIcon(icono_, nullptr, widget_.data()) : QIcon();
        }
        return real_;
    }

    QPointer<QStyle> estilo_;
    QStyle::StandardPixmap icono_;
    QPointer<QWidget> widget_;
    QIcon real_;
    bool hecho_ = false;
};

// A line edit of its own (not the editor inside a spin box or a combo box,
// which draw their own frame).
bool EsLineaSuelta(const QWidget* widget)
{
    if (!qobject_cast<const QLineEdit*>(widget))
        return false;
    const QWidget* padre = widget->parentWidget();
    return !qobject_cast<const QAbstractSpinBox*>(padre) && !qobject_cast<const QComboBox*>(padre);
}

// The panel of a text box: its base colour inside the classic sunken
// edge, two pixels wide (shadow and dark shadow above and to the left,
// highlight and light below and to the right). Solid rectangles only: the
// style's own rounded, smoothed frame costs far more to draw, and every
// text box of every window pays for it.
void PanelHundido(QPainter* p, const QStyleOptionFrame& opcion)
{
    const QRect r = opcion.rect;
    const QPalette& pal = opcion.palette;
    p->fillRect(r, pal.brush(QPalette::Base));
    if (opcion.lineWidth <= 0 || r.width() < 4 || r.height() < 4)
        return;
    auto borde = [p](const QRect& b, const QColor& arribaIzquierda, const QColor& abajoDerecha) {
        p->fillRect(b.left(), b.top(), b.width() - 1, 1, arribaIzquierda);
        p->fillRect(b.left(), b.top() + 1, 1, b.height() - 2, arribaIzquierda);
        p->fillRect(b.left(), b.bottom(), b.width(), 1, abajoDerecha);
        p->fillRect(b.right(), b.top(), 1, b.height() - 1, abajoDerecha);
    };
    borde(r, pal.color(QPalette::Dark), pal.color(QPalette::Light));
    borde(r.adjusted(1, 1, -1, -1), pal.color(QPalette::Shadow), pal.color(QPalette::Midlight));
}

// The frame of a panel (a multi-line box, a list): Fusion strokes a line of
// its outline colour around the rectangle, one pixel wide, which the
// painter draws pixel by pixel. The same pixels filled as two rows and two
// columns cost far less. Only where the stroke lands on whole pixels (no
// smoothing, no scaling) and Fusion would draw that line; false otherwise.
bool MarcoDePanel(QPainter* p, const QStyleOption& opcion, const QWidget* widget)
{
    const QRect r = opcion.rect;
    if (r.width() < 2 || r.height() < 2 || p->testRenderHint(QPainter::Antialiasing)
        || p->transform().type() > QTransform::TxTranslate || opcion.palette.window().style() == Qt::TexturePattern
        || (widget && widget->inherits("QComboBoxPrivateContainer")))
        return false;
    const QColor c = opcion.palette.window().color().darker(140).lighter(108);
    p->fillRect(r.left(), r.top(), r.width(), 1, c);
    p->fillRect(r.left(), r.bottom(), r.width(), 1, c);
    p->fillRect(r.left(), r.top() + 1, 1, r.height() - 2, c);
    p->fillRect(r.right(), r.top() + 1, 1, r.height() - 2, c);
    return true;
}

// Fusion's line under the menu bar: the window colour darkened, merged
// with its outline colour.
QColor SombraMenu(const QPalette& pal)
{
    const QColor a = pal.window().color().darker(120);
    const QColor b = pal.window().color().darker(140).lighter(140);
    auto mezcla = [](int x, int y) { return x * 60 / 100 + y * 40 / 100; };
    QColor c = a;
    c.setRed(mezcla(a.red(), b.red()));
    c.setGreen(mezcla(a.green(), b.green()));
    c.setBlue(mezcla(a.blue(), b.blue()));
    return c;
}

} // namespace

// The palettes kept, the most recently used first; a few dozen sets of
// colours at most exist in a program.
struct EstiloCurso::Paletas {
    static constexpr std::size_t Maximo = 64;
    std::vector<QPalette> lista;
};

// Draws with the kept palette of the option's colours, then puts the
// option's own palette back (the option belongs to the widget painting).
class ConPaletaGuardada {
public:
    ConPaletaGuardada(const EstiloCurso& estilo, const QStyleOption* opcion)
        : opcion_(const_cast<QStyleOption*>(opcion))
    {
        if (!opcion_)
            return;
        propia_ = opcion_->palette;
        opcion_->palette = estilo.PaletaGuardada(propia_);
        // Equal palettes may differ in the group they draw with: a disabled
        // control's option draws with the disabled colours.
        opcion_->palette.setCurrentColorGroup(propia_.currentColorGroup());
    }
    ~ConPaletaGuardada()
    {
        if (opcion_)
            opcion_->palette = propia_;
    }
    ConPaletaGuardada(const ConPaletaGuardada&) = delete;
    ConPaletaGuardada& operator=(const ConPaletaGuardada&) = delete;

private:
    QStyleOption* opcion_;
    QPalette propia_;
};

EstiloCurso::EstiloCurso() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), paletas_(new Paletas) {}

EstiloCurso::~EstiloCurso() { delete paletas_; }

const QPalette& EstiloCurso::PaletaGuardada(const QPalette& paleta) const
{
    auto& lista = paletas_->lista;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (lista[i].isCopyOf(paleta) || lista[i] == paleta) {
            std::rotate(lista.begin(), lista.begin() + long(i), lista.begin() + long(i) + 1);
            return lista.front();
        }
    }
    if (lista.size() >= Paletas::Maximo)
        lista.pop_back();
    lista.insert(lista.begin(), paleta);
    return lista.front();
}

QIcon EstiloCurso::standardIcon(StandardPixmap icono, const QStyleOption* opcion, const QWidget* widget) const
{
    // An option carries what the icon depends on: no deferring then.
    if (opcion)
        return QProxyStyle::standardIcon(icono, opcion, widget);
    return QIcon(new IconoDiferido(baseStyle(), icono, widget));
}

void EstiloCurso::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* painter,
                                const QWidget* widget) const
{
    if (elemento == PE_PanelLineEdit && EsLineaSuelta(widget))
        if (const auto* marco = qstyleoption_cast<const QStyleOptionFrame*>(opcion)) {
            PanelHundido(painter, *marco);
            return;
        }
    if (elemento == PE_Frame && opcion && MarcoDePanel(painter, *opcion, widget))
        return;
    ConPaletaGuardada guardada(*this, opcion);
    QProxyStyle::drawPrimitive(elemento, opcion, painter, widget);
}

// A loose line edit paints its whole rectangle (see PanelHundido).
void EstiloCurso::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (EsLineaSuelta(widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

void EstiloCurso::unpolish(QWidget* widget)
{
    QProxyStyle::unpolish(widget);
    if (EsLineaSuelta(widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void EstiloCurso::drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* painter,
                              const QWidget* widget) const
{
    // The empty part of a menu bar, as Fusion draws it, with its bottom line
    // filled as a row of pixels rather than drawn as a line.
    if (elemento == CE_MenuBarEmptyArea && opcion) {
        const QRect r = opcion->rect;
        painter->fillRect(r, opcion->palette.window());
        painter->fillRect(r.left(), r.bottom(), r.width(), 1, SombraMenu(opcion->palette));
        return;
    }
    ConPaletaGuardada guardada(*this, opcion);
    QProxyStyle::drawControl(elemento, opcion, painter, widget);
}

void EstiloCurso::drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion, QPainter* painter,
                                     const QWidget* widget) const
{
    ConPaletaGuardada guardada(*this, opcion);
    QProxyStyle::drawComplexControl(control, opcion, painter, widget);
}

} // namespace kv
