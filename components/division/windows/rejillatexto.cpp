/*
 * Implements a fixed-width character grid. The text is a single QString read as rows of ancho_
 * cells, so cell (fila, columna) sits at index fila * ancho_ + columna. Typing overwrites the cell
 * under the caret through SobrescribeCelda instead of inserting, which keeps the text's length and
 * layout. keyPressEvent only moves caret_, and ancla_ is the other end of the selection.
 * primeraFila_ is the first row shown: MuestraCaret scrolls it to keep the caret in view, and
 * AjustaBarra keeps the vertical bar in step with it. Pasting feeds each character through the
 * same typing path.
 */
#include "components/division/windows/rejillatexto.h"

#include "common/controls_text.h"
#include "common/editmenu.h"
#include "common/keys.h"
#include "common/units.h"
#include "components/division/core/rejilla.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kv::division {

namespace {
constexpr int kMargenSuperior = 2; // pixels above the first row
constexpr int kMargenInferior = 2; // pixels below the last whole row (the frame)
} // namespace

RejillaTexto::RejillaTexto(QWidget* parent) : QWidget(parent), Control(this)
{
    // The grid takes focus from both Tab and clicks, and input-method composition is turned off.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setCursor(Qt::IBeamCursor);
    setAutoFillBackground(false);
    SetFont(DesignFont(QStringLiteral("Courier New"), 14.25));
    barra_ = new QScrollBar(Qt::Vertical, this);
    barra_->setFocusPolicy(Qt::NoFocus);
    barra_->setCursor(Qt::ArrowCursor);
    // The bar stays hidden until AjustaBarra finds more written rows than visible ones.
    barra_->hide();
    connect(barra_, &QScrollBar::valueChanged, this, [this](int fila) {
        // AjustaBarra sets the bar to primeraFila_ itself, and this check skips the repaint for
        // that echo.
        if (fila == primeraFila_)
            return;
        primeraFila_ = fila;
        update();
    });
}

void RejillaTexto::SetText(const QString& text)
{
    const bool cambia = text != texto_;
    texto_ = text;
    // A new text puts the caret and the selection at cell 0 and scrolls back to the top.
    caret_ = ancla_ = 0;
    primeraFila_ = 0;
    AjustaBarra();
    update();
    // Writing the same text again raises no change.
    if (cambia)
        RaiseChange();
}

void RejillaTexto::SetSelStart(int pos)
{
    MueveCaret(pos, false);
}

void RejillaTexto::SetSelLength(int length)
{
    const int inicio = SelStart();
    ancla_ = inicio;
    // A negative length counts as 0 and the end is clamped to the text. Example: a 20-cell text,
    // start 18 and length 5 give caret 20.
    caret_ = std::clamp(inicio + std::max(0, length), 0, int(texto_.size()));
    MuestraCaret();
}

void RejillaTexto::SetAncho(int celdas)
{
    // The width is at least 1 because caret_ / ancho_ and caret_ % ancho_ appear throughout.
    ancho_ = std::max(1, celdas);
    MuestraCaret();
    update();
}

void RejillaTexto::SetFont(const QFont& f)
{
    setFont(f);
    update();
}

int RejillaTexto::AltoFila() const
{
    // At least 1 pixel, since this divides in FilasVisibles and PosicionEn.
    return std::max(1, QFontMetrics(font()).height());
}

int RejillaTexto::AnchoCelda() const
{
    // The cell width is a fixed twip size, not taken from the font, so the form can size the grid
    // as AnchoFila * kAnchoCeldaTwips.
    return Px(kAnchoCeldaTwips);
}

int RejillaTexto::FilasVisibles() const
{
    // Counts only whole rows between the margins, with at least 1.
    return std::max(1, (height() - kMargenSuperior - kMargenInferior) / AltoFila());
}

int RejillaTexto::FilasEscritas() const
{
    // Trailing blanks are not counted as written.
    qsizetype ultimo = texto_.size() - 1;
    while (ultimo >= 0 && texto_.at(ultimo) == u' ')
        --ultimo;
    const int escritas = ultimo < 0 ? 0 : int(ultimo / ancho_) + 1;
    // Example: ancho 10 with the last non-blank at index 23 gives 3 rows. A caret at 35 raises
    // that to 4, so the caret's row always counts.
    return std::max(escritas, caret_ / ancho_ + 1);
}

bool RejillaTexto::HayBarra() const
{
    return !barra_->isHidden();
}

int RejillaTexto::AltoParaFilas(int filas) const
{
    // Pixels are converted to twips so the form can size the window in its own units.
    return Tw(kMargenSuperior + filas * AltoFila() + kMargenInferior);
}

