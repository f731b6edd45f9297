#include "editing/deletion.hpp"

#include "core/base/characters.hpp"
#include "core/base/options.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/cut_and_paste.hpp"
#include "editing/movement.hpp"
#include "editing/recorded_edit.hpp"
#include "terminal/redraw.hpp"

namespace vesk {
namespace {

// Undoing a Backspace puts the cursor after what comes back.
void push_deletion_record(UndoKind record_kind, UndoKind key_kind, Region region)
{
    push_undo_record(record_kind).cursor_before =
        address_of(key_kind == UNDO_BACKSPACE ? region.bottom : region.top);
}

void erase_within_line(UndoKind kind)
{
    const TextPosition at = current_buffer->cursor();
    const Region character{at, {at.line, find_next_char_start(at.line->text, at.byte)}};
    const std::size_t old_extra_rows = count_extra_rows(at.line);

    // A deletion right next to the previous one, on either side, shares its record.
    UndoRecord* previous = continuable_record(kind);
    if (previous && previous->cursor_after == address_of(character.top))
        previous->cursor_before = previous->cursor_after;
    else if (!previous || previous->cursor_after != address_of(character.bottom))
        push_deletion_record(kind, kind, character);

    remove_region(character);
    finish_undo_record(kind);
    redraw_after_edit(old_extra_rows);
}

void join_next_line(UndoKind kind)
{
    const OpenBuffer& buffer = *current_buffer;
    TextLine* const next = buffer.cursor_line->next;
    if (!next)
        return;

    // The final line break stays. A Backspace has then only stepped over it, which changes no
    // text, but leaves no edit to continue either.
    if (!next->next && buffer.cursor_byte > 0 && !is_set(FLAG_NONEWLINES)) {
        if (kind == UNDO_BACKSPACE)
            current_buffer->recent_action = UNDO_NONE;
        return;
    }
    const Region line_break{buffer.cursor(), start_of(next)};
    push_deletion_record(UNDO_LINE_JOIN, kind, line_break);
    remove_region(line_break);
}

bool zaps_marked_region()
{
    return current_buffer->has_mark() && is_set(FLAG_ZAP);
}

} // namespace

void erase_char_at_cursor(UndoKind kind)
{
    current_buffer->want_cursor_column();
    if (current_buffer->cursor_at_line_end())
        join_next_line(kind);
    else
        erase_within_line(kind);
}

void cmd_delete()
{
    if (zaps_marked_region()) {
        cmd_zap();
        return;
    }
    // A character takes the marks that combine with it along; a line break takes nothing.
    const bool joins_lines = current_buffer->cursor_at_line_end();
    erase_char_at_cursor(UNDO_DELETE);
    while (!joins_lines &&
           is_zero_columns_wide(current_buffer->cursor_line->text, current_buffer->cursor_byte))
        erase_char_at_cursor(UNDO_DELETE);
}

void cmd_backspace()
{
    OpenBuffer& buffer = *current_buffer;
    if (zaps_marked_region()) {
        cmd_zap();
    } else if (buffer.cursor_byte > 0) {
        buffer.cursor_byte = find_prev_char_start(buffer.cursor_line->text, buffer.cursor_byte);
        erase_char_at_cursor(UNDO_BACKSPACE);
    } else if (buffer.cursor_line->previous) {
        cmd_left();
        erase_char_at_cursor(UNDO_BACKSPACE);
    }
}

} // namespace vesk
