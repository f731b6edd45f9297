// Drawing the lines of the current buffer into the edit window. Each row is painted in layers:
// margin, text, the syntax's colours, the guide stripe, the marked region, and a found match.
#pragma once

#include "core/model/text_line.hpp"

namespace vesk {

/// Draws whatever part of the line is in view.
void draw_line(TextLine* line);

/// Draws the line as if its first chunk were in `first_row`, and tells the row that follows it.
int draw_line_at(TextLine* line, int first_row);

} // namespace vesk
