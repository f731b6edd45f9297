// One open file: its lines, the places in them that the editor keeps, and its undo stack.
//
// Text changes only through exchange_text(), which keeps all the rest of the buffer whole.
#pragma once

#include "core/base/descriptor.hpp"
#include "core/model/text_line.hpp"
#include "core/model/undo_record.hpp"

#include <optional>
#include <string>

namespace vesk {

struct SyntaxDefinition;

enum LineFormat : std::uint8_t { FORMAT_UNKNOWN, FORMAT_UNIX, FORMAT_DOS, FORMAT_MAC };

/// "DOS" or "Mac"; null for the formats that go without saying.
const char* name_of_format(LineFormat format);

/// The columns of the cursor line in which a found match is lit up.
struct Spotlight {
    std::size_t start_column, end_column;
};

/// Whole lines, from `top` through `bottom`.
struct LineRange {
    TextLine* top;
    TextLine* bottom;
};

struct OpenBuffer {
    std::string file_name;
    LineFormat line_format = FORMAT_UNKNOWN;

    /// The status of the buffer's own file when it was last read or written.
    std::optional<FileStatus> disk_stat;

    /// Reading the file stopped part-way, so that writing the buffer over it would cut it short.
    bool holds_part_of_file = false;

    std::optional<std::string> lock_path;

    /// What went wrong while the file was opened at start-up, to be told when it is first shown.
    std::optional<std::string> pending_error;

    /// Numbered from 1 without gaps. Unless FLAG_NONEWLINES is on, the last line is empty.
    LineChain lines{""};
    std::size_t char_count = 0;

    TextLine* cursor_line = lines.first();
    std::size_t cursor_byte = 0;

    /// The column that the cursor tries to keep in vertical moves.
    std::size_t wanted_column = 0;

    /// The cursor's row in the edit window when it was last placed.
    int cursor_row = 0;

    /// What the top row shows: a line and, with soft wrapping, the left edge of one of its rows.
    TextLine* top_line = lines.first();
    std::size_t top_column = 0;

    /// Null when there is no mark.
    TextLine* mark_line = nullptr;
    std::size_t mark_byte = 0;
    bool mark_from_shift = false;

    /// Keeps a region's last line among the affected lines after an edit has moved the region's
    /// end to the start of that line.
    bool include_region_end_line = false;

    std::optional<Spotlight> spotlight;

    /// The line that took the overflow of the last hard wrap.
    const TextLine* wrap_carry_line = nullptr;

    UndoStack undo_stack;
    UndoKind recent_action = UNDO_NONE;
    bool is_modified = false;

    const SyntaxDefinition* syntax = nullptr;

    /// No line above this one has stale region states.
    LineNumber first_stale_line = 1;

    TextLine* first_line() const { return lines.first(); }
    TextLine* last_line() const { return lines.last(); }

    /// The lines of the file: an empty last line is only what follows the final line break.
    std::size_t count_lines() const { return count_lines_in(lines.whole()); }

    /// Whether an edit has left text on a last line that should be empty.
    bool lacks_empty_final_line() const;

    /// The nearest end of the buffer when no line has that number.
    TextLine* find_line_by_number(LineNumber number) const;
    TextPosition position_at(TextAddress address) const;

    TextPosition cursor() const { return {cursor_line, cursor_byte}; }
    void set_cursor(TextPosition position);
    bool cursor_at_line_end() const { return cursor_byte == cursor_line->text.size(); }
    std::size_t find_cursor_column() const;
    void want_cursor_column() { wanted_column = find_cursor_column(); }

    bool has_mark() const { return mark_line != nullptr; }
    TextPosition mark() const { return {mark_line, mark_byte}; }
    void set_mark(TextPosition position);
    void drop_mark() { mark_line = nullptr; }

    /// The text between mark and cursor. There must be a mark.
    Region find_marked_region() const;

    /// The lines that indenting and commenting act on.
    LineRange get_affected_lines();

    /// Puts `text` in place of the region and tells what was done. The region's top line
    /// survives, and inherits the anchors of the lines that go. Cursor and mark keep their
    /// places in the text; at the region's top or inside it, they end up before the new text.
    TextChange exchange_text(Region region, LineChain text);
};

/// The buffer that commands work on; null only before the first one is made.
inline OpenBuffer* current_buffer = nullptr;

} // namespace vesk
