// What is remembered of each edit, and the stack on which a buffer keeps it.
//
// Whatever its kind, a record holds the very exchanges of text that the edit made, so replaying
// it is exact. The kind decides only what is reported and which edits may share one record.
#pragma once

#include "core/model/text_line.hpp"

#include <deque>
#include <optional>
#include <vector>

namespace vesk {

enum UndoKind : std::uint8_t {
    UNDO_ADDITION,
    UNDO_LINE_BREAK,
    UNDO_BACKSPACE,
    UNDO_DELETE,
    UNDO_LINE_JOIN,
    UNDO_REPLACEMENT,
    UNDO_WRAP_BEGIN,
    UNDO_WRAP_END,
    UNDO_INDENT,
    UNDO_UNINDENT,
    UNDO_COMMENT,
    UNDO_UNCOMMENT,
    UNDO_ERASURE,
    UNDO_CUT,
    UNDO_CUT_TO_END,
    UNDO_PASTE,
    UNDO_INSERTION,
    UNDO_COMPOSITE_BEGIN,
    UNDO_COMPOSITE_END,
    UNDO_COPY, ///< Never a record: the recent action after a line was copied.
    UNDO_NONE, ///< Never a record: no edit can be continued.
};

/// A position by line number, which outlives the lines themselves.
struct TextAddress {
    LineNumber line;
    std::size_t byte;

    friend bool operator==(TextAddress, TextAddress) = default;
};

inline TextAddress address_of(TextPosition position)
{
    return {position.line->number, position.byte};
}

/// The text from `start` to `end` stands where `saved_lines` once stood. Exchanging the two
/// undoes the change, and exchanging them again redoes it.
struct TextChange {
    TextAddress start, end;
    LineChain saved_lines;
};

struct UndoRecord {
    UndoKind kind = UNDO_NONE;

    /// For the markers around a composite: the cursor's screen row, and what the group did.
    int cursor_row = 0;
    const char* description = nullptr;

    TextAddress cursor_before{}, cursor_after{};
    std::vector<TextChange> changes;

    /// A change that begins where the one before it ended becomes part of that one.
    void remember(TextChange change);
};

class UndoStack {
public:
    /// Puts a new record on top, in place of those that could have been redone.
    UndoRecord& push(UndoKind kind, TextAddress cursor);

    /// Slips a marker in under the top record, which thereby becomes the first of a group.
    void push_under_newest(UndoKind kind);

    /// The record that the next undo reverses, and the one that the next redo applies; or null.
    UndoRecord* next_to_undo();
    UndoRecord* next_to_redo();

    void step_back() { --undo_position_; }
    void step_forward() { ++undo_position_; }

    bool at_saved_position() const { return undo_at_save_ == undo_position_; }
    void note_saved() { undo_at_save_ = undo_position_; }

    /// For text that is not on disk in any of its states.
    void forget_saved_position() { undo_at_save_.reset(); }

private:
    void drop_undo_records_above(std::size_t position);

    std::deque<UndoRecord> records_;
    std::size_t undo_position_ = 0; // how many records are in effect
    std::optional<std::size_t> undo_at_save_ = 0;
};

} // namespace vesk
