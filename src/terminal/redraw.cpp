/*
 * Redraws as little of the edit window as a change allows. After a move or an edit, single lines
 * are drawn at once if the view has stayed put and the rows still match; otherwise
 * full_redraw_pending is set and drawing is put off to redraw_text_area, which clears it. Once
 * that flag is set, smaller redraws are skipped as wasted work. Here just the window is written
 * to, and its refresh is left for later.
 */
#include "terminal/redraw.hpp"

#include "config/colors.hpp"
#include "config/region_states.hpp"
#include "core/base/options.hpp"
#include "core/model/open_buffer.hpp"
#include "terminal/help_rows.hpp"
#include "terminal/help_viewer.hpp"
#include "terminal/layout.hpp"
#include "terminal/position_indicator.hpp"
#include "terminal/text_rows.hpp"
#include "terminal/title_bar.hpp"
#include "terminal/windows.hpp"

#include <algorithm>

namespace vesk {
namespace {

// Draws the lines that show in the rows from `from` up to `to`, and clears rows that have none.
void draw_rows(int from, int to)
{
    // The line may begin above row `from`; it is then drawn from its own first row, so rows before
    // `from` can be drawn as well.
    TextLine* line = advance_rows(top_row_position(), from).reached.line;
    // A line with no row in view gets text_rows, which makes both loops do nothing.
    int row = find_first_row_of(line).value_or(text_rows);
    for (; line && row < to; line = line->next)
        row = draw_line_at(line, row);
    for (; row < to; ++row)
        clear_text_row(row);
}

// With a mark, the region ends at the cursor, so any move changes what is highlighted. Otherwise
// only another horizontal scroll alters the line.
bool column_change_needs_redraw(std::size_t old_column, std::size_t new_column)
{
    return current_buffer->has_mark() ||
           horizontal_scroll_for(old_column) != horizontal_scroll_for(new_column);
}

} // namespace

void scroll_view_one_row(Direction direction)
{
    const bool down = direction == Direction::forward;
    set_top_row((down ? advance_rows : retreat_rows)(top_row_position(), 1).reached);

    // wscrl() does nothing unless scrolling is allowed. It is turned off again because writing
    // into the window's last cell would otherwise scroll it.
    scrollok(edit_window, true);
    wscrl(edit_window, down ? 1 : -1);
    scrollok(edit_window, false);
    draw_position_indicator();

    // The row next to the new one may have held the cursor, and with it a scroll or a region's end.
    const int rows = std::min(2, text_rows);
    // With 20 rows, going forward draws rows 18 and 19, going backward rows 0 and 1. In a window
    // of one row, first_row stays 0.
    const int first_row = down ? text_rows - rows : 0;
    draw_rows(first_row, first_row + rows);
}

void redraw_after_move(TextPosition old_cursor, ViewPlacement manner)
{
    OpenBuffer& buffer = *current_buffer;
    // Must come before the last test below, which takes wanted_column as the cursor's new column.
    buffer.want_cursor_column();
    if (bring_cursor_into_view(manner))
        full_redraw_pending = true;
    if (full_redraw_pending)
        return;

    TextLine* const old_line = old_cursor.line;
    const std::size_t old_column = find_column_at_index(old_line->text, old_cursor.byte);
    const bool changed_line = old_line != buffer.cursor_line;
    if (buffer.has_mark()) {
        // Walks from the old line toward the cursor line, since each line passed enters or leaves
        // the region. The cursor line itself is left to the end.
        for (TextLine* line = old_line; line != buffer.cursor_line;
             line = line->number > buffer.cursor_line->number ? line->previous : line->next)
            draw_line(line);
    } else if (changed_line && horizontal_scroll_for(old_column) > 0) {
        // Only the cursor line is shown scrolled sideways, so a line the cursor leaves has to go
        // back to column 0.
        draw_line(old_line);
    }

    // A line just entered was last drawn unscrolled, hence 0 as its old column.
    if (column_change_needs_redraw(changed_line ? 0 : old_column, buffer.wanted_column))
        draw_line(buffer.cursor_line);
}

void redraw_after_edit(std::size_t old_extra_rows)
{
    const OpenBuffer& buffer = *current_buffer;
    const bool is_partly_scrolled_off =
        buffer.cursor_line == buffer.top_line && buffer.top_column > 0;
    // A different number of rows shifts all lines below, and an edit in a partly hidden line can
    // move the row edge that top_column stands on.
    if (full_redraw_pending || is_partly_scrolled_off ||
        count_extra_rows(buffer.cursor_line) != old_extra_rows ||
        check_multiline_change(buffer.cursor_line))
        full_redraw_pending = true;
    else
        draw_line(buffer.cursor_line);
}

void keep_cursor_clear_of_status_row()
{
    // With a single row there is nowhere to move the cursor to, so nothing is scrolled.
    if (is_set(FLAG_ZERO) && current_buffer->cursor_row == text_rows - 1 && text_rows > 1) {
        scroll_view_one_row(Direction::forward);
        wnoutrefresh(edit_window);
    }
}

void redraw_text_area()
{
    // Comes first, because the rows drawn below follow from the view that it settles.
    bring_cursor_into_view();
    install_rule_pairs(current_buffer->syntax);
    draw_position_indicator();
    draw_rows(0, text_rows);
    position_terminal_cursor();
    wnoutrefresh(edit_window);
    full_redraw_pending = false;
}

void redraw_whole_screen()
{
    draw_title_bar();
    if (in_help_viewer())
        fill_help_scratch_buffer();
    redraw_text_area();
    draw_help_rows(active_menu);
}

void cmd_refresh()
{
    // Refreshing curscr makes curses clear the terminal and send every cell, not just the
    // differences.
    wrefresh(curscr);
}

} // namespace vesk
