// Putting typed text into the buffer.
#pragma once

#include <string>

namespace vesk {

/// Typing that goes on where the last typing ended shares its undo record. A NUL or a newline
/// among the bytes stands for a NUL of the file.
void insert_text_at_cursor(std::string bytes);

void cmd_tab();
void cmd_verbatim();

} // namespace vesk
