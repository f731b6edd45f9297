// The bar at the right edge that shows which portion of the buffer is in view.
#pragma once

namespace vesk {

/// Does nothing when there is no indicator.
void draw_position_indicator();

/// Clears a row of the edit window, but for its part of the indicator.
void clear_text_row(int row);

} // namespace vesk
