/*
 * Flips an option in three steps: look for an objection, change the flag and bring the screen into
 * line, then report the new state unless the report is needless. The order matters, because the
 * later steps read the flag after its change. An objection leaves the flag as it was, and it
 * applies to switching off as well as on.
 */
#include "core/app/toggles.hpp"

#include "core/model/key_bindings.hpp"
#include "core/model/open_buffer.hpp"
#include "core/model/syntax.hpp"
#include "terminal/layout.hpp"
#include "terminal/redraw.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/title_bar.hpp"

namespace vesk {
namespace {

const char* find_objection(OptionFlag option)
{
    if ((option == FLAG_CONSTANTSHOW && screen_rows() == 1) ||
        (option == FLAG_NOHELP && !help_rows_fit()))
        return "Too tiny";
    if (option == FLAG_TABSTOSPACES && current_buffer->syntax && current_buffer->syntax->tab_text)
        return "Current syntax determines Tab";
    return nullptr;
}

bool is_state_flag(OptionFlag option)
{
    return option == FLAG_AUTOINDENT || option == FLAG_BREAKLONGLINES || option == FLAG_SOFTWRAP;
}

void rebuild_screen()
{
    create_windows();
    redraw_whole_screen();
}

void follow_change_of_position_display()
{
    // In zero mode there is nowhere to show the position, so asking for it ends that mode.
    if (is_set(FLAG_ZERO)) {
        // The flip may just have cleared FLAG_CONSTANTSHOW, if it was on beneath zero mode.
        // Setting it here leaves the position display on either way.
        option_flags.clear(FLAG_ZERO);
        option_flags.set(FLAG_CONSTANTSHOW);
        rebuild_screen();
    } else if (!is_set(FLAG_MINIBAR)) {
        erase_status_message();
    }
}

void follow_change(OptionFlag option)
{
    if (option == FLAG_CONSTANTSHOW)
        follow_change_of_position_display();
    if (option == FLAG_ZERO || option == FLAG_NOHELP)
        rebuild_screen();
    if (option == FLAG_SOFTWRAP)
        align_top_left_edge();
    if (option == FLAG_SOFTWRAP || option == FLAG_NOSYNTAX || option == FLAG_WHITESPACEDISPLAY)
        full_redraw_pending = true;
    if (option == FLAG_WHITESPACEDISPLAY || (is_state_flag(option) && is_set(FLAG_STATEFLAGS)))
        draw_title_bar();
}

// A change that speaks for itself is not reported where the report would cover something.
bool deserves_report(OptionFlag option)
{
    if (option == FLAG_CONSTANTSHOW || option == FLAG_ZERO)
        return false;
    if (option == FLAG_NOHELP || option == FLAG_WHITESPACEDISPLAY || option == FLAG_LINENUMBERS)
        return !status_row_is_shared();
    // With FLAG_STATEFLAGS and FLAG_MINIBAR on and FLAG_ZERO off, toggling FLAG_SOFTWRAP gives no
    // message; in zero mode it does.
    return !(is_state_flag(option) && is_set(FLAG_STATEFLAGS) && is_set(FLAG_MINIBAR) &&
             !is_set(FLAG_ZERO));
}

} // namespace

void toggle_option(OptionFlag option)
{
    // Stays false through the screen update after this key, until run_keystroke_loop sets it again
    // before the next.
    center_offscreen_cursor = false;
    if (const char* objection = find_objection(option)) {
        show_status_message(MESSAGE_MISTAKE, "%s", objection);
        return;
    }

    option_flags.flip(option);
    follow_change(option);

    // These two flags take something away, so the wording is reversed: setting FLAG_NOHELP makes
    // both sides of the comparison true and reports "disabled", clearing it reports "enabled".
    const bool switches_off = option == FLAG_NOHELP || option == FLAG_NOSYNTAX;
    if (deserves_report(option))
        show_status_message(MESSAGE_RESULT, "%s %s", describe_toggle(option),
                            is_set(option) != switches_off ? "enabled" : "disabled");
}

} // namespace vesk
