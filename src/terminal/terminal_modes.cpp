/*
 * Moves the terminal between the modes used under curses and those it had before.
 * save_terminal_state must have run before leave_curses_mode can give the old modes back. The
 * choice about signal keys is kept in signal_keys_on, so that set_terminal_modes can apply it
 * again whenever curses takes over.
 */
#include "terminal/terminal_modes.hpp"

#include "core/base/descriptor.hpp"
#include "core/base/options.hpp"
#include "terminal/curses.hpp"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/tiocl.h>
#include <linux/vt.h>
#endif

#include <cstdio>
#include <optional>

namespace vesk {
namespace {

std::optional<termios> saved_terminal_state;
bool signal_keys_on = false;

// Sets or clears one bit in the flag group that `group` points to, and leaves the others alone.
// Does nothing when standard input is not a terminal.
void change_mode(tcflag_t termios::*group, tcflag_t bit, bool on)
{
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) != 0)
        return;
    modes.*group = on ? modes.*group | bit : modes.*group & ~bit;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

} // namespace

void survey_terminal()
{
#ifdef __linux__
    vt_stat console_state{};
    // This request succeeds only on a virtual console.
    on_linux_console = ioctl(STDOUT_FILENO, VT_GETSTATE, &console_state) == 0;
#endif
    save_terminal_state();
    duplicate_descriptor(STDIN_FILENO).set_blocking(true);
}

void save_terminal_state()
{
    // If the modes cannot be read, the state saved earlier, if any, stays.
    if (termios modes{}; tcgetattr(STDIN_FILENO, &modes) == 0)
        saved_terminal_state = modes;
}

void set_terminal_modes()
{
    raw();
    nonl();
    noecho();
    change_mode(&termios::c_lflag, IEXTEN, false);
    change_mode(&termios::c_oflag, OPOST, false);
    // raw() turns off both flow control and signal keys, so these two steps must follow it.
    if (is_set(FLAG_PRESERVE))
        set_xon_xoff(true);
    set_signal_keys(signal_keys_on);
    set_bracketed_paste(true);
}

void leave_curses_mode()
{
    if (!in_curses_mode())
        return;
    curs_set(1);
    endwin();
    set_bracketed_paste(false);
    // Comes after endwin(), which sets modes of its own that would otherwise prevail.
    if (saved_terminal_state)
        tcsetattr(STDIN_FILENO, TCSANOW, &*saved_terminal_state);
}

void resume_curses_mode()
{
    // The first update after endwin() puts back curses' own idea of the modes, so ours come second.
    doupdate();
    set_terminal_modes();
}

bool in_curses_mode()
{
    // stdscr is null until curses has been started, and isendwin() tells of a screen handed back
    // since.
    return stdscr != nullptr && !isendwin();
}

void set_signal_keys(bool on)
{
    // Noted even outside curses, to take effect on return.
    signal_keys_on = on;
    if (in_curses_mode())
        change_mode(&termios::c_lflag, ISIG, on);
}

void set_xon_xoff(bool on)
{
    change_mode(&termios::c_iflag, IXON, on);
}

void set_bracketed_paste(bool on)
{
    std::fputs(on ? "\033[?2004h" : "\033[?2004l", stdout);
    // The sequence is written through stdio, not curses, and would otherwise wait in the buffer.
    std::fflush(stdout);
}

int query_console_modifiers()
{
#ifdef __linux__
    // One byte serves both ways: it carries the request in and the modifier state out.
    unsigned char exchange = TIOCL_GETSHIFTSTATE;
    if (on_linux_console && ioctl(STDIN_FILENO, TIOCLINUX, &exchange) >= 0)
        return exchange;
#endif
    return 0;
}

} // namespace vesk
