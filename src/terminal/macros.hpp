// Recording the raw codes that come from the terminal, and feeding them back in as if typed.
#pragma once

#include "core/model/key_code.hpp"

namespace vesk {

/// The waiting keys were not typed just now, so the modifiers that are down say nothing of them.
inline bool keys_from_macro = false;

bool macro_recording();

/// For the key reader, which tells of each burst, of every code in it, and of each keystroke
/// before its first code is taken.
void note_start_of_burst();
void append_to_macro(KeyCode code);
void note_start_of_keystroke();

void cmd_recordmacro();
void cmd_runmacro();

} // namespace vesk
