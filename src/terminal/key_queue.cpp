#include "terminal/key_queue.hpp"

#include "core/app/exit.hpp"
#include "core/app/signals.hpp"
#include "core/model/key_bindings.hpp"
#include "core/model/open_buffer.hpp"
#include "terminal/layout.hpp"
#include "terminal/macros.hpp"
#include "terminal/mini_bar.hpp"
#include "terminal/redraw.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/text_injection.hpp"
#include "terminal/text_rows.hpp"
#include "terminal/viewport.hpp"
#include "terminal/windows.hpp"

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace vesk {
namespace {

using namespace std::chrono_literals;

constexpr auto time_for_rest_of_sequence = 20ms;
// As long as curses itself waits for the rest of a sequence that it knows.
constexpr auto time_for_rest_of_cut_sequence = 1000ms;
constexpr int most_failed_reads = 12'345'678;

std::vector<KeyCode> key_queue_codes;
std::size_t key_queue_read_position = 0;

// Codes are pushed in front of the waiting ones and typed codes are appended, so the typed codes
// that wait are always the last ones.
std::size_t typed_codes_waiting = 0;

WINDOW* window_for(KeyRequest request)
{
    return request.window == InputWindow::edit ? edit_window : bottom_window;
}

bool spotlight_active()
{
    return current_buffer && current_buffer->spotlight;
}

void append_code(KeyCode code)
{
    key_queue_codes.push_back(code);
    ++typed_codes_waiting;
    append_to_macro(code);
}

void note_codes_taken()
{
    typed_codes_waiting = std::min(typed_codes_waiting, count_waiting_keys());
}

bool cursor_would_distract()
{
    return (spotlight_active() && !is_set(FLAG_SHOWCURSOR)) ||
           (LINES == 1 && shown_message_level > MESSAGE_PLAIN);
}

// When a highlighted match, or a message that covers something, should go away by itself.
Deadline deadline_for_transients()
{
    const bool message_is_transient = shown_message_level > MESSAGE_PLAIN &&
                                      shown_message_level != MESSAGE_REPORT &&
                                      shown_message_level != MESSAGE_ERROR;
    if (active_menu == MENU_MAIN &&
        (spotlight_active() || (status_row_is_shared() && message_is_transient)))
        return deadline_after(is_set(FLAG_QUICKBLANK) ? 800ms : 1500ms);
    return std::nullopt;
}

void remove_transients()
{
    if (spotlight_active() || is_set(FLAG_ZERO) || LINES == 1) {
        if ((is_set(FLAG_ZERO) || LINES == 1) && shown_message_level > MESSAGE_NONE)
            repaint_last_text_row();
        current_buffer->spotlight.reset();
        shown_message_level = MESSAGE_NONE;
        draw_line(current_buffer->cursor_line);
    }
    if (mini_bar_is_shown())
        draw_mini_bar();
    newline_means_nul = true;
    position_terminal_cursor();
    wrefresh(edit_window);
    curs_set(1);
}

KeyCode wait_for_first_code(KeyRequest request)
{
    Deadline transients_end = deadline_for_transients();
    pollfd terminal{STDIN_FILENO, POLLIN, 0};

    for (int failed_reads = 0;;) {
        exit_if_terminated();
        if (reinit_screen_after_resize())
            return CODE_RESIZED;
        if (const KeyCode code = wgetch(window_for(request)); code != ERR)
            return code;

        const bool terminal_is_gone = (terminal.revents & ~POLLIN) != 0;
        if (terminal_is_gone || (terminal.revents != 0 && ++failed_reads == most_failed_reads))
            exit_fatally("Too many errors from stdin\n");

        if (has_passed(transients_end)) {
            remove_transients();
            transients_end.reset();
        }
        wait_for_event({&terminal, 1}, transients_end);
    }
}

// A sequence of parameters whose final byte has not come yet. A slow link can cut one in two, and
// the final byte on its own would then be typed text: the "~" of a paste's end marker, say.
bool ends_in_cut_sequence(std::span<const KeyCode> codes)
{
    constexpr std::size_t longest_sequence = 16;
    const auto tail = codes.last(std::min(codes.size(), longest_sequence));
    const auto escape = std::ranges::find(tail.rbegin(), tail.rend(), CODE_ESCAPE);
    if (escape == tail.rend())
        return false;
    const auto rest = tail.last(std::size_t(escape - tail.rbegin()));
    const auto is_parameter = [](KeyCode code) { return code >= '0' && code <= '?'; };
    return !rest.empty() && rest[0] == '[' && std::ranges::all_of(rest.subspan(1), is_parameter);
}

void take_rest_of_sequence(KeyRequest request)
{
    const Deadline deadline = deadline_after(time_for_rest_of_cut_sequence);
    pollfd terminal{STDIN_FILENO, POLLIN, 0};
    while (ends_in_cut_sequence(waiting_codes()) && !has_passed(deadline) && !interrupted()) {
        wait_for_event({&terminal, 1}, deadline);
        for (KeyCode code = wgetch(window_for(request)); code != ERR;
             code = wgetch(window_for(request)))
            append_code(code);
    }
}

void gather_terminal_input(KeyRequest request)
{
    wrefresh(window_for(request));
    if (request.show_cursor && !cursor_would_distract())
        curs_set(1);
    KeyCode code = wait_for_first_code(request);
    curs_set(0);

    discard_waiting_keys();
    note_keys_from_terminal();
    if (code == CODE_RESIZED) {
        key_queue_codes.push_back(code);
        return;
    }

    if (!request.within_keystroke)
        note_start_of_burst();
    if (code == CODE_ESCAPE && (request.verbatim || is_set(FLAG_RAWSEQUENCES)))
        pause_for(time_for_rest_of_sequence);
    for (; code != ERR; code = wgetch(window_for(request)))
        append_code(code);
    if (ends_in_cut_sequence(waiting_codes()))
        take_rest_of_sequence(request);
}

} // namespace

KeyCode take_next_key_code(KeyRequest request)
{
    exit_if_terminated();
    if (!request.within_keystroke)
        note_start_of_keystroke();
    if (count_waiting_keys() == 0)
        gather_terminal_input(request);

    if (active_menu == MENU_MAIN && spotlight_active()) {
        current_buffer->spotlight.reset();
        full_redraw_pending = true;
    }

    const KeyCode code = key_queue_codes[key_queue_read_position++];
    note_codes_taken();
    return code == CODE_INJECTED_NEXT ? next_injected_code() : code;
}

std::span<const KeyCode> waiting_codes()
{
    return std::span{key_queue_codes}.subspan(key_queue_read_position);
}

std::size_t count_waiting_keys()
{
    return waiting_codes().size();
}

std::size_t count_waiting_typed_codes()
{
    return typed_codes_waiting;
}

void drop_waiting_codes(std::size_t count)
{
    key_queue_read_position += std::min(count, count_waiting_keys());
    note_codes_taken();
}

void discard_waiting_keys()
{
    key_queue_codes.clear();
    key_queue_read_position = 0;
    typed_codes_waiting = 0;
}

void drop_waiting_codes_in(KeyCode lowest, KeyCode highest)
{
    while (count_waiting_keys() > 0 && waiting_codes()[0] >= lowest &&
           waiting_codes()[0] <= highest)
        drop_waiting_codes(1);
}

void push_front_key(KeyCode code)
{
    push_front_keys({&code, 1});
}

void push_front_keys(std::span<const KeyCode> codes)
{
    if (key_queue_read_position < codes.size()) {
        key_queue_codes.insert(key_queue_codes.begin(), codes.size(), CODE_NONE);
        key_queue_read_position += codes.size();
    }
    key_queue_read_position -= codes.size();
    std::ranges::copy(codes, key_queue_codes.data() + key_queue_read_position);
}

bool take_cancel_request()
{
    note_start_of_burst();
    bool after_escape = false;
    for (KeyCode code = wgetch(edit_window); code != ERR; code = wgetch(edit_window)) {
        if (find_bound_function({.code = code, .had_meta = after_escape}) == cmd_cancel) {
            discard_waiting_keys();
            return true;
        }
        append_code(code);
        after_escape = code == CODE_ESCAPE;
        if (after_escape)
            pause_for(time_for_rest_of_sequence);
    }
    return false;
}

} // namespace vesk
