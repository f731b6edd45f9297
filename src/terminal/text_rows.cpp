/*
 * Draws a line into the edit window, one Row per chunk. draw_line_at steps a scanner through the
 * line, lay_out_row works out which columns a chunk puts on screen, and paint_text_row writes the
 * text and then lays colors and marks over it, later ones covering earlier ones. A Row relates the
 * line's bytes and columns to window cells, so that spans given for the whole line can be cut to
 * the row. Refreshing the window is left to the callers.
 */
#include "terminal/text_rows.hpp"

#include "config/region_states.hpp"
#include "core/base/characters.hpp"
#include "core/base/formatting.hpp"
#include "core/base/options.hpp"
#include "core/base/set_aside.hpp"
#include "core/model/open_buffer.hpp"
#include "terminal/help_viewer.hpp"
#include "terminal/layout.hpp"
#include "terminal/position_indicator.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/viewport.hpp"
#include "terminal/windows.hpp"

#include <algorithm>
#include <cinttypes>
#include <tuple>
#include <utility>

namespace vesk {
namespace {

// One row of the window and the piece of a line that it shows.
struct Row {
    int number;
    TextLine* line;
    std::size_t from_column;

    // The first column that the row does not hold.
    std::size_t to_column;

    ScreenText shown;
    // The columns that the shown text really takes, which may be fewer than the row holds.
    std::size_t shown_width;

