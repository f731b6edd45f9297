#include "editing/buffer_scan.hpp"

#include "core/app/signals.hpp"
#include "core/base/characters.hpp"
#include "core/model/open_buffer.hpp"
#include "terminal/help_viewer.hpp"
#include "terminal/key_queue.hpp"
#include "terminal/layout.hpp"
#include "terminal/redraw.hpp"
#include "terminal/status_messages.hpp"

#include <ctime>

namespace vesk {
namespace {

bool is_empty_final_line(const TextLine* line)
{
    return !line->next && line->text.empty();
}

} // namespace

BufferScan::BufferScan(const Needle& needle, MatchMode mode)
    : start{current_buffer->cursor()}, needle_{needle}, mode_{mode}
{}

std::optional<std::size_t> BufferScan::seek_match(SkipOne skip_one)
{
    OpenBuffer& buffer = *current_buffer;
    std::time_t last_glance = std::time(nullptr);
    feedback_ = 0;

    exit_if_terminated();
    TextLine* line = buffer.cursor_line;
    std::optional<Match> match = look_from_cursor(skip_one);
    while (!match || is_empty_final_line(line)) {
        line = following_line(line);
        if (!line)
            return std::nullopt;

        exit_if_terminated();
        const std::time_t now = std::time(nullptr);
        if (std::exchange(last_glance, now) < now && !glance_at_keyboard())
            return std::nullopt;
        const std::size_t from = needle_.backwards() ? line->text.size() : 0;
        match = needle_.find_match_in_line(line->text, from, start_of(line));
    }
    if (search_wrapped_ && lies_beyond_start(match->start))
        return std::nullopt;

    buffer.set_cursor({line, match->start});
    if (mode_ == MATCH_FOR_SEARCH && (!buffer.has_mark() || buffer.mark_from_shift))
        spotlight_match(match->length);
    if (feedback_ > 0)
        erase_status_message();
    return match->length;
}

std::optional<Match> BufferScan::look_from_cursor(SkipOne skip_one) const
{
    const std::string& text = current_buffer->cursor_line->text;
    std::size_t from = current_buffer->cursor_byte;
    if (skip_one == SkipOne::yes) {
        if (from == (needle_.backwards() ? 0 : text.size()))
            return std::nullopt;
        from = (needle_.backwards() ? find_prev_char_start : find_next_char_start)(text, from);
    }
    return needle_.find_match_in_line(text, from, start_of(current_buffer->cursor_line));
}

TextLine* BufferScan::following_line(TextLine* line)
{
    if (search_wrapped_)
        return nullptr;

    line = needle_.backwards() ? line->previous : line->next;
    if (!line && mode_ != MATCH_WITHIN_MARK) {
        line = needle_.backwards() ? current_buffer->last_line() : current_buffer->first_line();
        if (mode_ == MATCH_FOR_SEARCH) {
            show_status_message(MESSAGE_RESULT, "Search Wrapped");
            feedback_ = -2;
        }
    }
    search_wrapped_ = line == start.line;
    return line;
}

bool BufferScan::lies_beyond_start(std::size_t byte) const
{
    if (needle_.backwards())
        return byte < start.byte;
    return byte > start.byte || (byte == start.byte && mode_ == MATCH_FOR_REPLACE);
}

// Once a second; tells whether to go on.
bool BufferScan::glance_at_keyboard()
{
    // In the help viewer a rebuild would release the lines that are being searched.
    if (!in_help_viewer() && reinit_screen_after_resize())
        feedback_ = 0;

    cancelled_ = take_cancel_request();
    if (cancelled_)
        show_plain_message("Cancelled");
    else if (++feedback_ > 0)
        show_plain_message("Searching...");
    return !cancelled_;
}

void spotlight_match(std::size_t length)
{
    OpenBuffer& buffer = *current_buffer;
    const TextPoint start{buffer.cursor_byte, buffer.find_cursor_column()};
    buffer.spotlight = {
        start.column, find_column_at_index(buffer.cursor_line->text, start.index + length, start)};
    full_redraw_pending = true;
}

} // namespace vesk
