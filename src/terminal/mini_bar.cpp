/*
 * Composes one row of the bottom window that tells of the file and the cursor. The name, its
 * modified mark and a line count or place in the ring follow one another from the left, each going
 * on where the last one ended; the other items lie at fixed distances from the right edge. An item
 * is drawn when the columns left over allow it, so a narrow screen shows fewer. A request for the
 * line count just sets a flag, which a later draw uses up.
 */
#include "terminal/mini_bar.hpp"

#include "core/base/characters.hpp"
#include "core/base/formatting.hpp"
#include "core/base/options.hpp"
#include "core/base/set_aside.hpp"
#include "core/model/open_buffer.hpp"
#include "files/buffer_ring.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/title_bar.hpp"
#include "terminal/windows.hpp"

#include <cinttypes>

namespace vesk {
namespace {

bool minibar_show_line_count = false;

std::string describe_line_count(const OpenBuffer& buffer)
{
    const std::size_t count = buffer.count_lines();
    if (const char* format = name_of_format(buffer.line_format))
        return format_text(" (%zu line%s, %s)", count, plural_ending(count), format);
    return format_text(" (%zu line%s)", count, plural_ending(count));
}

std::string describe_character(TextPosition at)
{
    const std::string& text = at.line->text;
    // At the end of its text the cursor is on the line break, which the last line does not have.
    if (at.byte == text.size())
        return !at.line->next ? "  ----" : utf8_mode ? "U+000A" : "  0x0A";
    // Within a line's text, a newline byte stands for a NUL.
    if (text[at.byte] == '\n')
        return "  0x00";
    // A byte that does not decode is shown as it is: in UTF-8, é gives U+00E9 but a stray E9 byte
    // gives 0xE9.
    if (const auto decoded = decode_utf8_char(text, at.byte); decoded && utf8_mode)
        return format_text("U+%04X", static_cast<unsigned>(decoded->code));
    return format_text("  0x%02X", byte_at(text, at.byte));
}

// The codes of at most two combining marks that follow the character.
std::string describe_combining_marks(TextPosition at)
{
    const std::string& text = at.line->text;
    std::string codes;
    // An e followed by U+0301 gives |0301; a character with a width of its own ends the search.
    for (int count = 0; count < 2; ++count) {
        at.byte = find_next_char_start(text, at.byte);
        if (!is_zero_columns_wide(text, at.byte))
            break;
        codes += format_text("|%04X", static_cast<unsigned>(decode_utf8_char(text, at.byte)->code));
    }
    return codes;
}

void draw_name(std::string_view name, int padding)
{
    if (COLS <= 4)
        return;
    const int name_width = width_of(name);
    // The dots and the tail of the name take COLS - 2 columns, leaving two for the mark. On 80
    // columns, a name 100 wide is shown from column 25 on: 3 + 75 = 78.
    if (name_width > COLS - 2)
        put_text(bottom_window, 0, 0,
                 "..." +
                     build_screen_text(name, name_width - COLS + 5, COLS - 5, TextKind::name).text);
    else
        put_text(bottom_window, 0, padding, build_screen_text(name, 0, COLS, TextKind::name).text);
    put_text(bottom_window, current_buffer->is_modified ? " *" : "  ");
}

// Draws what follows the name, and tells how many columns a line count took.
int draw_count_or_place(int room, int location_width)
{
    // Leaving before the flag is read keeps a requested count for a draw on a wider screen.
    if (COLS <= 35)
        return 0;

    // The request is used up even when the count then turns out not to fit.
    if (std::exchange(minibar_show_line_count, false)) {
        const std::string count = describe_line_count(*current_buffer);
        if (room <= width_of(count) + 11)
            return 0;
        put_text(bottom_window, count);
        return width_of(count);
    }

    const std::string place = " " + describe_place_in_ring();
    if (count_buffers() > 1 && room > location_width + width_of(place) + 32)
        put_text(bottom_window, place);
    return 0;
}

} // namespace

bool mini_bar_is_shown()
{
    return is_set(FLAG_MINIBAR) && !is_set(FLAG_ZERO) && LINES > 1;
}

void draw_mini_bar()
{
    const OpenBuffer& buffer = *current_buffer;
    const SetAside in_a_name{newline_means_nul, false};
    const WithAttributes colored{bottom_window, UI_MINI};
    fill_row(bottom_window, 0);

    const std::string name = buffer.file_name.empty() ? "(nameless)" : buffer.file_name;
    const std::string location =
        format_text("%" PRId64 ",%zu", buffer.cursor_line->number, buffer.find_cursor_column() + 1);
    const int room_after_name = COLS - width_of(name);
    const int padding = room_after_name >= 19 ? 2 : 0;

    draw_name(name, padding);
    const int room = room_after_name - draw_count_or_place(room_after_name, width_of(location));

    std::string combining_marks;
    if (is_set(FLAG_CONSTANTSHOW) && room > width_of(location) + 32)
        put_text(bottom_window, 0, COLS - width_of(location) - 27, location);
    if (is_set(FLAG_CONSTANTSHOW) && room > 28) {
        combining_marks = describe_combining_marks(buffer.cursor());
        put_text(bottom_window, 0, COLS - 23,
                 describe_character(buffer.cursor()) + combining_marks);
    }
    // The flags begin at COLS - 13 when there is padding. A code of six columns, begun at COLS -
    // 23, ends before that, but one combining mark adds five and would run into them.
    if (is_set(FLAG_STATEFLAGS) && combining_marks.empty() && room > 14 + 2 * padding)
        put_text(bottom_window, 0, COLS - 11 - padding, describe_state_flags());
    if (room_after_name > 6)
        put_text(bottom_window, 0, COLS - 4 - padding,
                 format_text("%3" PRId64 "%%",
                             buffer.cursor_line->number * 100 / buffer.last_line()->number));
    wrefresh(bottom_window);
}

void request_mini_bar_line_count()
{
    minibar_show_line_count = true;
}

} // namespace vesk
