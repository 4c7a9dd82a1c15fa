#pragma once
// Text boxes: single-line and multi-line, with the key and selection rules of the windows.

#include "common/control.h"
#include "common/edittracker.h"
#include "common/textpage.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace kv {

// ---------------------------------------------------------------- TextBox
// A text box, single-line or multi-line (chosen when it is created).
// Typed characters are inserted by the box itself after the KeyPress
// handlers have seen them, so that a handler can drop (KeyAscii = 0) or
// replace any character. Text that comes in any other way (Ctrl+V,
// Shift+Insert, Ctrl+Shift+Insert, the mouse's middle button, an input
// method, an assistive tool) is brought in by PasteText as one act: at the
// caret (or in place of what an input method or a tool names), in the order
// pasted, through the box's PasteFilter and its maximum length, its first
// kMaxPasted characters only, in one change of its text; the KeyPress
// handlers and the paste key's own character never reach it (textpaste.cpp,
// accessibleeditors.h).
// The editor inside never pastes by itself, and has no menu of its own.
// Boxes take no drops.
// Ctrl+Z takes back the pupil's last edit (a run of typing or of erasing, a
// paste, a cut, a deletion, a key the window wrote for the pupil with
// SetTextAsTyped), with the selection as it was; Ctrl+Y and Ctrl+Shift+Z
// bring it back, with the caret where the window left it after the edit.
// These keys go through the KeyPress handlers first, as every key does;
// so does Ctrl+A, which selects the whole text. Text set by code starts a
// new history (edittracker.h).
// After each edit the box shows the line that holds the caret (a page that
// shows the whole text does not scroll: textpage.h). A right click, the
// menu key or Shift+F10 opens the edit menu (editmenu.h), unless the window
// takes the box's mouse itself.
// Locked boxes are read-only, take no pasted text, but still take the focus
// and raise key and mouse events.
// Multi-line text uses CR LF between lines, and SelStart counts both.
// The selection stays as the code or the pupil left it when the box loses
// the focus, when its window is shown, activated or deactivated, and while
// a message box is open; HideSelection only decides whether it shows while
// the box has no focus.
class TextBox : public QWidget, public Control {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent, bool multiLine = false);

    QString Text() const;
    void SetText(const QString& text);
    // Puts `text` in the box with the caret at `selStart` as an edit of the
    // pupil's: for a window that writes the pupil's key into the box itself
    // (a row typed over a template keeps its columns). Ctrl+Z takes it back
    // with the caret as it was, Ctrl+Y brings it again.
    void SetTextAsTyped(const QString& text, int selStart);
    int SelStart() const;
    void SetSelStart(int pos);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    void SetSelText(const QString& text);
    // Selects the whole text (caret at 0, length of the text) so that it
    // stands out: from then on the box shows its selection without the
    // focus too.
    void Highlight();

    bool MultiLine() const { return multiLine_; }
    bool Locked() const { return locked_; }
    void SetLocked(bool on);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n); // 0 = no limit
    int Alignment() const { return alignment_; }
    void SetAlignment(int a);
    int BorderStyle() const { return border_; }
    void SetBorderStyle(int b); // 0 none, 1 fixed single
    OleColor BackColor() const { return back_; }
    void SetBackColor(OleColor c);
    OleColor ForeColor() const { return fore_; }
    void SetForeColor(OleColor c);
    // False: the selection stays visible while the box has no focus.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool on);
    // 0 none, 1 horizontal, 2 vertical, 3 both: the bars a multi-line box
    // always shows (a horizontal one keeps each line unwrapped). Without a
    // vertical one, the box shows it only while its text is taller than
    // its page.
    int ScrollBars() const { return scrollBars_; }
    void SetScrollBars(int bars);
    // A box that a screen reader speaks whenever the window changes its
    // text, wherever the focus is: the sentences written for a pupil who
    // cannot see the screen. Each new text the code gives it (SetText,
    // SetSelText, a shorter maximum length) is announced whole, once
    // (announcer.h); an empty one is not, nor the pupil's own edits, which
    // the reader echoes itself. What it says reaches the reader that way
    // alone: a selection the code makes while the box has no focus (a
    // highlighted message) is not the reader's to say again.
    bool Spoken() const { return spoken_; }
    void SetSpoken(bool on);

    QWidget* focusWidget() const override;
    Control* CloneInto(QWidget* parent) const override;

    // The box's own processing of a character that no handler dropped:
    // Ctrl+A selects all, Ctrl+C copies, Ctrl+V pastes, Ctrl+X cuts, Ctrl+Z
    // undoes and Ctrl+Y redoes.
    void DefaultKeyPress(int keyAscii);
    bool HandleKeyAscii(int keyAscii, bool changed, int shift) override;
    // Whether Ctrl+Z has an edit to take back.
    bool CanUndo() const { return edits_->CanUndo(); }
    // Brings pasted text in at the caret in place of the selection (see
    // Control::BringInPasted): what the paste filter lets through goes in at
    // once, one change of the text. Enter types a new line only in a
    // multi-line box whose keys reach no KeyPress handler; elsewhere it may
    // press "Hecho", and a pasted line break comes in as a blank.
    void PasteText(const QString& text);
    // Pastes the clipboard as Ctrl+V does.
    void Paste();
    // Pastes the clipboard or the selection at the caret.
    bool PasteFrom(PasteSource source) override;

protected:
    void resizeEvent(QResizeEvent*) override;
    void childEvent(QChildEvent* e) override;

private:
    void applyColors();
    void onEdited();
    // Runs `change`, a change of the text by code: a spoken box has a
    // screen reader say its new text.
    void changeByCode(const std::function<void()>& change);
    // Puts `text` in place of the selection, one step of the history.
    void replaceSelection(const QString& text);
    // Puts `text` in the editor as it is (within the maximum length).
    void putText(const QString& text);
    // Runs `change`, an edit of the pupil's, as one step of the history.
    void edit(EditKind kind, const std::function<void()>& change);
    // Brings the line that holds the caret into the page.
    void showCaret();
    void copySelection();
    void selectAll();
    void openEditMenu(QPoint globalPos);
    bool eventFilter(QObject* obj, QEvent* ev) override;
    int toVb(int qtPos) const;
    int toQt(int vbPos) const;

    // The paste path (textpaste.cpp).
    // The selection pasted with the middle button at a point of the editor.
    void pasteAt(const QPointF& pos);
    // Puts pasted text (LF between lines) in place of the selection, within
    // the maximum length.
    void insertPasted(QString text);

    bool multiLine_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    bool locked_ = false;
    int maxLength_ = 0;
    int alignment_ = AlignLeft;
    int border_ = 1;
    OleColor back_ = colors::WindowBackground;
    OleColor fore_ = colors::WindowText;
    bool hideSelection_ = true;
    bool spoken_ = false;
    // Inside changeByCode (nested calls count).
    int byCode_ = 0;
    int scrollBars_ = 0;
    QString lastText_;
    EditTracker* edits_;
    PageScrollBar* page_ = nullptr;
};

} // namespace kv
