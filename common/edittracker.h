#pragma once
// Undo and redo of an editor (a one-line or a multi-line one): which of its
// changes are the pupil's edits, what Ctrl+Z takes back and what Ctrl+Y
// brings again (the steps themselves: common/core/edithistory.h).

#include "common/core/edithistory.h"

#include <QObject>

#include <functional>
#include <optional>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace kv {

// Watches one editor, of which it is a child. Every change of the editor's
// text is an edit of the pupil's unless the program set the text (SetByCode)
// or the tracker itself put a step back: an edit the program makes for the
// pupil goes through Edit, one the editor makes on a key of its own is seen
// coming (KeyComing), and any other (a drop, a line's own paste) is taken
// from the box as the last edit left it. The editor's own undo is not used.
// Text that comes in from outside at a place of its own (an input method's
// commit, an assistive tool's writing) comes in there through BringIn, the
// owner's way in for a paste, as one step (AtRange).
class EditTracker : public QObject {
public:
    explicit EditTracker(QLineEdit* line);
    explicit EditTracker(QPlainTextEdit* plain);

    // The tracker of `editor`, or null when it has none.
    static EditTracker* Of(const QObject* editor);

    bool ReadOnly() const;
    // The text and the selection, in the editor's positions.
    TextState State() const;
    bool CanUndo() const { return history_.CanUndo(); }

    // Runs `change`, an edit of the pupil's, as one step of the history
    // (of `kind`'s run). Within another edit, or while a step is put back,
    // it is part of that one.
    void Edit(EditKind kind, const std::function<void()>& change);
    // Runs `change`, which sets the text by code: a new history starts.
    void SetByCode(const std::function<void()>& change);
    // Runs `change`, which moves the caret or the selection by code. Right
    // after an edit (the pupil has not moved them since), that is where the
    // edit leaves the box: Ctrl+Y brings it back there. The edit then takes
    // in no further typing.
    void MoveByCode(const std::function<void()>& change);
    // The editor is about to act on `key` itself: what it changes is an
    // edit of the pupil's.
    void KeyComing(const QKeyEvent& key);
    // Ctrl+Z and Ctrl+Y.
    void Undo() { step(false); }
    void Redo() { step(true); }

    // How the editor's owner brings in text that is not typed: at the caret
    // in place of the selection, through the owner's rules, as a paste.
    std::function<void(const QString&)> BringIn;
    // Runs `act` with [from, to) selected (editor positions, kept within
    // the text), as one step of the pupil's: Ctrl+Z brings the text, the
    // caret and the selection back as they were before. Where `act`
    // changes neither the text nor the range selected, the caret and the
    // selection go back as they were.
    // A read-only editor takes none of it.
    void AtRange(int from, int to, const std::function<void()>& act);
    // `text` brought in by BringIn in place of [from, to), as AtRange runs
    // it.
    void BringInAt(int from, int to, const QString& text);
    // An input method's event: where it commits text, the commit comes in
    // by BringIn in place of what it replaces (the selection, and the
    // characters the event names around the caret) as one step, and then
    // the editor takes the rest of the event, so that a composition that
    // goes on shows after the committed text. A read-only editor takes
    // none of the event. Returns false, and does nothing, where the event
    // commits nothing: the editor takes it itself (a composition shows as
    // the event gives it).
    bool TakeInputMethod(QInputMethodEvent& e);

    // Run after each edit and each step put back, while the editor is
    // there (the box shows its caret).
    std::function<void()> AfterChange;

private:
    EditTracker(QObject* editor, QLineEdit* line, QPlainTextEdit* plain);
    QWidget* editor() const;
    void restore(const TextState& s);
    void select(int from, int to);
    void step(bool redo);
    void textChanged();

    QLineEdit* line_;
    QPlainTextEdit* plain_;
    EditHistory history_;
    // As the last edit, step or code left the box.
    TextState shown_;
    // As a key that the editor acts on itself found the box, and what kind
    // of edit it makes.
    std::optional<TextState> keyBefore_;
    EditKind keyKind_ = EditKind::Other;
    bool editing_ = false;
    bool restoring_ = false;
    bool settingByCode_ = false;
    int codeSets_ = 0;
    // The last thing that changed the text was an edit recorded in the
    // history, which a caret moved by code may still complete.
    bool lastWasEdit_ = false;
};

} // namespace kv
