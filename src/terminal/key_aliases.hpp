// One key can arrive under many codes, depending on the terminal and on who decoded it. This
// brings them down to the one code that the bindings know.
#pragma once

#include "core/model/key_code.hpp"

namespace vesk {

/// What the terminal's description gives for a capability, or null.
const char* find_terminal_sequence(const char* capability);

/// Asks the terminal description for the modified cursor keys. Keypad mode must be set by now.
void learn_modified_key_codes();

/// The key under its usual code, which is CODE_NONE for one that is to be dropped.
/// `console_modifiers` are the ConsoleModifier bits that were down.
Keystroke normalize_key(Keystroke key, int console_modifiers);

} // namespace vesk
