// Which part of the current buffer the edit window shows, and where the cursor stands in it.
#pragma once

#include "core/model/text_line.hpp"
#include "terminal/row_positions.hpp"

#include <optional>

namespace vesk {

enum ViewPlacement {
    VIEW_CENTER,   ///< The cursor goes to the middle row.
    VIEW_FOLLOW,   ///< To the top row if it left the view upward, else to the bottom row.
    VIEW_KEEP_ROW, ///< To the row in which it last stood.
};

/// Whether a cursor that the next redraw finds out of view is centred, or merely followed.
inline bool center_offscreen_cursor = true;

RowPosition top_row_position();
RowPosition cursor_row_position();
void set_top_row(RowPosition row);

/// The window row of the line's first chunk, negative if that is scrolled off; nothing when no
/// part of the line is in view.
std::optional<int> find_first_row_of(const TextLine* line);

/// The first column that is shown of an unwrapped line with the cursor at `column`.
std::size_t horizontal_scroll_for(std::size_t column);

bool cursor_outside_view();

/// Whether the cursor is less than a screenful below the row at `left_edge` of line `number`.
bool lies_within_screen_of_cursor(LineNumber number, std::size_t left_edge);

void reposition_view(ViewPlacement manner);

/// Moves the view if the cursor is outside it; tells whether it was.
bool bring_cursor_into_view(ViewPlacement manner);
bool bring_cursor_into_view();

/// Makes the top row begin at a chunk again, after the chunks have changed.
void align_top_left_edge();

/// Puts the edit window's cursor on the buffer's, and notes its row.
void position_terminal_cursor();

} // namespace vesk
