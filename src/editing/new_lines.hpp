// Splitting a line: by Enter, and by the automatic hard wrapping of a line that has grown too wide.
#pragma once

namespace vesk {

void cmd_enter();

/// Breaks the cursor line once if it is wider than the wrap column. The edit that lengthened it
/// must be the newest undo record; the two are then undone together.
void hard_wrap_current_line();

} // namespace vesk
