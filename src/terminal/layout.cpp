#include "terminal/layout.hpp"

#include "core/app/signals.hpp"
#include "core/base/numbers.hpp"
#include "core/base/options.hpp"
#include "core/model/open_buffer.hpp"
#include "terminal/redraw.hpp"
#include "terminal/terminal_modes.hpp"
#include "terminal/viewport.hpp"
#include "terminal/windows.hpp"

#include <algorithm>

namespace vesk {
namespace {

int minimum_height_for_help()
{
    return is_set(FLAG_ZERO) ? 3 : is_set(FLAG_MINIBAR) ? 4 : 5;
}

int count_title_rows()
{
    if (LINES <= 2 || is_set(FLAG_ZERO) || is_set(FLAG_MINIBAR))
        return 0;
    return is_set(FLAG_EMPTYLINE) && LINES > minimum_height_for_help() ? 2 : 1;
}

// A margin that would leave too little room for the text is left out.
int margin_that_fits(int width)
{
    return width < COLS - 3 ? width : 0;
}

void set_line_number_width(int width)
{
    line_number_width = margin_that_fits(width);
    text_columns = std::max(COLS - line_number_width - indicator_width, 1);
}

void replace_window(WINDOW*& window, int rows, int top_row)
{
    if (window)
        delwin(window);
    window = rows > 0 ? newwin(rows, COLS, top_row, 0) : nullptr;
}

} // namespace

int screen_rows()
{
    return LINES;
}

int screen_columns()
{
    return COLS;
}

bool help_rows_fit()
{
    return LINES >= minimum_height_for_help();
}

bool status_row_is_shared()
{
    return is_set(FLAG_ZERO) || is_set(FLAG_MINIBAR) || LINES == 1;
}

void create_windows()
{
    const int title_rows = count_title_rows();
    const int bottom_rows = help_rows_fit() && !is_set(FLAG_NOHELP) ? 3 : 1;

    // In zero mode, and on a screen of one row, the text reaches under the status row.
    text_rows = LINES - title_rows - bottom_rows + (is_set(FLAG_ZERO) || LINES == 1 ? 1 : 0);

    replace_window(title_window, title_rows, 0);
    replace_window(edit_window, text_rows, title_rows);
    replace_window(bottom_window, bottom_rows, LINES - bottom_rows);
    wnoutrefresh(bottom_window);

    // Reading never blocks inside curses: the key reader does its own waiting.
    nodelay(edit_window, true);
    nodelay(bottom_window, true);
    set_keypad_mode(true);

    indicator_width = is_set(FLAG_INDICATOR) && LINES > 5 && COLS > 9 ? 1 : 0;
    set_line_number_width(line_number_width);
    wrap_column = fill_setting > 0 ? fill_setting : std::max<std::int64_t>(COLS + fill_setting, 0);
}

bool reinit_screen_after_resize()
{
    if (!take_resize_notice())
        return false;

    // Leaving curses and coming back is what makes it ask for the new size.
    endwin();
    wrefresh(stdscr);
    set_terminal_modes();
    create_windows();

    if (current_buffer) {
        align_top_left_edge();
        redraw_whole_screen();
    }
    return true;
}

void update_line_number_margin()
{
    const int digits = count_digits_clamped(current_buffer->last_line()->number);
    const int width = is_set(FLAG_LINENUMBERS) ? margin_that_fits(digits + 1) : 0;
    if (width == line_number_width)
        return;

    const bool keep_centering = center_offscreen_cursor && line_number_width > 0;
    set_line_number_width(width);
    align_top_left_edge();
    center_offscreen_cursor = keep_centering;
    full_redraw_pending = true;
}

} // namespace vesk
