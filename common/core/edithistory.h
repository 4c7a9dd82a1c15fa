#pragma once
// What a text box's Ctrl+Z takes back and Ctrl+Y brings again: the states
// of its text before and after each edit the pupil made (a run of typing,
// a paste, a cut, a deletion), with the selection of each.

#include <QString>

#include <cstddef>
#include <deque>
#include <optional>

namespace kv {

// A box's text with its selection: the anchor stays where the selection
// started, the caret is where the next typed character goes (both equal
// when nothing is selected).
struct TextState {
    QString text;
    int anchor = 0;
    int caret = 0;
    bool operator==(const TextState&) const = default;
};

// Typed characters, and characters erased one at a time, each where the
// last one left the caret, make a run that is taken back as one edit.
enum class EditKind { Typing, ErasingBack, ErasingForward, Other };

class EditHistory {
public:
    // The pupil's edit took the box from `before` to `after`. A character
    // typed (or erased) with nothing selected, right where the edit before
    // it of the same kind left the box, joins that edit. Whatever had been
    // taken back can no longer be brought again.
    void Record(const TextState& before, const TextState& after, EditKind kind);
    // The last edit, with nothing taken back since, left the box as
    // `after` (the window moved the caret once the edit was written): Ctrl+Y
    // brings it back so. The next edit starts a step of its own.
    void AmendLast(const TextState& after);
    // The text was set anew: nothing to take back or bring again.
    void Clear();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The state before the last edit, which is then taken back; nothing
    // when there is none.
    std::optional<TextState> Undo();
    // The state after the last edit taken back, which is then made again.
    std::optional<TextState> Redo();

    // The oldest edits go beyond this many.
    static constexpr std::size_t kMaxEdits = 100;

private:
    struct Edit {
        TextState before, after;
        EditKind kind;
    };
    // Takes the last edit of `from` to `to`; null when there is none.
    const Edit* Move(std::deque<Edit>& from, std::deque<Edit>& to);
    std::deque<Edit> undo_, redo_;
    // The last edit recorded may take in the next one of its run: not once
    // an edit has been taken back or brought again.
    bool joinable_ = false;
};

} // namespace kv
