// The mini bar, which stands in for both title bar and status row.
#pragma once

namespace vesk {

bool mini_bar_is_shown();
void draw_mini_bar();

/// Has the mini bar show the buffer's line count, once.
void request_mini_bar_line_count();

} // namespace vesk
