// The messages on the status row. A message's level decides its colour, whether it drops the keys
// typed ahead, and whether a lesser one may cover it before the user has seen it.
#pragma once

#include <string>

namespace vesk {

enum MessageLevel {
    MESSAGE_NONE,
    MESSAGE_PLAIN,   ///< Passing feedback.
    MESSAGE_RESULT,  ///< The outcome of an action.
    MESSAGE_REPORT,  ///< Something to be read, which stays until the next key.
    MESSAGE_LINT,    ///< A linter's message.
    MESSAGE_MISTAKE, ///< A request that cannot be met. From here on, keys typed ahead are dropped.
    MESSAGE_WARNING, ///< A problem with a lock file or a directory.
    MESSAGE_ERROR,   ///< A failure; beeps.
};

/// The level of the message that has been shown since the last keystroke.
inline MessageLevel shown_message_level = MESSAGE_NONE;

/// While files are being opened at start-up, an error is also kept with the buffer it concerns.
inline bool startup_complete = false;

/// Goes to standard error when curses does not own the screen.
[[gnu::format(printf, 2, 3)]] void show_status_message(MessageLevel level, const char* format, ...);

void show_plain_message(const char* text);

/// Shows an error for long enough to be read, and lets the next message replace it.
void show_error_and_pause(const std::string& text);

void erase_status_message();
void erase_status_after_next_key();

/// To be called for each key read in the edit window: a message goes after a number of them.
void count_down_status_erase();

void clear_status_row();
void ring_bell();

} // namespace vesk
