// Feeding a bound string in as keystrokes. A function's name in braces runs that function, and
// {{} types an opening brace.
#pragma once

#include "core/model/key_code.hpp"

#include <string>
#include <string_view>

namespace vesk {

/// The text must outlive its injection, as that of a binding does.
void start_text_injection(std::string_view text);

/// What the key queue hands out in place of CODE_INJECTED_NEXT.
KeyCode next_injected_code();

/// For the key reader: what comes now was typed, and no text is feeding keys in any more.
void note_keys_from_terminal();

/// The name that was last met in braces.
const std::string& injected_function_name();

} // namespace vesk
