/*
 * Puts typed, tab and verbatim text into the buffer. They meet in insert_text_at_cursor, which
 * records the edit, wraps the line if that option is on, and redraws.
 */
#include "editing/typing.hpp"

#include "core/base/options.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/indentation.hpp"
#include "editing/new_lines.hpp"
#include "editing/recorded_edit.hpp"
#include "terminal/redraw.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/verbatim_input.hpp"

namespace vesk {

void insert_text_at_cursor(std::string bytes)
{
    // No edit, which must not take away what could be redone.
    if (bytes.empty())
        return;

    OpenBuffer& buffer = *current_buffer;
    // Counted before the change, so that the redraw can compare.
    const std::size_t old_extra_rows = count_extra_rows(buffer.cursor_line);

    const UndoRecord* typing = continuable_record(UNDO_ADDITION);
    // Typing that goes on where it left off joins the same record; a cursor that has moved starts
    // a new one.
    if (!typing || typing->cursor_after != address_of(buffer.cursor()))
        push_undo_record(UNDO_ADDITION);
    convert_nuls_to_newlines(bytes);
    splice_lines_at_cursor(LineChain{std::move(bytes)});
    finish_undo_record(UNDO_ADDITION);

    // Only after the record is finished, as wrapping puts records of its own on top.
    if (is_set(FLAG_BREAKLONGLINES))
        hard_wrap_current_line();

    buffer.want_cursor_column();
    if (is_set(FLAG_SOFTWRAP))
        center_offscreen_cursor = false;
    redraw_after_edit(old_extra_rows);
}

void cmd_tab()
{
    insert_text_at_cursor(tab_text_at_column(current_buffer->find_cursor_column()));
}

void cmd_verbatim()
{
    keep_cursor_clear_of_status_row();
    show_status_message(MESSAGE_REPORT, "Verbatim Input");
    position_terminal_cursor();

    const auto bytes = read_verbatim_bytes(InputWindow::edit);
    // No value means a bad code; an empty one inserts nothing.
    if (!bytes) {
        show_status_message(MESSAGE_MISTAKE, "Invalid code");
        return;
    }
    erase_status_message();
    if (!bytes->empty())
        insert_text_at_cursor(*bytes);
}

} // namespace vesk
