// The raw codes that have come from the terminal and wait to be decoded. They are read in bursts,
// so that an escape sequence or a paste lies in the queue whole before any of it is looked at.
#pragma once

#include "core/model/key_code.hpp"

#include <cstddef>
#include <span>

namespace vesk {

/// The window that has the terminal's cursor while a key is awaited.
enum class InputWindow { edit, bottom };

struct KeyRequest {
    InputWindow window;
    bool show_cursor = true;

    /// The code will not be decoded, so curses is not gathering escape sequences.
    bool verbatim = false;

    /// The code will go on with a keystroke that an Escape has begun.
    bool within_keystroke = false;
};

/// The next raw code; when none waits, the screen is brought up to date and one is waited for.
/// This is where a hang-up or a terminate signal ends the program.
KeyCode take_next_key_code(KeyRequest request);

std::span<const KeyCode> waiting_codes();
std::size_t count_waiting_keys();

/// Those of the waiting codes that came from the terminal; they are the last ones.
std::size_t count_waiting_typed_codes();

void drop_waiting_codes(std::size_t count);
void discard_waiting_keys();

/// Drops the waiting codes for as long as they lie between `lowest` and `highest`.
void drop_waiting_codes_in(KeyCode lowest, KeyCode highest);

void push_front_key(KeyCode code);
void push_front_keys(std::span<const KeyCode> codes);

/// Looks, without waiting, for a newly typed key that means Cancel in the active menu. If there
/// is one, all waiting keys go with it; otherwise what was typed stays for later.
bool take_cancel_request();

} // namespace vesk
