// The one road by which commands change the text of the current buffer. An edit pushes a record
// (or continues the newest), makes its changes, each of which the record takes down, and finishes.
#pragma once

#include "core/model/undo_record.hpp"

#include <string>

namespace vesk {

/// Starts a record at the cursor.
UndoRecord& push_undo_record(UndoKind kind);

/// The newest record, if the last thing done was an edit of this kind; else null.
UndoRecord* continuable_record(UndoKind kind);

/// Notes where the edit has left the cursor. The newest record must be of this kind.
void finish_undo_record(UndoKind kind);

/// Puts `text` in place of the region, which lies within one line.
void replace_in_line(Region region, std::string text);

/// Inserts at the cursor, and leaves the cursor after the new text.
void splice_lines_at_cursor(LineChain text);

/// Leaves the cursor where the region was.
void remove_region(Region region);

/// Whether removing the region would take away what the view is anchored on.
bool view_begins_within(Region region);

/// The records pushed between these two are undone and redone as one step, which is reported as
/// `description`.
void begin_composite_edit(const char* description);
void finish_composite_edit(const char* description);

} // namespace vesk
