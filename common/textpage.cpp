#include "common/textpage.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextLayout>

#include <cmath>

namespace kv {

int PageHeightNeeded(const QString& text, const QFont& font, const QTextOption& option, int pageWidth, qreal margin,
                     int enough)
{
    // Each line as the editor's document layout lays out a block.
    qsizetype fin = text.size();
    while (fin > 0 && text.at(fin - 1) == u'\n')
        --fin;
    if (fin == 0)
        return 0;
    const qreal ancho = pageWidth > 0 ? pageWidth - 2 * margin : qreal(INT_MAX);
    QTextLayout layout(QString(), font);
    layout.setTextOption(option);
    qreal alto = margin;
    for (const QStringView linea : QStringView(text).first(fin).tokenize(u'\n')) {
        layout.setText(linea.toString());
        layout.beginLayout();
        while (alto <= enough) {
            QTextLine l = layout.createLine();
            if (!l.isValid())
                break;
            l.setLeadingIncluded(true);
            l.setLineWidth(ancho);
            alto += l.height();
            if (l.leading() < 0)
                alto += std::ceil(l.leading());
        }
        layout.endLayout();
        if (alto > enough)
            break;
    }
    return int(std::ceil(alto));
}

PageScrollBar::PageScrollBar(QPlainTextEdit* editor) : QObject(editor), editor_(editor)
{
    connect(editor, &QPlainTextEdit::textChanged, this, &PageScrollBar::Fit);
    // The editor would scroll by a line to bring the caret to an empty last
    // line, or to a last line that ends within a pixel or two of the
    // bottom, and hide the first line with no scroll bar to say so.
    connect(editor->verticalScrollBar(), &QScrollBar::rangeChanged, this, &PageScrollBar::hold);
    editor->installEventFilter(this);
}

void PageScrollBar::SetAlwaysShown(bool on)
{
    always_ = on;
    Fit();
}

bool PageScrollBar::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == editor_ && (ev->type() == QEvent::Resize || ev->type() == QEvent::FontChange))
        Fit();
    return false;
}

void PageScrollBar::Fit()
{
    bool barra = always_;
    if (!barra && !editor_->document()->isEmpty()) {
        // The page without the vertical bar: the inside of the frame, less
        // the box's own horizontal bar. The decision does not depend on the
        // bar itself, so that it holds once the bar narrows the page (and
        // the text, wrapped narrower, grows taller still).
        const QRect dentro = editor_->contentsRect();
        int alto = dentro.height();
        if (editor_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
            alto -= editor_->horizontalScrollBar()->sizeHint().height();
        const QTextDocument* doc = editor_->document();
        barra = PageHeightNeeded(editor_->toPlainText(), editor_->font(), doc->defaultTextOption(), dentro.width(),
                                 doc->documentMargin(), alto)
                > alto;
    }
    const Qt::ScrollBarPolicy politica = barra ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (editor_->verticalScrollBarPolicy() != politica)
        editor_->setVerticalScrollBarPolicy(politica);
    hold();
}

void PageScrollBar::hold()
{
    QScrollBar* barra = editor_->verticalScrollBar();
    if (barra->maximum() > 0 && editor_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        barra->setRange(0, 0);
}

} // namespace kv
