/*
 * Turns line and column numbers, typed at a prompt or given by a caller, into a cursor position
 * and then places the view around it. Both ways meet in place_cursor(), which treats a missing
 * number as "stay", and each chooses its own view placement after that.
 */
#include "editing/go_to_line.hpp"

#include "core/base/numbers.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/search.hpp"
#include "terminal/layout.hpp"
#include "terminal/prompt.hpp"
#include "terminal/redraw.hpp"
#include "terminal/status_messages.hpp"

#include <algorithm>

namespace vesk {
namespace {

// Of `count` things, the one that a user's number means, counted from 1.
std::int64_t resolve_number(std::int64_t number, std::int64_t count)
{
    // With a count of 10, -1 gives 10, -3 gives 8, and both 0 and -20 give 1. Numbers above the
    // count pass through unchanged.
    return std::max<std::int64_t>(number < 0 ? count + 1 + number : number, 1);
}

void place_cursor(std::optional<std::int64_t> line, std::optional<std::int64_t> column)
{
    OpenBuffer& buffer = *current_buffer;
    if (line)
        buffer.cursor_line =
            buffer.find_line_by_number(resolve_number(*line, buffer.last_line()->number));

    const std::string& text = buffer.cursor_line->text;
    const std::size_t width = measure_display_width(text);
    if (column)
        buffer.wanted_column = resolve_number(*column, static_cast<std::int64_t>(width) + 1) - 1;
    buffer.cursor_byte = find_index_at_column(text, buffer.wanted_column);

    // A wanted column in a row beyond the last one of the line is pulled back. With 80 text
    // columns and a width of 100, 500 becomes 100, while 150 stays.
    if (is_set(FLAG_SOFTWRAP) && buffer.wanted_column / text_columns > width / text_columns)
        buffer.wanted_column = width;
    full_redraw_pending = true;
}

void go_to_answered_position(const std::string& answer)
{
    const PositionNumbers position = parse_position_numbers(answer);
    if (!position.valid) {
        show_status_message(MESSAGE_MISTAKE, "Invalid line or column number");
        return;
    }
    place_cursor(position.line, position.column);
    // An answer that begins with a comma names no line, so the cursor keeps its row.
    reposition_view(answer.starts_with(',') ? VIEW_KEEP_ROW : VIEW_CENTER);
}

} // namespace

void cmd_gotoline()
{
    go_to_line_prompt({});
}

void go_to_line_prompt(Answer answer)
{
    const PromptResult result =
        run_prompt(MENU_GOTOLINE, answer, "Enter line number, column number");
    if (result.outcome == PROMPT_ANSWERED) {
        go_to_answered_position(answer.text());
    } else if (result.outcome != PROMPT_FUNCTION) {
        show_plain_message("Cancelled");
    } else if (result.function == cmd_flipgoto) {
        option_flags.clear(FLAG_BACKWARDS);
        search_prompt(SearchPurpose::find, std::move(answer));
    }
}

void jump_to_coordinates(std::int64_t line, std::int64_t column)
{
    const auto unless_zero = [](std::int64_t number) {
        return number != 0 ? std::optional{number} : std::nullopt;
    };
    place_cursor(unless_zero(line), unless_zero(column));

    // Near the end of the buffer, the window is filled with text instead of the cursor centred.
    const int shortfall = advance_rows(cursor_row_position(), text_rows / 2).shortfall;
    // With 40 rows and only 5 below the cursor, the shortfall is 15 and the cursor goes to row 34,
    // which puts the last text in row 39.
    current_buffer->cursor_row = text_rows - 1 - (text_rows / 2 - shortfall);
    reposition_view(shortfall > 0 && !is_set(FLAG_JUMPYSCROLLING) ? VIEW_KEEP_ROW : VIEW_CENTER);
}

} // namespace vesk
