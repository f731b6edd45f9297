// The title bar: the version or the buffer's number, the file's name, and the buffer's state.
#pragma once

#include <string>

namespace vesk {

void draw_title_bar();

/// Five columns, with a letter in each for auto-indent, mark, hard wrapping, recording and soft
/// wrapping when that is on.
std::string describe_state_flags();

/// The current buffer's place among all buffers, as in "[2/3]".
std::string describe_place_in_ring();

} // namespace vesk
