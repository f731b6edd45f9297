// The cut buffer, the commands that fill it or paste from it, and those that cut past it.
#pragma once

#include "core/model/undo_record.hpp"

namespace vesk {

/// Shared by all buffers and by the prompts.
inline LineChain cut_buffer;

/// The next cut, zap or copy continues a run and adds to what that has gathered.
inline bool append_next_cut = false;

void cmd_cut();
void cmd_cutrestoffile();
void cmd_zap();
void cmd_chopwordleft();
void cmd_chopwordright();
void cmd_copy();
void cmd_paste();

/// Removes the region under a new undo record of that kind. The cut buffer is not touched.
void cut_away(Region region, UndoKind kind);

/// Inserts at the cursor under a new undo record of that kind, and has the view follow. Empty text
/// changes nothing, and leaves no record.
void insert_lines(LineChain text, UndoKind kind);

/// Pastes the text as cmd_paste() pastes the cut buffer; empty text changes nothing.
void paste_line_list(LineChain text);

} // namespace vesk
