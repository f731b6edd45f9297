#include "core/app/main_loop.hpp"

#include "core/app/dispatcher.hpp"
#include "core/base/options.hpp"
#include "terminal/help_rows.hpp"
#include "terminal/key_queue.hpp"
#include "terminal/layout.hpp"
#include "terminal/macros.hpp"
#include "terminal/mini_bar.hpp"
#include "terminal/position_report.hpp"
#include "terminal/redraw.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/windows.hpp"

namespace vesk {
namespace {

bool important_message_shown()
{
    return shown_message_level > MESSAGE_PLAIN;
}

void update_bars()
{
    if (active_menu != MENU_MAIN)
        draw_help_rows(MENU_MAIN);

    if (mini_bar_is_shown() && !important_message_shown())
        draw_mini_bar();
    else if (is_set(FLAG_CONSTANTSHOW) && !status_row_is_shared() &&
             shown_message_level == MESSAGE_NONE && count_waiting_keys() == 0)
        cmd_location();
}

void update_text_area()
{
    newline_means_nul = true;

    // On a screen of one row, a message and the text take turns.
    if (LINES == 1 && important_message_shown()) {
        bring_cursor_into_view();
        position_terminal_cursor();
    } else if (LINES == 1 || full_redraw_pending || cursor_outside_view()) {
        redraw_text_area();
    } else {
        position_terminal_cursor();
    }
}

// In zero mode the status row lies over the last row of text; one of the two has to be on top.
void settle_shared_row()
{
    if (!important_message_shown()) {
        repaint_last_text_row();
        return;
    }
    keep_cursor_clear_of_status_row();
    touchline(bottom_window, 0, 1);
    wnoutrefresh(bottom_window);
    position_terminal_cursor();
}

} // namespace

void run_keystroke_loop()
{
    startup_complete = true;

    // The first margin is no change that the view should merely follow.
    update_line_number_margin();
    center_offscreen_cursor = true;

    for (;;) {
        update_line_number_margin();
        if (count_waiting_keys() == 0)
            keys_from_macro = false;

        update_bars();
        update_text_area();
        if (is_set(FLAG_ZERO))
            settle_shared_row();

        center_offscreen_cursor = true;
        handle_one_key();
    }
}

} // namespace vesk
