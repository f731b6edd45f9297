/*
 * Decides whether a message is shown, in what form and for how long. show_status_message weighs
 * its level against shown_message_level, then sends the text to standard error, to draw_message,
 * or, after an earlier error, to a mere hint. Drawing leaves behind the message's start column,
 * for the hint to find its end, and a count of keys, which count_down_status_erase runs down until
 * the message is erased and the level reset.
 */
#include "terminal/status_messages.hpp"

#include "core/app/signals.hpp"
#include "core/base/characters.hpp"
#include "core/base/columns.hpp"
#include "core/base/formatting.hpp"
#include "core/base/options.hpp"
#include "core/model/menus.hpp"
#include "core/model/open_buffer.hpp"
#include "files/buffer_ring.hpp"
#include "terminal/help_rows.hpp"
#include "terminal/key_queue.hpp"
#include "terminal/layout.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/terminal_modes.hpp"
#include "terminal/windows.hpp"

#include <cstdio>

namespace vesk {
namespace {

using namespace std::chrono_literals;

// Where the text of the last message begins, or 0 once the three dots have been added.
int message_start_column = 0;
// The keys still to come before the message goes; 0 when no erasure is due.
int status_erase_countdown = 0;

void keep_error_for_later(const std::string& text)
{
    // A buffer keeps its first error; later ones do not replace it.
    if (!startup_complete && count_buffers() > 1 && !current_buffer->pending_error &&
        current_buffer->line_format == FORMAT_UNKNOWN)
        current_buffer->pending_error = text;
}

// The first error stays readable; three dots after it tell that there were more.
void hint_at_further_errors()
{
    // Below 5 the dots would not fit, and 0 means they are already there.
    if (message_start_column <= 4)
        return;

    const WithAttributes colored{bottom_window, UI_ERROR};
    // In 80 columns, a text of 20 starts at 30 and ends at 49, its bracket stands at 51, and the
    // dots go to 80 + 2 - 30 = 52.
    put_text(bottom_window, 0, COLS + 2 - message_start_column, "...");
    wnoutrefresh(bottom_window);
    message_start_column = 0;
    pause_for(100ms);
    beep();
}

void draw_message(MessageLevel level, const std::string& text)
{
    const std::string shown = build_screen_text(text, 0, COLS, TextKind::message).text;
    // The text has been cut to COLS, so the start cannot be negative.
    message_start_column = (COLS - static_cast<int>(measure_display_width(shown))) / 2;

    clear_status_row();
    const WithAttributes colored{bottom_window, level > MESSAGE_LINT    ? UI_ERROR
                                                : level == MESSAGE_LINT ? UI_SELECTED
                                                                        : UI_STATUS};
    // The brackets and their spaces need two free columns on either side.
    if (message_start_column >= 2)
        put_text(bottom_window, 0, message_start_column - 2, "[ " + shown + " ]");
    else
        put_text(bottom_window, 0, message_start_column, shown);
    wrefresh(bottom_window);
}

} // namespace

void show_status_message(MessageLevel level, const char* format, ...)
{
    // Comes before the test below, so typed-ahead keys are dropped even when the message itself is
    // not shown.
    if (level >= MESSAGE_MISTAKE)
        discard_waiting_keys();
    // A message of the same level passes, which is how a second error gets to the hint.
    if (shown_message_level >= MESSAGE_MISTAKE && level < shown_message_level)
        return;

    va_list arguments;
    va_start(arguments, format);
    const std::string text = format_text_list(format, arguments);
    va_end(arguments);

    if (!in_curses_mode()) {
        std::fprintf(stderr, "\n%s\n", in_caret_notation(text).c_str());
        return;
    }

    if (level == MESSAGE_ERROR)
        keep_error_for_later(text);
    if (level <= MESSAGE_RESULT && LINES == 1)
        wnoutrefresh(edit_window);
    // Only another error can get this far, and it has already been offered to its buffer above.
    if (shown_message_level == MESSAGE_ERROR) {
        hint_at_further_errors();
        return;
    }

    if (level == MESSAGE_ERROR)
        beep();
    shown_message_level = level;
    draw_message(level, text);
    status_erase_countdown = is_set(FLAG_QUICKBLANK) ? 1 : 20;
}

void show_plain_message(const char* text)
{
    show_status_message(MESSAGE_PLAIN, "%s", text);
}

void show_error_and_pause(const std::string& text)
{
    clear_help_rows();
    show_status_message(MESSAGE_ERROR, "%s", text.c_str());
    // Without this, an error that follows would be reduced to three dots.
    shown_message_level = MESSAGE_NONE;
    pause_for(1500ms);
}

void erase_status_message()
{
    shown_message_level = MESSAGE_NONE;
    // The level is reset even when the row is shared and therefore left uncleared.
    if (active_menu == MENU_MAIN && status_row_is_shared())
        return;
    clear_status_row();
    wnoutrefresh(bottom_window);
}

void erase_status_after_next_key()
{
    status_erase_countdown = 1;
}

void count_down_status_erase()
{
    // Without this return the count would go below zero.
    if (status_erase_countdown == 0)
        return;
    if (--status_erase_countdown == 0)
        erase_status_message();

    // Done for each key counted, not just the one that ends the message, because the last text row
    // and the message share a place.
    if (active_menu == MENU_MAIN && (is_set(FLAG_ZERO) || LINES == 1)) {
        repaint_last_text_row();
        wnoutrefresh(edit_window);
    }
}

void clear_status_row()
{
    clear_row(bottom_window, 0);
}

void ring_bell()
{
    beep();
}

} // namespace vesk
