/*
 * Relates the cursor's place in the buffer to rows of the edit window, and moves the view when the
 * two no longer fit. The view is just the top line and top column kept in the current buffer; a
 * new one is found by walking back from the cursor's row by as many rows as should stand above it.
 * After the chunks change, align_top_left_edge() has to run before rows are counted from the top
 * again. position_terminal_cursor() expects the cursor to be in view already.
 */
#include "terminal/viewport.hpp"

#include "core/base/options.hpp"
#include "core/model/menus.hpp"
#include "core/model/open_buffer.hpp"
#include "terminal/layout.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/windows.hpp"

#include <algorithm>

namespace vesk {
namespace {

// In zero mode, a question about the text must not cover the row that it is about.
int last_usable_row()
{
    const bool covered = is_set(FLAG_ZERO) && (active_menu & (MENU_YESNO | MENU_REPLACEWITH));
    return text_rows - (covered ? 2 : 1);
}

Chunk find_cursor_chunk()
{
    const std::size_t column = is_set(FLAG_SOFTWRAP) ? current_buffer->find_cursor_column() : 0;
    return find_chunk_of_column(current_buffer->cursor_line, column);
}

// Negative above the view, and at least `text_rows` below it.
int find_cursor_row(const Chunk& cursor_chunk)
{
    const OpenBuffer& buffer = *current_buffer;
    // A line that starts above the window can still have its cursor chunk inside it: first row -2
    // and chunk index 3 give row 1.
    if (const auto first_row = find_first_row_of(buffer.cursor_line))
        return *first_row + static_cast<int>(cursor_chunk.index);
    return buffer.cursor_line->number < buffer.top_line->number ? -1 : text_rows;
}

int row_for(ViewPlacement manner)
{
    if (manner == VIEW_CENTER)
        return text_rows / 2;
    // For a cursor that is in view this also gives the last usable row, so VIEW_FOLLOW suits only
    // a cursor outside it.
    if (manner == VIEW_FOLLOW)
        return find_cursor_row(find_cursor_chunk()) < 0 ? 0 : last_usable_row();
    return current_buffer->cursor_row;
}

} // namespace

RowPosition top_row_position()
{
    return {current_buffer->top_line, current_buffer->top_column};
}

RowPosition cursor_row_position()
{
    return {current_buffer->cursor_line, find_cursor_chunk().left_edge};
}

void set_top_row(RowPosition row)
{
    current_buffer->top_line = row.line;
    current_buffer->top_column = row.left_edge;
}

std::optional<int> find_first_row_of(const TextLine* line)
{
    const RowPosition top = top_row_position();
    if (line->number < top.line->number)
        return std::nullopt;

    // If the view starts at the third chunk of a three-chunk top line, row begins at -2; the loop
    // adds 2 + 1, which puts the next line in row 1.
    int row = -static_cast<int>(find_chunk_of_column(top.line, top.left_edge).index);
    // The bound on row keeps this from walking the rest of a long buffer when the line is far
    // below.
    for (const TextLine* above = top.line; above != line && row < text_rows; above = above->next)
        row += static_cast<int>(count_extra_rows(above)) + 1;
    return row < text_rows ? std::optional{row} : std::nullopt;
}

std::size_t horizontal_scroll_for(std::size_t column)
{
    return is_set(FLAG_SOFTWRAP) ? 0 : compute_horizontal_scroll_start(column, text_columns);
}

bool cursor_outside_view()
{
    const int row = find_cursor_row(find_cursor_chunk());
    return row < 0 || row > last_usable_row();
}

bool lies_within_screen_of_cursor(LineNumber number, std::size_t left_edge)
{
    const RowPosition screenful_up = retreat_rows(cursor_row_position(), text_rows - 1).reached;
    // Pairs compare by line number first, and by left edge only within the same line.
    return std::pair{screenful_up.line->number, screenful_up.left_edge} <=
           std::pair{number, left_edge};
}

void reposition_view(ViewPlacement manner)
{
    // The remembered row of VIEW_KEEP_ROW can lie outside the window, either because the cursor
    // was out of view when it was noted or because the window has shrunk since.
    const int row = std::clamp(row_for(manner), 0, text_rows - 1);
    set_top_row(retreat_rows(cursor_row_position(), row).reached);
}

bool bring_cursor_into_view(ViewPlacement manner)
{
    if (!cursor_outside_view())
        return false;
    reposition_view(is_set(FLAG_JUMPYSCROLLING) ? VIEW_CENTER : manner);
    return true;
}

bool bring_cursor_into_view()
{
    return bring_cursor_into_view(center_offscreen_cursor ? VIEW_CENTER : VIEW_FOLLOW);
}

void align_top_left_edge()
{
    OpenBuffer& buffer = *current_buffer;
    // Had rows of 80 columns become rows of 60, a top column of 80 would fall inside the chunk
    // from 60 to 119, and so become 60.
    buffer.top_column = find_chunk_of_column(buffer.top_line, buffer.top_column).left_edge;
    center_offscreen_cursor = false;
}

void position_terminal_cursor()
{
    OpenBuffer& buffer = *current_buffer;
    const std::size_t column = buffer.find_cursor_column();
    const Chunk chunk = find_chunk_of_column(buffer.cursor_line, column);
    // Under soft wrap, column 95 in a chunk that starts at 80 gives 15, as there is no scroll to
    // subtract then.
    const auto offset = static_cast<int>(column - chunk.left_edge - horizontal_scroll_for(column));

    // Stored before the check, so an out-of-view row is remembered too.
    buffer.cursor_row = find_cursor_row(chunk);
    if (buffer.cursor_row >= 0 && buffer.cursor_row < text_rows)
        wmove(edit_window, buffer.cursor_row, line_number_width + offset);
    else
        show_status_message(MESSAGE_ERROR, "Misplaced cursor -- please report a bug");
}

} // namespace vesk
