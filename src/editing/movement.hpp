// Moving the cursor and the view. With soft wrapping, vertical moves go by screen rows.
#pragma once

#include "core/model/undo_record.hpp"
#include "terminal/viewport.hpp"

namespace vesk {

void cmd_left();
void cmd_right();
void cmd_prevword();
void cmd_nextword();
void cmd_home();
void cmd_end();
void cmd_prevblock();
void cmd_nextblock();
void cmd_firstline();
void cmd_lastline();

void cmd_up();
void cmd_down();
void cmd_pageup();
void cmd_pagedown();
void cmd_toprow();
void cmd_bottomrow();

void cmd_scrollup();
void cmd_scrolldown();
void cmd_center();

/// Moves the cursor and redraws what that calls for.
void move_cursor_to(TextPosition target, ViewPlacement manner);

/// Goes to the nearest place that exists, and leaves the view to the next full redraw.
void move_to_line_and_byte(TextAddress address);

/// The same for an address that was not taken from this text, and so may fall inside a character.
void move_to_whole_character(TextAddress address);

} // namespace vesk
