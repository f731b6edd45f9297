/*
 * Reports the cursor's line, column and character, each with its total and a percentage, as one
 * status message.
 */
#include "terminal/position_report.hpp"

#include "core/base/characters.hpp"
#include "core/base/columns.hpp"
#include "core/base/numbers.hpp"
#include "core/model/open_buffer.hpp"
#include "terminal/status_messages.hpp"

namespace vesk {
namespace {

int percentage(std::size_t part, std::size_t whole)
{
    // An empty buffer has no characters, and the check keeps that from dividing by zero.
    return whole == 0 ? 0 : static_cast<int>(part * 100 / whole);
}

// The lines above the cursor are counted from whichever end of the buffer is nearer.
std::size_t count_characters_before_cursor(const OpenBuffer& buffer)
{
    const TextPosition line_start = start_of(buffer.cursor_line);
    // From the lower half, the characters from this line to the end are taken off the buffer's
    // total, so that at most about half the lines are walked.
    const std::size_t above =
        buffer.cursor_line->number <= buffer.last_line()->number / 2
            ? count_characters_between(start_of(buffer.first_line()), line_start)
            : buffer.char_count - count_characters_between(line_start, end_of(buffer.last_line()));
    return above + count_characters_between(line_start, buffer.cursor());
}

} // namespace

void cmd_location()
{
    const OpenBuffer& buffer = *current_buffer;
    const std::size_t line = buffer.cursor_line->number;
    const std::size_t lines = buffer.last_line()->number;
    const std::size_t column = buffer.find_cursor_column() + 1;
    // The place after the last character counts as a column too, so a cursor at the end of its
    // line is at 100%.
    const std::size_t columns = measure_display_width(buffer.cursor_line->text) + 1;
    const std::size_t character = count_characters_before_cursor(buffer);
    const std::size_t characters = buffer.char_count;

    show_status_message(MESSAGE_REPORT,
                        "line %*zu/%zu (%2d%%), col %2zu/%2zu (%3d%%), char %*zu/%zu (%2d%%)",
                        count_digits_clamped(buffer.last_line()->number), line, lines,
                        percentage(line, lines), column, columns, percentage(column, columns),
                        count_digits_clamped(static_cast<std::int64_t>(characters)), character,
                        characters, percentage(character, characters));
}

} // namespace vesk
