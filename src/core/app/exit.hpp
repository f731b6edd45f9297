// The ways in which a buffer is closed and the program ends.
#pragma once

namespace vesk {

void cmd_exit();

/// Closes the current buffer, saved or not; after the last one the program ends.
void close_buffer_or_quit();

/// Restores the terminal, removes the lock files and ends with status 0.
[[noreturn]] void exit_cleanly();

/// The same with status 1, after saving every modified buffer to a rescue file and printing the
/// message. A fatal error in the course of that ends the program at once, with status 11.
[[noreturn, gnu::format(printf, 1, 2)]] void exit_fatally(const char* format, ...);

/// Makes running out of memory a fatal error, and sets enough aside for the rescue.
void prepare_for_lack_of_memory();

} // namespace vesk
