/*
 * Keeps two stacks of before/after states: Record pushes onto the undo stack and empties the redo
 * stack, while Undo and Redo move the newest entry across and return its before or after state.
 * joinable_ lets a run of typing or erasing grow its last entry; Clear, AmendLast, Undo and Redo
 * all reset it.
 */
#include "common/core/edithistory.h"

namespace kv {

void EditHistory::Record(const TextState& before, const TextState& after, EditKind kind)
{
    redo_.clear();
    // Typing "a" and then "b" joins: the second edit's before equals the first's after, and its
    // caret is collapsed. The Other kind and selections never join.
    const bool run = kind != EditKind::Other && joinable_ && !undo_.empty() && undo_.back().kind == kind
        && undo_.back().after == before && before.anchor == before.caret;
    joinable_ = true;
    if (run) {
        undo_.back().after = after;
        return;
    }
    undo_.push_back({before, after, kind});
    // Past 100 entries the oldest is dropped, so long sessions keep a bounded memory.
    if (undo_.size() > kMaxEdits)
        undo_.pop_front();
}

void EditHistory::AmendLast(const TextState& after)
{
    if (undo_.empty() || !redo_.empty())
        return;
    undo_.back().after = after;
    joinable_ = false;
}

void EditHistory::Clear()
{
    undo_.clear();
    redo_.clear();
    joinable_ = false;
}

const EditHistory::Edit* EditHistory::Move(std::deque<Edit>& from, std::deque<Edit>& to)
{
    if (from.empty())
        return nullptr;
    to.push_back(from.back());
    from.pop_back();
    joinable_ = false;
    return &to.back();
}

std::optional<TextState> EditHistory::Undo()
{
    const Edit* e = Move(undo_, redo_);
    return e ? std::optional(e->before) : std::nullopt;
}

std::optional<TextState> EditHistory::Redo()
{
    const Edit* e = Move(redo_, undo_);
    return e ? std::optional(e->after) : std::nullopt;
}

} // namespace kv
