// Going to a line and column by number. Both count from 1, or from the end when negative, and the
// column is a display column.
#pragma once

#include "terminal/answer.hpp"

#include <cstdint>

namespace vesk {

void cmd_gotoline();

/// Asks where to go, starting from `answer`.
void go_to_line_prompt(Answer answer);

/// For a position given with a file argument; 0 keeps the cursor's line or column.
void jump_to_coordinates(std::int64_t line, std::int64_t column);

} // namespace vesk
