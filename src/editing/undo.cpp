#include "editing/undo.hpp"

#include "core/base/options.hpp"
#include "core/base/set_aside.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/movement.hpp"
#include "editing/recorded_edit.hpp"
#include "files/buffer_ring.hpp"
#include "terminal/status_messages.hpp"

#include <algorithm>

namespace vesk {
namespace {

enum class Replay { undoing, redoing };

struct KindWord {
    UndoKind kind;
    const char* word;
};

// clang-format off
constexpr KindWord kind_words[] = {
    {UNDO_ADDITION, "addition"},       {UNDO_WRAP_END, "addition"},
    {UNDO_BACKSPACE, "deletion"},      {UNDO_DELETE, "deletion"},
    {UNDO_LINE_BREAK, "line break"},   {UNDO_LINE_JOIN, "line join"},
    {UNDO_INDENT, "indent"},           {UNDO_UNINDENT, "unindent"},
    {UNDO_COMMENT, "comment"},         {UNDO_UNCOMMENT, "uncomment"},
    {UNDO_CUT, "cut"},                 {UNDO_CUT_TO_END, "cut"},
    {UNDO_PASTE, "paste"},             {UNDO_INSERTION, "insertion"},
    {UNDO_REPLACEMENT, "replacement"}, {UNDO_ERASURE, "erasure"},
};
// clang-format on

bool reports_wanted = true;

const char* describe_record(const UndoRecord& record)
{
    const KindWord* row = std::ranges::find(kind_words, record.kind, &KindWord::kind);
    return row != std::end(kind_words) ? row->word : record.description;
}

bool is_cut(UndoKind kind)
{
    return kind == UNDO_CUT || kind == UNDO_CUT_TO_END || kind == UNDO_ERASURE;
}

// Whether replaying the record takes away a stretch of any size, maybe with the view in it.
bool removes_stretch(UndoKind kind, Replay replay)
{
    return replay == Replay::redoing ? is_cut(kind) : kind == UNDO_PASTE || kind == UNDO_INSERTION;
}

void clear_anchors(const LineChain& lines)
{
    for (TextLine* line = lines.first(); line; line = line->next)
        line->anchored = false;
}

// Text that goes leaves its anchors on the line where it began. When cut text comes back they
// return to their own lines; any other text comes back without them, or they would multiply.
void exchange_again(TextChange& change, UndoKind kind, Replay replay, Region region)
{
    TextLine* const line = region.top.line;
    const bool anchored_before = line->anchored;
    const bool anchored_in_saved = change.saved_lines.first()->anchored;
    const bool restores_cut = replay == Replay::undoing && is_cut(kind);
    if (!restores_cut)
        clear_anchors(change.saved_lines);

    change = current_buffer->exchange_text(region, std::move(change.saved_lines));

    if (restores_cut)
        line->anchored = anchored_before && anchored_in_saved;
    else if (replay == Replay::redoing && kind == UNDO_LINE_JOIN)
        line->anchored = anchored_before;
    else if (replay == Replay::redoing && kind == UNDO_PASTE)
        line->anchored = false;
}

void replay_changes(UndoRecord& record, Replay replay)
{
    OpenBuffer& buffer = *current_buffer;
    const auto replay_change = [&](TextChange& change) {
        // The cursor goes along, so that each line is found from one nearby.
        buffer.set_cursor(buffer.position_at(change.start));
        const Region region{buffer.cursor(), buffer.position_at(change.end)};
        const bool loses_view = removes_stretch(record.kind, replay) && view_begins_within(region);
        exchange_again(change, record.kind, replay, region);
        if (loses_view)
            reposition_view(VIEW_KEEP_ROW);
    };

    if (replay == Replay::undoing)
        std::for_each(record.changes.rbegin(), record.changes.rend(), replay_change);
    else
        std::for_each(record.changes.begin(), record.changes.end(), replay_change);
}

void replay_record(UndoRecord& record, Replay replay)
{
    const bool undoing = replay == Replay::undoing;
    replay_changes(record, replay);
    move_to_line_and_byte(undoing ? record.cursor_before : record.cursor_after);

    if (record.kind == UNDO_COMPOSITE_BEGIN || record.kind == UNDO_COMPOSITE_END) {
        current_buffer->cursor_row = record.cursor_row;
        reposition_view(VIEW_KEEP_ROW);
    } else if (record.kind == UNDO_WRAP_END) {
        align_top_left_edge();
    }

    if (reports_wanted && !is_set(FLAG_ZERO))
        show_status_message(MESSAGE_PLAIN, undoing ? "Undid %s" : "Redid %s",
                            describe_record(record));
}

// The kind of the record with which a step that begins with this kind ends.
UndoKind last_kind_of_step(UndoKind first)
{
    switch (first) {
    case UNDO_WRAP_BEGIN:
        return UNDO_WRAP_END;
    case UNDO_WRAP_END:
        return UNDO_WRAP_BEGIN;
    case UNDO_COMPOSITE_BEGIN:
        return UNDO_COMPOSITE_END;
    case UNDO_COMPOSITE_END:
        return UNDO_COMPOSITE_BEGIN;
    default:
        return first;
    }
}

void begin_step()
{
    current_buffer->drop_mark();
    current_buffer->recent_action = UNDO_NONE;
}

void update_modified_flag()
{
    if (current_buffer->undo_stack.at_saved_position())
        note_buffer_unmodified();
    else
        note_buffer_modified();
}

} // namespace

void cmd_undo()
{
    UndoStack& stack = current_buffer->undo_stack;
    UndoRecord* record = stack.next_to_undo();
    if (!record) {
        show_status_message(MESSAGE_MISTAKE, "Nothing to undo");
        return;
    }

    begin_step();
    const UndoKind last_kind = last_kind_of_step(record->kind);
    do {
        record = stack.next_to_undo();
        stack.step_back();
        if (record->kind == UNDO_COMPOSITE_END)
            record->cursor_row = current_buffer->cursor_row;
        else if (record->kind != UNDO_WRAP_BEGIN && record->kind != UNDO_WRAP_END)
            replay_record(*record, Replay::undoing);
    } while (record->kind != last_kind);
    update_modified_flag();
}

void cmd_redo()
{
    UndoStack& stack = current_buffer->undo_stack;
    UndoRecord* record = stack.next_to_redo();
    if (!record) {
        show_status_message(MESSAGE_MISTAKE, "Nothing to redo");
        return;
    }

    begin_step();
    const UndoKind last_kind = last_kind_of_step(record->kind);
    do {
        record = stack.next_to_redo();
        stack.step_forward();
        if (record->kind != UNDO_WRAP_BEGIN && record->kind != UNDO_COMPOSITE_BEGIN)
            replay_record(*record, Replay::redoing);
    } while (record->kind != last_kind);
    update_modified_flag();
}

void undo_silently()
{
    const SetAside silence{reports_wanted, false};
    cmd_undo();
}

} // namespace vesk
