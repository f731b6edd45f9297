/*
 * Carries out changes to the text and notes each in the undo stack. Inserting, removing and
 * replacing all go through change_text, which adds the change to the newest record, so a record
 * must be on the stack before them. finish_undo_record comes last, once the cursor is in its final
 * place.
 */
#include "editing/recorded_edit.hpp"

#include "core/app/exit.hpp"
#include "core/model/open_buffer.hpp"
#include "files/buffer_ring.hpp"
#include "terminal/redraw.hpp"

namespace vesk {
namespace {

// Tells where the new text ends.
TextAddress change_text(Region region, LineChain text)
{
    OpenBuffer& buffer = *current_buffer;
    // The rows below shift when lines are joined or added; a change within one line leaves the
    // redraw to the caller.
    if (region.top.line != region.bottom.line || !text.is_one_line())
        full_redraw_pending = true;

    // Marked first, so that there is no moment at which changed text would not be rescued.
    note_buffer_modified();
    TextChange change = buffer.exchange_text(region, std::move(text));
    const TextAddress end = change.end;
    buffer.undo_stack.next_to_undo()->remember(std::move(change));
    return end;
}

// If the edit has left text on the last line.
void append_empty_final_line()
{
    // Noted in the same record, so undoing the edit takes this line away too.
    if (current_buffer->lacks_empty_final_line())
        change_text(empty_region_at(end_of(current_buffer->last_line())), LineChain::line_break());
}

} // namespace

UndoRecord& push_undo_record(UndoKind kind)
{
    if (kind == UNDO_COPY || kind == UNDO_NONE)
        exit_fatally("Bad undo type -- please report a bug\n");

    OpenBuffer& buffer = *current_buffer;
    buffer.recent_action = kind;
    return buffer.undo_stack.push(kind, address_of(buffer.cursor()));
}

UndoRecord* continuable_record(UndoKind kind)
{
    OpenBuffer& buffer = *current_buffer;
    // Another action since then gives null, even when the newest record is of the right kind.
    return buffer.recent_action == kind ? buffer.undo_stack.next_to_undo() : nullptr;
}

void finish_undo_record(UndoKind kind)
{
    UndoRecord* record = current_buffer->undo_stack.next_to_undo();
    if (!record || record->kind != kind)
        exit_fatally("Mismatching undo type -- please report a bug\n");
    record->cursor_after = address_of(current_buffer->cursor());
}

void replace_in_line(Region region, std::string text)
{
    change_text(region, LineChain{std::move(text)});
}

void splice_lines_at_cursor(LineChain text)
{
    OpenBuffer& buffer = *current_buffer;
    const TextAddress end = change_text(empty_region_at(buffer.cursor()), std::move(text));
    buffer.set_cursor(buffer.position_at(end));
    append_empty_final_line();
}

void remove_region(Region region)
{
    change_text(region, LineChain{""});
    current_buffer->set_cursor(region.top);
    append_empty_final_line();
}

bool view_begins_within(Region region)
{
    const LineNumber top = current_buffer->top_line->number;
    return !region.empty() && top >= region.top.line->number && top <= region.bottom.line->number;
}

void begin_composite_edit(const char* description)
{
    UndoRecord& marker = push_undo_record(UNDO_COMPOSITE_BEGIN);
    marker.description = description;
    marker.cursor_row = current_buffer->cursor_row;
}

void finish_composite_edit(const char* description)
{
    push_undo_record(UNDO_COMPOSITE_END).description = description;
}

} // namespace vesk