void RejillaTexto::AjustaBarra()
{
    const int visibles = FilasVisibles();
    const int escritas = FilasEscritas();
    // The bar also stays while the view is scrolled, so the user can scroll back.
    const bool hace = escritas > visibles || primeraFila_ > 0;
    // The range reaches at least primeraFila_, so setValue below is never clamped under the
    // current scroll.
    barra_->setRange(0, std::max(primeraFila_, escritas - visibles));
    barra_->setPageStep(visibles);
    barra_->setValue(primeraFila_);
    // The geometry is set only when the bar's visibility actually changes.
    if (hace == barra_->isHidden()) {
        const int ancho = barra_->sizeHint().width();
        barra_->setGeometry(width() - ancho - 1, 1, ancho, height() - 2);
        barra_->setVisible(hace);
    }
}

void RejillaTexto::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int ancho = barra_->sizeHint().width();
    // The bar sits at the right edge inside the one-pixel frame; a new height also changes how
    // many rows fit.
    barra_->setGeometry(width() - ancho - 1, 1, ancho, height() - 2);
    AjustaBarra();
}

int RejillaTexto::PosicionEn(QPoint p) const
{
    // A click beyond the last column lands in the last column.
    const int columna = std::clamp(p.x() / AnchoCelda(), 0, ancho_ - 1);
    // A click in the top margin counts as the first row shown.
    const int fila = primeraFila_ + std::max(0, (p.y() - kMargenSuperior) / AltoFila());
    // A click past the end of the text puts the caret at the end.
    return std::clamp(fila * ancho_ + columna, 0, int(texto_.size()));
}

void RejillaTexto::MueveCaret(int pos, bool extender)
{
    caret_ = std::clamp(pos, 0, int(texto_.size()));
    // Without `extender` the selection collapses. With it the anchor stays, which is how Shift
    // extends a selection.
    if (!extender)
        ancla_ = caret_;
    MuestraCaret();
}

void RejillaTexto::MuestraCaret()
{
    // The view scrolls only as far as needed: up to the caret's row, or down until it is the last
    // row shown.
    const int fila = caret_ / ancho_;
    if (fila < primeraFila_)
        primeraFila_ = fila;
    else if (fila >= primeraFila_ + FilasVisibles())
        primeraFila_ = fila - FilasVisibles() + 1;
    AjustaBarra();
    update();
}

void RejillaTexto::Escribe(QChar c)
{
    const int pos = SelStart();
    // If SobrescribeCelda refuses the cell, the caret stays where it is and no change is raised.
    if (!SobrescribeCelda(texto_, pos, c))
        return;
    // The caret moves on one cell and any selection collapses.
    MueveCaret(pos + 1, false);
    RaiseChange();
}

bool RejillaTexto::HandleKeyAscii(int keyAscii, bool, int)
{
    switch (keyAscii) {
    // 0 is what a KeyPress handler leaves to cancel a key, as the form does for the dividend's
    // row.
    case 0:
        break;
    case ascii::SelectAll:
        SeleccionaTodo();
        break;
    case ascii::Copy:
        if (SelLength() > 0)
            QApplication::clipboard()->setText(SelText());
        break;
    case ascii::Paste:
        PasteFrom(PasteSource::Clipboard);
        break;
    default:
        // Cut (Ctrl+X) and the other control characters type nothing.
        if (keyAscii >= 32)
            if (const QChar c = CharOfAscii(keyAscii); !c.isNull())
                Escribe(c);
        break;
    }
    // Every character is reported as handled, including those that typed nothing.
    return true;
}

void RejillaTexto::PasteText(const QString& text)
{
    // A pasted line break blanks its cell, as Enter does.
    const QString antes = Text();
    BringInPasted(text, ' ', [this](int k) {
        if (const QChar c = CharOfAscii(k); !c.isNull())
            Escribe(c);
    });
    // The paste event is raised only when at least one cell changed.
    if (AcceptsEvents() && Text() != antes)
        RaisePasted();
}

bool RejillaTexto::PasteFrom(PasteSource source)
{
    PasteText(PastedText(source));
    return true;
}

void RejillaTexto::keyPressEvent(QKeyEvent* e)
{
    const bool extender = e->modifiers() & Qt::ShiftModifier;
    const int columna = caret_ % ancho_;
    switch (e->key()) {
    case Qt::Key_Left: MueveCaret(caret_ - 1, extender); break;
    case Qt::Key_Right: MueveCaret(caret_ + 1, extender); break;
    case Qt::Key_Up:
        // Up does nothing on the first row, and Down does nothing unless a cell exists directly
        // below.
        if (caret_ >= ancho_)
            MueveCaret(caret_ - ancho_, extender);
        break;
    case Qt::Key_Down:
        if (caret_ + ancho_ <= texto_.size())
            MueveCaret(caret_ + ancho_, extender);
        break;
    // Example: ancho 10, caret 23 (column 3): Home goes to 20 and End to 29.
    case Qt::Key_Home: MueveCaret(caret_ - columna, extender); break;
    case Qt::Key_End: MueveCaret(caret_ - columna + ancho_ - 1, extender); break;
    // PageUp moves at most back to row 0. PageDown may go past the text, and MueveCaret clamps it
    // to the end.
    case Qt::Key_PageUp: MueveCaret(caret_ - std::min(caret_ / ancho_, FilasVisibles()) * ancho_, extender); break;
    case Qt::Key_PageDown: MueveCaret(caret_ + FilasVisibles() * ancho_, extender); break;
    default:
        // Delete and every other key change nothing.
        break;
    }
    e->accept();
}

