/*
 * Moves the cursor by characters, words, rows, pages and blocks, and scrolls the view. Vertical
 * moves turn the wanted column into a goal within a row, find the target row, and let
 * set_cursor_to_column() choose the byte there, so that the column survives short lines. Most
 * other moves go through move_cursor_to(), which passes the old cursor on for redrawing, while
 * jumps to an address ask for a full redraw. Where a command needs a wanted column of its own, it
 * sets it after the move.
 */
#include "editing/movement.hpp"

#include "core/base/characters.hpp"
#include "core/base/options.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/word_steps.hpp"
#include "terminal/help_viewer.hpp"
#include "terminal/layout.hpp"
#include "terminal/redraw.hpp"

#include <algorithm>

namespace vesk {
namespace {

// The result holds the row reached and, as its shortfall, how many of the rows asked for did not
// exist.
RowStep step_rows(RowPosition from, int count, Direction direction)
{
    return (direction == Direction::forward ? advance_rows : retreat_rows)(from, count);
}

// The wanted column, counted from the left edge of the cursor's row.
std::size_t find_goal(RowPosition cursor_row)
{
    const std::size_t wanted = current_buffer->wanted_column;
    if (!is_set(FLAG_SOFTWRAP))
        return wanted;

    // Whole rows are added so that a wanted column just before the left edge cannot go below zero.
    const std::size_t shim = text_columns * (1 + tab_width / text_columns);
    return (wanted + shim - cursor_row.left_edge) % text_columns;
}

// `left_edge` is that of the row in which the byte really lies, which may differ from the row
// aimed at.
struct Landing {
    std::size_t byte;
    std::size_t left_edge;
    bool stepped_over_tab;
};

// Where the cursor lands when it aims at a column of a row. A tab that reaches into the row from
// the row above is stepped over, or the cursor would end up in that other row.
Landing column_to_index_in_chunk(RowPosition row, std::size_t column, Direction direction)
{
    const std::string& text = row.line->text;
    TextPoint at = find_char_at_column(text, column);
    if (!is_set(FLAG_SOFTWRAP))
        return {at.index, 0, false};

    const bool tab_straddles = byte_at(text, at.index) == '\t' && at.column < row.left_edge;
    // Going backward, a tab that fills the whole row is not stepped over, so the landing is in a
    // row above. For a row with left edge 10 and 10 columns, a tab from column 8 to 16 is stepped
    // over in both directions; one that ends at 20 or later only when going forward.
    const bool steps_over =
        tab_straddles && (direction == Direction::forward ||
                          advance_column(text, at).column < row.left_edge + text_columns);
    if (steps_over)
        at = advance_column(text, at);
    return {at.index, find_chunk_of_column(row.line, at.column).left_edge, steps_over};
}

void set_cursor_to_column(RowPosition row, std::size_t goal, Direction direction)
{
    const auto aim = [&] {
        return column_to_index_in_chunk(row, clamp_column_to_chunk(row, goal), direction);
    };

    Landing landing = aim();
    // The landing may be in another row than planned. The goal is then applied again from the left
    // edge of that row, or the cursor would stand at the wrong column in it.
    if (landing.stepped_over_tab || landing.left_edge < row.left_edge) {
        row.left_edge = landing.left_edge;
        landing = aim();
    }
    current_buffer->set_cursor({row.line, landing.byte});
    // The goal goes in unclamped: with a left edge of 80 and a goal of 10 this is 90, even if the
    // text ends at column 85, so a longer row further on gets the cursor back at its old column.
    current_buffer->wanted_column = landing.left_edge + goal;
}

// After a vertical move, which must not change the wanted column.
void redraw_keeping_wanted_column(TextPosition old_cursor)
{
    const std::size_t wanted = current_buffer->wanted_column;
    redraw_after_move(old_cursor, VIEW_FOLLOW);
    current_buffer->wanted_column = wanted;
}

void move_one_row(Direction direction)
{
    const OpenBuffer& buffer = *current_buffer;
    const TextPosition old_cursor = buffer.cursor();
    const RowPosition row = cursor_row_position();
    const RowStep step = step_rows(row, 1, direction);
    // At the first or last row of the text, nothing changes, not even the wanted column.
    if (step.shortfall > 0)
        return;

    set_cursor_to_column(step.reached, find_goal(row), direction);
    const int edge_row = direction == Direction::forward ? text_rows - 1 : 0;
    // Leaving the view by one row needs no more than a scroll by one row, unless jumpy scrolling
    // is set.
    if (buffer.cursor_row == edge_row && !is_set(FLAG_JUMPYSCROLLING))
        scroll_view_one_row(direction);
    else
        redraw_keeping_wanted_column(old_cursor);
}

void move_one_page(Direction direction)
{
    RowPosition row = cursor_row_position();
    std::size_t goal = find_goal(row);
    // With jumpy scrolling, the page is counted from the top row of the view, and the cursor lands
    // at the left edge.
    if (is_set(FLAG_JUMPYSCROLLING)) {
        row = top_row_position();
        goal = 0;
        current_buffer->cursor_row = 0;
    }

    // Two rows of the old page stay in view, so 40 rows move by 38. The lower limit keeps a window
    // of one or two rows moving.
    const RowStep step = step_rows(row, std::max(text_rows - 2, 1), direction);
    if (step.shortfall > 0) {
        (direction == Direction::forward ? cmd_lastline : cmd_firstline)();
        return;
    }
    set_cursor_to_column(step.reached, goal, direction);
    reposition_view(VIEW_KEEP_ROW);
    full_redraw_pending = true;
}

void move_to_row_of_view(int row, Direction direction)
{
    const TextPosition old_cursor = current_buffer->cursor();
    // The shortfall is not looked at: if the text ends above the row asked for, the cursor goes to
    // the row that was reached.
    set_cursor_to_column(advance_rows(top_row_position(), row).reached,
                         find_goal(cursor_row_position()), direction);
    redraw_keeping_wanted_column(old_cursor);
}

bool view_can_scroll(Direction direction)
{
    return step_rows(top_row_position(), 1, direction).shortfall == 0;
}

bool is_blank_line(const TextLine* line)
{
    return is_blank_or_cr_only(line->text);
}

} // namespace

// At either end of the text these change nothing, not even the wanted column.
void cmd_left()
{
    const auto [line, byte] = current_buffer->cursor();
    if (byte > 0)
        move_cursor_to({line, step_left(line->text, byte)}, VIEW_FOLLOW);
    else if (line->previous)
        move_cursor_to(end_of(line->previous), VIEW_FOLLOW);
}

void cmd_right()
{
    const auto [line, byte] = current_buffer->cursor();
    if (byte < line->text.size())
        move_cursor_to({line, step_right(line->text, byte)}, VIEW_FOLLOW);
    else if (line->next)
        move_cursor_to(start_of(line->next), VIEW_FOLLOW);
}

void cmd_prevword()
{
    move_cursor_to(step_back_to_word_start(current_buffer->cursor()), VIEW_FOLLOW);
}

void cmd_nextword()
{
    move_cursor_to(step_forward_over_word(current_buffer->cursor(), preferred_word_stop()),
                   VIEW_FOLLOW);
}

void cmd_home()
{
    const auto [line, byte] = current_buffer->cursor();
    const RowPosition row = cursor_row_position();
    const Landing row_start = column_to_index_in_chunk(row, row.left_edge, Direction::backward);
    const std::size_t indent = leading_blank_length(line->text);

    // Smart home applies only while the first nonblank is not above the cursor's row. In a line
    // indented by 4, the cursor goes from byte 6 to 4, then to 0, then back to 4.
    if (is_set(FLAG_SMARTHOME) && indent < line->text.size() && row_start.byte <= indent) {
        move_cursor_to({line, byte == indent ? 0 : indent}, VIEW_FOLLOW);
    } else if (byte == row_start.byte) {
        move_cursor_to(start_of(line), VIEW_FOLLOW);
    } else {
        move_cursor_to({line, row_start.byte}, VIEW_FOLLOW);
        // Comes after the move, since redraw_after_move() may change the wanted column.
        current_buffer->wanted_column = row_start.left_edge;
    }
}

void cmd_end()
{
    const auto [line, byte] = current_buffer->cursor();
    if (is_set(FLAG_SOFTWRAP)) {
        const std::size_t last_column = clamp_column_to_chunk(cursor_row_position(), text_columns);
        // The first press goes to the end of the row; once the cursor is there, the next one goes
        // on to the end of the line.
        if (const std::size_t end = find_index_at_column(line->text, last_column); end != byte) {
            move_cursor_to({line, end}, VIEW_FOLLOW);
            current_buffer->wanted_column = last_column;
            return;
        }
    }
    move_cursor_to(end_of(line), VIEW_FOLLOW);
}

void cmd_prevblock()
{
    TextLine* line = current_buffer->cursor_line;
    while (line->previous && is_blank_line(line->previous))
        line = line->previous;
    while (line->previous && !is_blank_line(line->previous))
        line = line->previous;
    move_cursor_to(start_of(line), VIEW_CENTER);
}

void cmd_nextblock()
{
    TextLine* line = current_buffer->cursor_line;
    // First out of the current block, then over the blank lines behind it. Without a further
    // block, this ends on the last line of the buffer.
    while (line->next && !is_blank_line(line))
        line = line->next;
    while (line->next && is_blank_line(line))
        line = line->next;
    move_cursor_to(start_of(line), VIEW_CENTER);
}

void cmd_firstline()
{
    move_to_line_and_byte({1, 0});
}

void cmd_lastline()
{
    OpenBuffer& buffer = *current_buffer;
    TextLine* const last = buffer.last_line();
    move_to_line_and_byte(address_of(in_help_viewer() ? start_of(last) : end_of(last)));
    buffer.cursor_row = text_rows - 1;
    center_offscreen_cursor = false;

    // There the cursor stays at the start of the line, whose later rows must come into view too.
    if (in_help_viewer()) {
        // A last line of 3 rows has 2 extra ones, so in a window of 20 rows the cursor goes to row
        // 17 and the line ends in row 19. A line taller than the window starts at row 0.
        buffer.cursor_row =
            std::max(buffer.cursor_row - static_cast<int>(count_extra_rows(last)), 0);
        reposition_view(VIEW_KEEP_ROW);
    }
}

void cmd_up()
{
    move_one_row(Direction::backward);
}

void cmd_down()
{
    move_one_row(Direction::forward);
}

void cmd_pageup()
{
    move_one_page(Direction::backward);
}

void cmd_pagedown()
{
    move_one_page(Direction::forward);
}

void cmd_toprow()
{
    move_to_row_of_view(0, Direction::backward);
}

void cmd_bottomrow()
{
    move_to_row_of_view(text_rows - 1, Direction::forward);
}

void cmd_scrollup()
{
    if (!view_can_scroll(Direction::backward))
        return;
    // The scroll would push the bottom row out of view, so the cursor leaves it first.
    if (current_buffer->cursor_row == text_rows - 1)
        cmd_up();
    // In a window of one row, the cursor is always at the edge, and cmd_up() has already taken
    // care of the view; a second scroll would go too far.
    if (text_rows > 1)
        scroll_view_one_row(Direction::backward);
}

void cmd_scrolldown()
{
    if (current_buffer->cursor_row == 0)
        cmd_down();
    // Asked after cmd_down(), which may itself have moved the view.
    if (text_rows > 1 && view_can_scroll(Direction::forward))
        scroll_view_one_row(Direction::forward);
}

void cmd_center()
{
    reposition_view(VIEW_CENTER);
    redraw_whole_screen();
    cmd_refresh();
}

void move_cursor_to(TextPosition target, ViewPlacement manner)
{
    const TextPosition old_cursor = current_buffer->cursor();
    current_buffer->set_cursor(target);
    redraw_after_move(old_cursor, manner);
}

void move_to_line_and_byte(TextAddress address)
{
    OpenBuffer& buffer = *current_buffer;
    buffer.set_cursor(buffer.position_at(address));
    buffer.want_cursor_column();
    full_redraw_pending = true;
}

void move_to_whole_character(TextAddress address)
{
    OpenBuffer& buffer = *current_buffer;
    move_to_line_and_byte(address);
    // Going from byte to column and back lands on the start of a character when the address points
    // inside one. The wanted column must be fresh for this, which the call above sees to.
    buffer.cursor_byte = find_index_at_column(buffer.cursor_line->text, buffer.wanted_column);
}

} // namespace vesk
