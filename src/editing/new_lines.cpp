/*
 * Breaks the cursor line in two, on request or because an edit has pushed it past the wrap column.
 * Wrapping finds where the overflow starts, may pull up the line beneath if that took the previous
 * overflow, and then breaks through cmd_enter. These steps use the buffer's cursor as their
 * working position, so wrapping saves it first and finally restores it or shifts it with its text.
 */
#include "editing/new_lines.hpp"

#include "core/base/characters.hpp"
#include "core/base/options.hpp"
#include "core/base/wrap_point.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/deletion.hpp"
#include "editing/recorded_edit.hpp"
#include "terminal/layout.hpp"
#include "terminal/redraw.hpp"

#include <algorithm>
#include <utility>

namespace vesk {
namespace {

// Where the text that must go to the next line begins.
std::optional<std::size_t> find_overflow_start(std::string_view text)
{
    const std::size_t lead = leading_blank_length(text);
    // Indentation is left out of the search, so the break cannot fall inside it: 8 columns of it
    // and a wrap column of 72 leave a goal of 64.
    const auto goal = wrap_column - static_cast<std::int64_t>(find_column_at_index(text, lead));
    const auto blank = find_wrap_point(text.substr(lead), goal);
    if (!blank)
        return std::nullopt;

    // The blank stays on the upper line. If it ends the line, nothing would go down, so there is
    // no overflow.
    const std::size_t start = find_next_char_start(text, lead + *blank);
    return start < text.size() ? std::optional{start} : std::nullopt;
}

bool overflow_fits_in_carry_line(const TextLine* line, std::size_t overflow_start)
{
    if (!line->next || line->next != current_buffer->wrap_carry_line)
        return false;
    const std::size_t overflow = line->text.size() - overflow_start;
    return std::cmp_less_equal(measure_display_width(line->next->text) + overflow, wrap_column);
}

// Pulls the next line up, with a single blank before it, so that the break pushes both down.
void join_carry_line(TextLine* line)
{
    OpenBuffer& buffer = *current_buffer;
    buffer.set_cursor(end_of(line));
    if (!is_blank_at(line->text, find_prev_char_start(line->text, line->text.size()))) {
        push_undo_record(UNDO_ADDITION);
        splice_lines_at_cursor(LineChain{" "});
        finish_undo_record(UNDO_ADDITION);
    }
    // The first erasure takes the line break, before which there is no blank to test for; later
    // ones take the blanks that led the joined line.
    do
        erase_char_at_cursor(UNDO_DELETE);
    while (is_blank_at(line->text, buffer.cursor_byte));
}

void trim_blanks_before_cursor(std::size_t limit)
{
    OpenBuffer& buffer = *current_buffer;
    const std::string& text = buffer.cursor_line->text;
    while (buffer.cursor_byte > limit &&
           is_blank_at(text, find_prev_char_start(text, buffer.cursor_byte))) {
        buffer.cursor_byte = find_prev_char_start(text, buffer.cursor_byte);
        erase_char_at_cursor(UNDO_DELETE);
    }
}

} // namespace

void cmd_enter()
{
    OpenBuffer& buffer = *current_buffer;
    TextLine* const line = buffer.cursor_line;
    const std::size_t split = buffer.cursor_byte;
    const std::size_t lead = is_set(FLAG_AUTOINDENT) ? leading_blank_length(line->text) : 0;

    push_undo_record(UNDO_LINE_BREAK);
    if (lead == split) {
        // Nothing but indentation precedes the cursor: it moves down too, leaving an empty line.
        if (buffer.mark_line == line && buffer.mark_byte <= split)
            buffer.mark_byte = 0;
        buffer.cursor_byte = 0;
        splice_lines_at_cursor(LineChain::line_break());
        buffer.cursor_byte = split;
    } else {
        // Blanks after the cursor go down by themselves, so only those before it are copied: with
        // 8 and the cursor after 3, the new line gets 3 + 5.
        splice_lines_at_cursor(LineChain::line_break(line->text.substr(0, std::min(lead, split))));
    }
    finish_undo_record(UNDO_LINE_BREAK);

    buffer.want_cursor_column();
    center_offscreen_cursor = false;
}

void hard_wrap_current_line()
{
    OpenBuffer& buffer = *current_buffer;
    const TextPosition old_cursor = buffer.cursor();
    TextLine* const line = old_cursor.line;
    const auto overflow_start = find_overflow_start(line->text);
    if (!overflow_start)
        return;
    const bool cursor_moves_down = old_cursor.byte >= *overflow_start;

    full_redraw_pending = true;
    // The marker goes beneath the record of the edit, to enclose that too, and only once a break
    // is certain.
    buffer.undo_stack.push_under_newest(UNDO_WRAP_BEGIN);
    if (overflow_fits_in_carry_line(line, *overflow_start))
        join_carry_line(line);

    buffer.cursor_byte = *overflow_start;
    // A cursor that stays on this line keeps the blanks before it, or its saved position could lie
    // past the end of the text.
    if (is_set(FLAG_TRIMBLANKS))
        trim_blanks_before_cursor(cursor_moves_down ? 0 : old_cursor.byte);
    cmd_enter();
    buffer.wrap_carry_line = buffer.cursor_line;

    if (!cursor_moves_down) {
        buffer.set_cursor(old_cursor);
    } else {
        // cmd_enter has left the cursor after the copied indentation. With overflow from byte 70,
        // an old cursor at 74 and 4 blanks copied, it lands on byte 8.
        buffer.cursor_byte += old_cursor.byte - *overflow_start;
        if (buffer.top_line == line && buffer.top_column > 0)
            set_top_row(advance_rows(top_row_position(), 1).reached);
    }
    buffer.want_cursor_column();
    push_undo_record(UNDO_WRAP_END);
}

} // namespace vesk