void RejillaTexto::mousePressEvent(QMouseEvent* e)
{
    // Only the left button places the caret; Shift extends the selection from the anchor.
    if (e->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    MueveCaret(PosicionEn(e->position().toPoint()), e->modifiers() & Qt::ShiftModifier);
}

void RejillaTexto::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton)
        MueveCaret(PosicionEn(e->position().toPoint()), true);
}

void RejillaTexto::mouseReleaseEvent(QMouseEvent* e)
{
    // The middle button pastes the selection (where the system has one) at
    // the cell it is released on.
    if (e->button() != Qt::MiddleButton || !rect().contains(e->position().toPoint()))
        return;
    const QString text = PastedText(PasteSource::Selection);
    if (text.isEmpty())
        return;
    // The caret moves to the release point first, so the paste starts at that cell.
    MueveCaret(PosicionEn(e->position().toPoint()), false);
    PasteText(text);
}

void RejillaTexto::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    if (!TakeFocusForEditMenu())
        return;
    QPoint at = e->globalPos();
    // A menu opened from the keyboard appears under the caret's cell instead of at the pointer.
    if (e->reason() != QContextMenuEvent::Mouse) {
        const int fila = caret_ / ancho_ - primeraFila_;
        at = mapToGlobal(QPoint((caret_ % ancho_) * AnchoCelda(), kMargenSuperior + (fila + 1) * AltoFila()));
    }
    OpenEditMenu(this, at, {false, false, SelLength() > 0, !texto_.isEmpty()},
                 {[this] { QApplication::clipboard()->setText(SelText()); },
                  [this] { PasteFrom(PasteSource::Clipboard); }, [this] { SeleccionaTodo(); }});
}

void RejillaTexto::SeleccionaTodo()
{
    // The anchor goes to 0 and the caret to the end, so the selection covers the whole text.
    MueveCaret(0, false);
    MueveCaret(int(texto_.size()), true);
}

void RejillaTexto::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // Repainting here shows the caret; focusOutEvent repaints to hide it, since paintEvent draws
    // it only while the widget has focus.
    update();
}

void RejillaTexto::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}

void RejillaTexto::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionFrame marco;
    marco.initFrom(this);
    marco.lineWidth = 1;
    marco.midLineWidth = 0;
    marco.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &marco, &p, this);

    const int celda = AnchoCelda();
    const int alto = AltoFila();
    const QFontMetrics fm(font());
    const int inicioSel = SelStart();
    const int finSel = inicioSel + SelLength();
    // One extra row is drawn so that a partly visible bottom row still shows.
    const int filas = FilasVisibles() + 1;
    p.setFont(font());
    for (int f = 0; f < filas; ++f) {
        const int y = kMargenSuperior + f * alto;
        for (int c = 0; c < ancho_; ++c) {
            const int pos = (primeraFila_ + f) * ancho_ + c;
            // Rows are filled only as far as the text reaches; later cells stay blank.
            if (pos >= texto_.size())
                break;
            const QRect r(c * celda, y, celda, alto);
            const bool marcada = pos >= inicioSel && pos < finSel;
            if (marcada)
                p.fillRect(r, palette().color(QPalette::Highlight));
            const QChar ch = texto_.at(pos);
            // A blank cell gets the highlight when selected but no glyph.
            if (ch == u' ')
                continue;
            p.setPen(palette().color(marcada ? QPalette::HighlightedText : QPalette::Text));
            // Each character is centred in its fixed cell, whatever its own advance width.
            p.drawText(r.x() + (celda - fm.horizontalAdvance(ch)) / 2, y + fm.ascent(), QString(ch));
        }
    }
    if (hasFocus()) {
        const int fila = caret_ / ancho_ - primeraFila_;
        const int x = (caret_ % ancho_) * celda;
        // The caret is a one-pixel bar at the cell's left edge, kept at x ≥ 1 so it does not cover
        // the frame.
        p.fillRect(QRect(std::max(1, x), kMargenSuperior + fila * alto, 1, alto), palette().color(QPalette::Text));
    }
}

Control* RejillaTexto::CloneInto(QWidget* parent) const
{
    auto* r = new RejillaTexto(parent);
    CopyCommonTo(*r);
    r->SetFont(font());
    // The copy gets the width and text, but its caret and scroll start from their defaults.
    r->ancho_ = ancho_;
    r->texto_ = texto_;
    return r;
}

} // namespace kv::division
