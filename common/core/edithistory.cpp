#include "common/core/edithistory.h"

namespace kv {

void EditHistory::Record(const TextState& before, const TextState& after, EditKind kind)
{
    redo_.clear();
    const bool run = kind != EditKind::Other && joinable_ && !undo_.empty() && undo_.back().kind == kind
        && undo_.back().after == before && before.anchor == before.caret;
    joinable_ = true;
    if (run) {
        undo_.back().after = after;
        return;
    }
    undo_.push_back({before, after, kind});
    if (undo_.size() > kMaxEdits)
        undo_.pop_front();
}

void EditHistory::Clear()
{
    undo_.clear();
    redo_.clear();
    joinable_ = false;
}

std::optional<TextState> EditHistory::Undo()
{
    if (undo_.empty())
        return std::nullopt;
    redo_.push_back(undo_.back());
    undo_.pop_back();
    joinable_ = false;
    return redo_.back().before;
}

std::optional<TextState> EditHistory::Redo()
{
    if (redo_.empty())
        return std::nullopt;
    undo_.push_back(redo_.back());
    redo_.pop_back();
    joinable_ = false;
    return undo_.back().after;
}

} // namespace kv
