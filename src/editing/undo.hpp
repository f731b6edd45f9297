// Undo and redo: replaying the records of the undo stack, a group of them as one step.
#pragma once

namespace vesk {

void cmd_undo();
void cmd_redo();

/// Takes back the last edit without a word.
void undo_silently();

} // namespace vesk