    // Where a column of the line, or a byte of it, falls in the window.
    int place_of_column(std::size_t column) const
    {
        // The subtraction is unsigned, so `column` must not lie before from_column. With a margin
        // of 5 and a row from column 40, column 42 falls in cell 7.
        return line_number_width + static_cast<int>(column - from_column);
    }
    int place_of_byte(std::size_t byte) const
    {
        // A byte past the shown text needs no search: the clamp brings it to the end of that text.
        // Others are counted from shown_from, which spares long lines a count from their start.
        const std::size_t column = byte >= shown.shown_to_byte
                                       ? beyond_any_column
                                       : find_column_at_index(line->text, byte, shown.shown_from);
        return place_of_column(std::clamp(column, from_column, from_column + shown_width));
    }
};

// An attribute split in two, since mvwchgat() takes the color pair apart from the rest.
struct Paint {
    attr_t attributes;
    short pair;
};

Paint paint_of(InterfaceElement element)
{
    const attr_t attributes = interface_attrs[element];
    return {attributes & ~A_COLOR, static_cast<short>(PAIR_NUMBER(static_cast<int>(attributes)))};
}

void paint_cells(int row, int from, int to, Paint paint)
{
    // A count of -1 would make mvwchgat() recolor the whole rest of the row, so an empty or
    // reversed range must not get through. The characters themselves stay as they are.
    if (from < to)
        mvwchgat(edit_window, row, from, to - from, paint.attributes, paint.pair, nullptr);
}

void paint_bytes(const Row& row, std::size_t from, std::size_t to, Paint paint)
{
    // Spans that end before the row or begin after it are dropped here, as the clamping would
    // otherwise move them to an edge.
    if (from < row.shown.shown_to_byte && to > row.shown.shown_from.index)
        paint_cells(row.number, row.place_of_byte(from), row.place_of_byte(to), paint);
}

void paint_margin(const Row& row)
{
    if (line_number_width == 0)
        return;

    // Without soft wrap, a line scrolled sideways still shows its number.
    const bool continues_line = is_set(FLAG_SOFTWRAP) && row.from_column > 0;
    {
        // The scope ends the number's color before the anchor is drawn. Number or blanks fill all
        // but one column of the margin, and the anchor goes where that writing stopped, in the
        // last one.
        const WithAttributes colored{edit_window, UI_NUMBER};
        put_text(edit_window, row.number, 0,
                 continues_line
                     ? std::string(line_number_width - 1, ' ')
                     : format_text("%*" PRId64, line_number_width - 1, row.line->number));
    }
    if (row.line->anchored && !continues_line)
        put_text(edit_window, utf8_mode ? "\u2B25" : "+");
}

void paint_guide_stripe(const Row& row)
{
    // guide_column counts from 1, so a row from 80 to 160 holds guide columns 81 to 160, and 0
    // falls in no row.
    if (guide_column <= row.from_column || guide_column > row.to_column || in_help_viewer())
        return;

    // A wide character is painted whole, whichever half of it the stripe passes through.
    const std::size_t offset = guide_column - 1 - row.from_column;
    // Beyond the text the stripe is a single blank cell.
    std::size_t from = offset, to = offset + 1;
    if (offset < row.shown_width) {
        // Looked up in the shown text, because that is what the cells hold. For a wide character
        // in columns 10 and 11, a stripe at offset 11 is widened to both.
        const TextPoint covered = find_char_at_column(row.shown.text, offset);
        from = covered.column;
        to = advance_column(row.shown.text, covered).column;
    }
    paint_cells(row.number, row.place_of_column(row.from_column + from),
                row.place_of_column(row.from_column + to), paint_of(UI_STRIPE));
}

void paint_marked_region(const Row& row)
{
    if (!current_buffer->has_mark())
        return;

    const Region marked = current_buffer->find_marked_region();
    // Cuts the region to this line. For a line outside it, the start comes out at or after the
    // end, and nothing is painted.
    const TextPosition from = std::max(marked.top, start_of(row.line));
    const TextPosition to = std::min(marked.bottom, end_of(row.line));
    if (from < to)
        paint_bytes(row, from.byte, to.byte, paint_of(UI_SELECTED));
}

void draw_right_edge_mark(const Row& row)
{
    put_text(edit_window, row.number, COLS - 1 - indicator_width, ">");
}

void paint_edge_marks(const Row& row)
{
    // Wrapped lines have nothing hidden to the side.
    if (is_set(FLAG_SOFTWRAP))
        return;

    const WithAttributes emphasized{edit_window, emphasis_attribute()};
    if (row.from_column > 0)
        put_text(edit_window, row.number, line_number_width, "<");
    if (row.shown.text_continues)
        draw_right_edge_mark(row);
}

// The columns that an empty match at `at` lights up: those of the character that stands there, or,
// for a mark that takes no column of its own, of the character that it is drawn with. None at the
// line's end.
std::pair<std::size_t, std::size_t> find_cell_of(const std::string& text, TextPoint at)
{
    if (at.index < text.size() && is_zero_columns_wide(text, at.index)) {
        // Goes back to the character that carries the mark, and takes its column anew.
        while (at.index > 0 && is_zero_columns_wide(text, at.index))
            at.index = find_prev_char_start(text, at.index);
        at.column = find_column_at_index(text, at.index);
    }
    TextPoint end = at;
    // Steps on until the column changes, which passes over characters of no width; at the line's
    // end it does not move, and the two columns come out equal.
    while (end.index < text.size() && end.column == at.column)
        end = advance_column(text, end);
    return {at.column, end.column};
}

void highlight_found_text(const Row& row)
{
    const auto& spotlight = current_buffer->spotlight;
    if (!spotlight || row.line != current_buffer->cursor_line)
        return;

    // An empty match lights up the character that stands at it, or a blank at the line's end.
    const std::string& text = row.line->text;
    auto [start, end] = std::pair{spotlight->start_column, spotlight->end_column};
    const bool is_empty = start == end;
    // The spotlight holds only columns, and a mark shares its column with a neighbor, so the
    // cursor's byte tells which character is meant.
    if (is_empty)
        std::tie(start, end) = find_cell_of(text, {current_buffer->cursor_byte, start});
    const bool is_blank = start == end;
    if (is_blank)
        end += 1;
    // A match may span several wrapped rows or lie partly off the edge; each row shows its own
    // share.
    const std::size_t from = std::max(start, row.from_column);
    const std::size_t to = std::min(end, row.to_column);
    if (from >= to)
        return;

    const bool overflows = end > to && !is_set(FLAG_SOFTWRAP);
    // The text below is not built as a buffer line, so a newline byte in it would not be shown as
    // a NUL without this.
    const SetAside in_buffer_text{newline_means_nul, true};
    const WithAttributes colored{edit_window, UI_SPOTLIGHT};
    // When the match runs past the row, the kind `answer` keeps the last column free for the mark
    // drawn afterwards.
    put_text(edit_window, row.number, row.place_of_column(from),
             is_blank ? " "
                      : build_screen_text(text, from, std::ptrdiff_t(to - from),
                                          overflows ? TextKind::answer : TextKind::name,
                                          row.shown.shown_from)
                            .text);
    if (overflows)
        draw_right_edge_mark(row);
}

void paint_text_row(const Row& row, const std::vector<ColoredSpan>& colored_spans)
{
    clear_text_row(row.number);
    paint_margin(row);
    // Must come before the painting, which only recolors cells already written.
    put_text(edit_window, row.number, line_number_width, row.shown.text);
    for (const auto& [from, to, rule] : colored_spans)
        paint_bytes(row, from, to, {attributes_of(rule->color), rule->pair});
    // The order decides what shows on top: the stripe covers the colored spans, the region covers
    // the stripe, and the edge marks and the found text are written over all of these.
    paint_guide_stripe(row);
    paint_marked_region(row);
    paint_edge_marks(row);
    highlight_found_text(row);
}

Row lay_out_row(int number, TextLine* line, const Chunk& chunk)
{
    std::size_t from = chunk.left_edge;
    // Without soft wrap only the cursor line is scrolled sideways; others start at column 0.
    if (line == current_buffer->cursor_line && !is_set(FLAG_SOFTWRAP))
        from = horizontal_scroll_for(current_buffer->find_cursor_column());
    // The last chunk ends with its text, but its row still holds the full width. A line of 90
    // columns wrapped at 80 has a second row from 80 to 160, so a stripe can fall behind the text.
    const std::size_t to = chunk.at_end ? from + text_columns : chunk.right_edge;

    ScreenText shown = build_screen_text(line->text, from, std::ptrdiff_t(to - from),
                                         TextKind::buffer_line, chunk.origin);
    // Measured before the text is moved into the Row below.
    const std::size_t shown_width = measure_display_width(shown.text);
    return {number, line, from, to, std::move(shown), shown_width};
}

} // namespace

void draw_line(TextLine* line)
{
    // A line outside the view has no first row and is skipped.
    if (const auto first_row = find_first_row_of(line))
        draw_line_at(line, *first_row);
}

int draw_line_at(TextLine* line, int first_row)
{
    // Found once for the line, then cut to each row by paint_bytes.
    const std::vector<ColoredSpan> colored_spans = find_colored_spans(line);
    ChunkScanner scanner = scan_to_column(line, 0);
    for (int row = first_row;; ++row, scanner.advance()) {
        // Rows above the window are stepped through without being painted. With first_row at -2, a
        // line of four chunks paints rows 0 and 1 and returns 2.
        if (row >= 0)
            paint_text_row(lay_out_row(row, line, scanner.chunk()), colored_spans);
        // Tested before the scanner advances, which it must not do from the last chunk. The result
        // is the row where the next line begins.
        if (scanner.chunk().at_end || row + 1 >= text_rows)
            return row + 1;
    }
}

} // namespace vesk
