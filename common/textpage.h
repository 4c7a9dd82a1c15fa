#pragma once
// The page of a multi-line box: how tall its text is, and the vertical
// scroll bar that shows exactly while the text does not fit.

#include <QObject>
#include <QTextOption>

#include <climits>

class QFont;
class QPlainTextEdit;

namespace kv {

// The height, in pixels, that the page of a multi-line box (its editor's
// viewport) needs to show every line of `text` (lines parted by LF): each
// line laid out in `font` with `option` (alignment, wrapping) within the
// page's `pageWidth` (any width when 0) less the document's `margin` on
// either side, the next below it, each line's leading included, the first
// below the top margin. Empty lines at the end show nothing and need no
// room. The count may stop once the height passes `enough`.
int PageHeightNeeded(const QString& text, const QFont& font, const QTextOption& option, int pageWidth, qreal margin,
                     int enough = INT_MAX);

// Shows the vertical scroll bar of a multi-line editor (of which it is a
// child) while its text, laid out on the page without the bar, is taller
// than the page; always when the box has a bar of its own. The decision is
// made again when the text, the editor's size or its font changes, and
// when Fit is called (a new frame). A page without the bar, which shows the
// whole of its text, never scrolls.
class PageScrollBar : public QObject {
public:
    explicit PageScrollBar(QPlainTextEdit* editor);
    void SetAlwaysShown(bool on);
    void Fit();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // Keeps a page without the vertical bar from scrolling.
    void hold();

    QPlainTextEdit* editor_;
    bool always_ = false;
};

} // namespace kv
