// The terminal's modes: raw while curses owns the screen, and as they were found whenever the
// screen is handed back.
#pragma once

namespace vesk {

inline bool on_linux_console = false;

/// Notes what kind of terminal this is and how it is set, and makes reading from it block.
void survey_terminal();

/// Remembers the present modes of standard input as the ones to go back to.
void save_terminal_state();

void set_terminal_modes();
void leave_curses_mode();
void resume_curses_mode();
bool in_curses_mode();

/// With signal keys on, ^C interrupts instead of arriving as a key.
void set_signal_keys(bool on);

/// With flow control on, ^S and ^Q stop and restart output instead of arriving as keys.
void set_xon_xoff(bool on);

void set_bracketed_paste(bool on);

/// The modifier keys that are down right now; only a Linux console can tell.
enum ConsoleModifier { CONSOLE_SHIFT = 1, CONSOLE_CTRL = 4, CONSOLE_ALT = 8 };
int query_console_modifiers();

} // namespace vesk
