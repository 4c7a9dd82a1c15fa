#include "common/estilo.h"

#include <QIconEngine>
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
    ConPaletaGuardada guardada(*this, opcion);
    QProxyStyle::drawPrimitive(elemento, opcion, painter, widget);
}

void EstiloCurso::drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* painter,
                              const QWidget* widget) const
{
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
