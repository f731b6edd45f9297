/*
 * Takes text out of the current buffer or puts it in, with each change under an undo record. A cut
 * or copy settles its region first, from the mark or else from the cursor line, clones it where
 * the text is to be kept, and only then removes anything. append_next_cut, together with the
 * newest undo record or the buffer's recent action, decides whether a repeated command adds to the
 * cut buffer or starts it afresh.
 */
#include "editing/cut_and_paste.hpp"

#include "core/base/options.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/movement.hpp"
#include "editing/new_lines.hpp"
#include "editing/recorded_edit.hpp"
#include "editing/word_steps.hpp"
#include "files/buffer_ring.hpp"
#include "terminal/redraw.hpp"
#include "terminal/status_messages.hpp"

#include <algorithm>

namespace vesk {
namespace {

// What a cut or a copy takes when nothing is marked.
Region find_unmarked_region()
{
    const OpenBuffer& buffer = *current_buffer;
    TextLine* const line = buffer.cursor_line;
    const TextPosition after_line = line->next ? start_of(line->next) : end_of(line);
    if (!is_set(FLAG_CUTFROMCURSOR))
        return {start_of(line), after_line};
    // With "abcdef" and the cursor at byte 2, the first cut takes "cdef"; the cursor is then at
    // the line end, and the next cut takes the line break alone.
    return {buffer.cursor(), buffer.cursor_at_line_end() ? after_line : end_of(line)};
}

// Whether nothing follows but, perhaps, a final line break that would only come back.
bool is_at_end_of_text(TextPosition position)
{
    const TextLine* next = position.line->next;
    // An empty line just before the final one can still be removed, which is why byte 0 does not
    // count as the end there.
    return position == end_of(position.line) &&
           (!next || (!next->next && position.byte > 0 && !is_set(FLAG_NONEWLINES)));
}

void report_nothing_cut()
{
    show_plain_message("Nothing was cut");
}

void drop_mark_and_redraw()
{
    current_buffer->drop_mark();
    full_redraw_pending = true;
}

// Needs a record that the caller has pushed or found to continue. Whether the view begins in the
// region must be asked before the removal, while that text still exists.
void remove_under_newest_record(Region region, UndoKind kind)
{
    const bool loses_view = view_begins_within(region);
    remove_region(region);
    finish_undo_record(kind);

    if (loses_view)
        reposition_view(VIEW_KEEP_ROW);
    current_buffer->want_cursor_column();
    full_redraw_pending = true;
}

// The marked region, or the line or the rest of it. Only UNDO_CUT keeps the text for pasting.
void cut_into_cutbuffer(UndoKind kind)
{
    const bool marked = current_buffer->has_mark();
    // Must come before the mark is dropped, because the mark is one end of the region.
    const Region region = marked ? current_buffer->find_marked_region() : find_unmarked_region();
    drop_mark_and_redraw();
    if (marked ? region.empty() : is_at_end_of_text(region.top)) {
        report_nothing_cut();
        return;
    }

    // A run goes on only without a mark, with the flag still set and with a record of this kind to
    // continue. The text is then appended, and the removal falls under that same record.
    const bool continues_run = !marked && append_next_cut && continuable_record(kind);
    if (kind == UNDO_CUT) {
        if (!continues_run)
            cut_buffer = {};
        cut_buffer.append_stretch(clone_line_chain(region));
    }
    if (!continues_run)
        push_undo_record(kind);
    remove_under_newest_record(region, kind);

    append_next_cut = !marked;
    erase_status_message();
}

void copy_selection()
{
    const Region region = current_buffer->find_marked_region();
    // With anything but UNDO_COPY here, the next cmd_copy() starts afresh instead of adding to the
    // marked text.
    current_buffer->recent_action = UNDO_NONE;
    drop_mark_and_redraw();
    if (region.empty())
        show_plain_message("Copied nothing");
    else
        cut_buffer = clone_line_chain(region);
}

void copy_line()
{
    OpenBuffer& buffer = *current_buffer;
    const Region region = find_unmarked_region();
    // cmd_copy() has emptied the cut buffer unless a run goes on. Lines in it therefore mean that
    // the run has reached the end, where each repeat would add the last line once more.
    const bool at_end_of_buffer = buffer.cursor() == end_of(buffer.last_line());
    if (region.empty() || (at_end_of_buffer && cut_buffer.has_lines())) {
        show_plain_message("Copied nothing");
        return;
    }

    cut_buffer.append_stretch(clone_line_chain(region));
    // From the bottom of the region, a repeated copy takes the line that follows.
    move_cursor_to(region.bottom, VIEW_FOLLOW);
    buffer.recent_action = UNDO_COPY;
    append_next_cut = true;
}

} // namespace

void cmd_cut()
{
    cut_into_cutbuffer(UNDO_CUT);
}

void cmd_zap()
{
    cut_into_cutbuffer(UNDO_ERASURE);
}

void cmd_cutrestoffile()
{
    const Region region{current_buffer->cursor(), end_of(current_buffer->last_line())};
    if (is_at_end_of_text(region.top)) {
        report_nothing_cut();
        return;
    }
    // The clone has to come first, since cut_away() removes the text without keeping it.
    cut_buffer = clone_line_chain(region);
    cut_away(region, UNDO_CUT_TO_END);
    erase_status_message();
}

// Chopping joins lines only when the cursor starts at their boundary.
void cmd_chopwordleft()
{
    const TextPosition cursor = current_buffer->cursor();
    if (cursor == start_of(current_buffer->first_line())) {
        report_nothing_cut();
        return;
    }

    TextPosition from = step_back_to_word_start(cursor);
    // When the word starts on an earlier line, a cursor at byte 2 behind two blanks removes just
    // those blanks. From byte 0, the cut reaches back to the end of that earlier line.
    if (from.line != cursor.line)
        from = cursor.byte > 0 ? start_of(cursor.line) : end_of(from.line);
    drop_mark_and_redraw();
    cut_away({from, cursor}, UNDO_CUT);
}

void cmd_chopwordright()
{
    const TextPosition cursor = current_buffer->cursor();
    drop_mark_and_redraw();
    if (is_at_end_of_text(cursor)) {
        report_nothing_cut();
        return;
    }

    TextPosition to = step_forward_over_word(cursor, preferred_word_stop());
    // Unless the cursor is already at the line end, the cut stops there, even when the next word
    // begins on a later line.
    if (!current_buffer->cursor_at_line_end())
        to = std::min(to, end_of(cursor.line));
    cut_away({cursor, to}, UNDO_CUT);
}

void cmd_copy()
{
    const OpenBuffer& buffer = *current_buffer;
    append_next_cut = append_next_cut && !buffer.has_mark() && buffer.recent_action == UNDO_COPY;
    if (!append_next_cut)
        cut_buffer = {};

    erase_status_message();
    if (buffer.has_mark())
        copy_selection();
    else
        copy_line();
}

void cmd_paste()
{
    // A clone is pasted, so that the cut buffer keeps its text for the next paste.
    if (cut_buffer.has_lines())
        paste_line_list(clone_line_chain(cut_buffer.whole()));
    else
        show_status_message(MESSAGE_MISTAKE, "Cutbuffer is empty");
}

void cut_away(Region region, UndoKind kind)
{
    push_undo_record(kind);
    remove_under_newest_record(region, kind);
}

void insert_lines(LineChain text, UndoKind kind)
{
    // No edit, which must not take away what could be redone.
    if (text.whole().empty())
        return;

    // Taken before the splice, so that the row where the text went in can be compared with where
    // the cursor is afterwards.
    const RowPosition start = cursor_row_position();
    push_undo_record(kind);
    splice_lines_at_cursor(std::move(text));
    finish_undo_record(kind);

    if (lies_within_screen_of_cursor(start.line->number, start.left_edge))
        center_offscreen_cursor = false;
    current_buffer->want_cursor_column();
    full_redraw_pending = true;
}

void paste_line_list(LineChain text)
{
    // insert_lines() turns empty text away too, but the buffer must not be noted as modified for
    // it either.
    if (text.whole().empty())
        return;

    // Has to be asked before the text is moved away.
    const bool stays_in_line = text.is_one_line();
    insert_lines(std::move(text), UNDO_PASTE);
    if (stays_in_line && is_set(FLAG_BREAKLONGLINES))
        hard_wrap_current_line();
    note_buffer_modified();
    erase_status_message();
}

} // namespace vesk
