#include "common/inputline.h"

#include "common/editmenu.h"
#include "common/edittracker.h"
#include "common/keys.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace kv {

namespace {

class InputLine final : public QObject {
public:
    explicit InputLine(QLineEdit* line) : QObject(line), line_(line)
    {
        line->setAcceptDrops(false);
        // The text offered comes in by the same rule, and the pupil's edits
        // start from it.
        if (const QString offered = OneLinePasted(line->text()); offered != line->text())
            line->setText(offered);
        edits_ = new EditTracker(line);
        edits_->BringIn = [this](const QString& text) { bringIn(text); };
        line->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (obj != line_)
            return false;
        switch (ev->type()) {
        case QEvent::ContextMenu: {
            const QPoint at = EditMenuPoint(line_, *static_cast<QContextMenuEvent*>(ev));
            const EditMenuState state{line_->isReadOnly(), edits_->CanUndo(), line_->hasSelectedText(),
                                      !line_->text().isEmpty()};
            QLineEdit* line = line_;
            OpenEditMenu(line, at, state,
                         {[line] { line->copy(); }, [this] { bringIn(PastedText(PasteSource::Clipboard)); },
                          [line] { line->selectAll(); }});
            return true;
        }
        case QEvent::ShortcutOverride: {
            // These keys come to the filter as keys rather than as the
            // line's own shortcuts.
            auto* ke = static_cast<QKeyEvent*>(ev);
            if (!IsUndoKey(*ke) && !IsRedoKey(*ke) && !PasteKeyOf(*ke))
                return false;
            ke->accept();
            return true;
        }
        case QEvent::KeyPress:
            return keyPress(*static_cast<QKeyEvent*>(ev));
        case QEvent::InputMethod:
            return edits_->TakeInputMethod(*static_cast<QInputMethodEvent*>(ev));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            // The middle button pastes the selection where it is released.
            const auto* me = static_cast<QMouseEvent*>(ev);
            if (me->button() != Qt::MiddleButton)
                return false;
            if (ev->type() != QEvent::MouseButtonRelease || line_->isReadOnly())
                return true;
            if (const QString text = PastedText(PasteSource::Selection); !text.isEmpty()) {
                line_->setCursorPosition(line_->cursorPositionAt(me->position().toPoint()));
                bringIn(text);
            }
            return true;
        }
        default:
            return false;
        }
    }

private:
    bool keyPress(const QKeyEvent& e)
    {
        if (IsRedoKey(e)) {
            if (!line_->isReadOnly())
                edits_->Redo();
            return true;
        }
        if (IsUndoKey(e)) {
            if (!line_->isReadOnly())
                edits_->Undo();
            return true;
        }
        if (const auto source = PasteKeyOf(e)) {
            bringIn(PastedText(*source));
            return true;
        }
        if (IsMenuRequestKey(e)) {
            RequestKeyboardMenu(line_);
            return true;
        }
        if (IsAltCharacter(e))
            return true;
        // A key that brings several characters at once (a compose
        // sequence) and that the line would type: those a key can type of
        // them.
        if (const QString t = e.text(); t.size() > 1 && IsTypedChar(t.front()) && OneLinePasted(t) != t) {
            bringIn(t);
            return true;
        }
        edits_->KeyComing(e);
        return false;
    }

    // The one way in of text that is not typed: at the caret in place of
    // the selection, within the line's length, as one edit.
    void bringIn(const QString& text)
    {
        if (line_->isReadOnly())
            return;
        const QString cleaned = OneLinePasted(text);
        if (!cleaned.isEmpty())
            edits_->Edit(EditKind::Other, [&] { line_->insert(cleaned); });
    }

    QLineEdit* line_;
    EditTracker* edits_ = nullptr;
};

} // namespace

void MakeInputLine(QLineEdit* line)
{
    if (line)
        new InputLine(line);
}

} // namespace kv
