/*
 * Sets and drops the buffer's mark, toggles anchors on lines, and jumps between those anchors.
 * Both jumps share one circular walk, which follows either the next or the previous links and goes
 * on at the opposite end of the buffer.
 */
#include "editing/marks.hpp"

#include "core/model/open_buffer.hpp"
#include "editing/movement.hpp"
#include "terminal/redraw.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/text_rows.hpp"

namespace vesk {
namespace {

// Follows `link` from the cursor line, going on at `other_end` when the lines run out.
void go_to_anchor_line(TextLine* TextLine::*link, TextLine* other_end)
{
    TextLine* const start = current_buffer->cursor_line;
    TextLine* line = start;
    // Stepping before testing makes the starting line the last one looked at. The walk therefore
    // ends even without anchors, and coming back to the start means that no other line has one. In
    // a buffer of one line, `other_end` is that line itself.
    do
        line = line->*link ? line->*link : other_end;
    while (!line->anchored && line != start);

    if (line != start) {
        move_cursor_to(start_of(line), VIEW_CENTER);
        show_plain_message("Jumped to anchor");
    } else if (line->anchored) {
        show_status_message(MESSAGE_RESULT, "This is the only anchor");
    } else {
        show_status_message(MESSAGE_MISTAKE, "There are no anchors");
    }
}

} // namespace

void cmd_mark()
{
    OpenBuffer& buffer = *current_buffer;
    if (buffer.has_mark()) {
        buffer.drop_mark();
        full_redraw_pending = true;
        show_plain_message("Mark Unset");
    } else {
        buffer.set_mark(buffer.cursor());
        buffer.mark_from_shift = false;
        show_plain_message("Mark Set");
    }
}

void cmd_anchor()
{
    TextLine* const line = current_buffer->cursor_line;
    line->anchored = !line->anchored;
    // An anchor belongs to the line and not to its text, so one line is redrawn and no undo record
    // is opened.
    draw_line(line);
    show_status_message(MESSAGE_RESULT, line->anchored ? "Placed anchor" : "Removed anchor");
}

void cmd_prevanchor()
{
    go_to_anchor_line(&TextLine::previous, current_buffer->last_line());
}

void cmd_nextanchor()
{
    go_to_anchor_line(&TextLine::next, current_buffer->first_line());
}

} // namespace vesk
