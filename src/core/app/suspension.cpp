/*
 * Leaves curses, stops the process and takes the screen back once it is continued. The command
 * refuses in restricted mode and, after the stop, exits if a termination has come meanwhile.
 */
#include "core/app/suspension.hpp"

#include "core/app/refusals.hpp"
#include "core/app/signals.hpp"
#include "core/model/key_bindings.hpp"
#include "files/insert_prompt.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/terminal_modes.hpp"

#include <csignal>
#include <cstdio>

namespace vesk {

void stop_for_shell()
{
    const bool had_screen = in_curses_mode();
    leave_curses_mode();
    std::fputs("\n\nUse \"fg\" to return to vesk.\n", stdout);
    std::fflush(stdout);
    shown_message_level = MESSAGE_PLAIN;
    // Process 0 means the whole process group. SIGSTOP cannot be caught, so execution halts here
    // and goes on from here after SIGCONT; the message must be flushed before.
    kill(0, SIGSTOP);

    // A job that is continued only to be terminated is in the background, without a terminal.
    if (had_screen && !termination_requested())
        resume_curses_mode();
}

void cmd_suspend()
{
    if (deny_when_restricted())
        return;
    stop_for_shell();
    exit_if_terminated();
}

void hint_suspend_keys()
{
    if (is_first_key_of(MENU_MAIN, cmd_execute, control_key('T')) &&
        is_first_key_of(MENU_EXECUTE, cmd_suspend, control_key('Z')))
        show_status_message(MESSAGE_MISTAKE, "To suspend, type ^T^Z");
}

} // namespace vesk
