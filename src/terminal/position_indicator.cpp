/*
 * Paints a scroll bar in the last column of the edit window. A full draw works out which rows are
 * lit and keeps that range; clearing a single row repaints its cell from the kept range, so the
 * range is as old as the last full draw.
 */
#include "terminal/position_indicator.hpp"

#include "core/base/options.hpp"
#include "core/model/open_buffer.hpp"
#include "terminal/layout.hpp"
#include "terminal/viewport.hpp"
#include "terminal/windows.hpp"

namespace vesk {
namespace {

// The rows that stand for the part in view, both included.
LineNumber first_lit_row = 0, last_lit_row = 0;

LineNumber count_lines_in_view()
{
    // Without soft wrapping each row holds one line; with it, lines are counted from the top one
    // to the one on the bottom row.
    if (!is_set(FLAG_SOFTWRAP))
        return text_rows;
    const RowPosition top = top_row_position();
    return advance_rows(top, text_rows - 1).reached.line->number - top.line->number + 1;
}

void draw_indicator_cell(int row)
{
    const bool lit = row >= first_lit_row && row <= last_lit_row;
    mvwaddch(edit_window, row, COLS - 1,
             ' ' | interface_attrs[UI_SCROLLER] | (lit ? A_REVERSE : 0));
}

} // namespace

void draw_position_indicator()
{
    if (indicator_width == 0)
        return;

    const LineNumber total = current_buffer->last_line()->number;
    first_lit_row = (current_buffer->top_line->number - 1) * text_rows / total;
    last_lit_row = first_lit_row + count_lines_in_view() * text_rows / total;
    for (int row = 0; row < text_rows; ++row)
        draw_indicator_cell(row);
}

void clear_text_row(int row)
{
    clear_row(edit_window, row);
    if (indicator_width > 0)
        draw_indicator_cell(row);
}

} // namespace vesk
