/*
 * Keeps edits in one sequence in which undo_position_ counts the records in effect: undo takes the
 * record just below that point, redo the one at it, and a push first discards whatever could be
 * redone.
 */
#include "core/model/undo_record.hpp"

namespace vesk {

void UndoRecord::remember(TextChange change)
{
    if (changes.empty() || changes.back().end != change.start) {
        changes.push_back(std::move(change));
        return;
    }
    changes.back().end = change.end;
    changes.back().saved_lines.append_stretch(std::move(change.saved_lines));
}

UndoRecord& UndoStack::push(UndoKind kind, TextAddress cursor)
{
    drop_undo_records_above(undo_position_);
    UndoRecord& record = records_.emplace_back();
    record.kind = kind;
    record.cursor_before = record.cursor_after = cursor;
    ++undo_position_;
    return record;
}

void UndoStack::push_under_newest(UndoKind kind)
{
    push(kind, records_.back().cursor_before);
    // push() left the marker on top, so trading places puts it beneath the record it introduces.
    std::swap(records_[undo_position_ - 1], records_[undo_position_ - 2]);
}

UndoRecord* UndoStack::next_to_undo()
{
    return undo_position_ > 0 ? &records_[undo_position_ - 1] : nullptr;
}

UndoRecord* UndoStack::next_to_redo()
{
    return undo_position_ < records_.size() ? &records_[undo_position_] : nullptr;
}

void UndoStack::drop_undo_records_above(std::size_t position)
{
    while (records_.size() > position)
        records_.pop_back();
    // A saved state among the dropped records can no longer be reached by redoing.
    if (undo_at_save_ > position)
        forget_saved_position();
}

} // namespace vesk
