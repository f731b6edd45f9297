// Delete and Backspace.
#pragma once

#include "core/model/undo_record.hpp"

namespace vesk {

/// Removes the character at the cursor or, at the end of a line, the line break. `kind` is
/// UNDO_DELETE, or UNDO_BACKSPACE when the cursor has just stepped back over it.
void erase_char_at_cursor(UndoKind kind);

void cmd_delete();
void cmd_backspace();

} // namespace vesk
