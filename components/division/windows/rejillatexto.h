#pragma once
// The character grid of the long division as a control: the flat text shown
// as rows of exactly Ancho cells of 165 twips, each character drawn in its
// own cell. It keeps a text box's interface (Text,
// SelStart as the flat caret position, SelLength, the key and focus events)
// but the pupil can never change the length of its text: a typed character
// overwrites the one cell at the caret, whatever is selected, and moves the
// caret one cell right; pasted text (Ctrl+V, Shift+Insert,
// Ctrl+Shift+Insert, the mouse's middle button) is brought in as a text
// box's is, through the grid's PasteFilter, one cell after another; cut,
// drag and drop and undo do nothing. The right button opens a text box's
// edit menu, whose entries act as their keys do. Clicks
// put the caret in a cell and the arrow keys move it by a cell or a row; the
// rows scroll so that the caret's row stays in view. When the rows written
// (down to the last one that is not blank, or the caret's) do not all fit,
// a vertical scroll bar at the right edge shows that there is more and
// scrolls the rows.

#include "common/control.h"

#include <QFont>
#include <QString>
#include <QWidget>

class QScrollBar;

namespace kv::division {

class RejillaTexto : public QWidget, public Control {
    Q_OBJECT
public:
    // The width of one cell.
    static constexpr int kAnchoCeldaTwips = 165;

    explicit RejillaTexto(QWidget* parent);

    QString Text() const { return texto_; }
    void SetText(const QString& text);
    int SelStart() const { return std::min(caret_, ancla_); }
    void SetSelStart(int pos);
    int SelLength() const { return std::abs(caret_ - ancla_); }
    void SetSelLength(int length);
    QString SelText() const { return texto_.mid(SelStart(), SelLength()); }

    // Cells in a row.
    int Ancho() const { return ancho_; }
    void SetAncho(int celdas);
    void SetFont(const QFont& f);

    // The first row shown (the rows above it have scrolled out of view).
    int PrimeraFilaVisible() const { return primeraFila_; }
    int FilasVisibles() const;
    // The rows written: down to the last row that is not blank, or to the
    // caret's row when that lies lower.
    int FilasEscritas() const;
    // Whether the scroll bar shows (some written row is out of view).
    bool HayBarra() const;
    // The height, in twips, that shows `filas` whole rows.
    int AltoParaFilas(int filas) const;

    // Overwrites the cell at the caret with a character that the KeyPress
    // handlers let through; Ctrl+A selects every cell, Ctrl+C copies the
    // selection, Ctrl+V pastes.
    bool HandleKeyAscii(int keyAscii, bool changed, int shift) override;
    // Writes the first kMaxPasted characters of `text` from the caret on,
    // each through PasteFilter.
    void PasteText(const QString& text);
    bool PasteFrom(PasteSource source) override;
    Control* CloneInto(QWidget* parent) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int AltoFila() const;
    int AnchoCelda() const;
    int PosicionEn(QPoint p) const;
    // Moves the caret; the selection's other end stays only when extending.
    void MueveCaret(int pos, bool extender);
    void SeleccionaTodo();
    void MuestraCaret();
    void Escribe(QChar c);
    // The scroll bar follows the rows written and the first row shown.
    void AjustaBarra();

    QString texto_;
    int ancho_ = 1;
    int caret_ = 0;
    int ancla_ = 0;
    int primeraFila_ = 0;
    QScrollBar* barra_ = nullptr;
};

} // namespace kv::division
