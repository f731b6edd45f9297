// Bringing the edit window up to date, with no more drawing than a change calls for. What is
// drawn here reaches the terminal when the next key is waited for.
#pragma once

#include "core/model/text_line.hpp"
#include "terminal/viewport.hpp"

namespace vesk {

/// The whole text area is to be drawn again before the next key is read.
inline bool full_redraw_pending = true;

enum class Direction : bool { backward, forward };

/// Moves the view by one row, which must be possible. Forward is toward the end of the buffer.
void scroll_view_one_row(Direction direction);

/// After the cursor has moved from `old_cursor`; also makes the cursor's column the wanted one.
void redraw_after_move(TextPosition old_cursor, ViewPlacement manner);

/// After an edit within the cursor line, which had `old_extra_rows` before it.
void redraw_after_edit(std::size_t old_extra_rows);

/// In zero mode, scrolls the cursor out from under the status row.
void keep_cursor_clear_of_status_row();

void redraw_text_area();
void redraw_whole_screen();

/// Repaints the terminal from what curses knows should be on it.
void cmd_refresh();

} // namespace vesk
