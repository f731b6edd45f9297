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
    feedback_ = 0;
    const std::optional<Match> match = find_next_match(skip_one);

    // A Cancel typed during the last look belongs to this search too, not to what comes after it.
    // A replace that goes on from a match looks for one itself, when it asks or once a second.
    const bool search_ends = !match || mode_ == MATCH_FOR_SEARCH;
    if ((search_ends && take_cancel()) || !match)
        return std::nullopt;

    OpenBuffer& buffer = *current_buffer;
    found_ = *match;
    resume_ = match->start;
    buffer.set_cursor({here_.line, match->start + here_.moved});
    if (mode_ == MATCH_FOR_SEARCH && (!buffer.has_mark() || buffer.mark_from_shift))
        spotlight_match(match->length);
    if (feedback_ > 0)
        erase_status_message();
    return match->length;
}

std::optional<Match> BufferScan::find_next_match(SkipOne skip_one)
{
    std::time_t last_glance = std::time(nullptr);
    const auto go_on = [&] {
        exit_if_terminated();
        const std::time_t now = std::time(nullptr);
        return std::exchange(last_glance, now) >= now || glance_at_keyboard();
    };
    const KeepLooking keep_looking = go_on;

    exit_if_terminated();
    if (!resume_) {
        take_up(current_buffer->cursor_line);
        resume_ = current_buffer->cursor_byte;
    }
    std::optional<Match> match = look_from(*resume_, skip_one, keep_looking);
    while (!match || is_empty_final_line(here_.line)) {
        TextLine* line = cancelled_ ? nullptr : following_line(here_.line);
        if (!line || !go_on())
            return std::nullopt;
        take_up(line);
        match = look_from(needle_.backwards() ? std::string::npos : 0, SkipOne::no, keep_looking);
    }
    if (search_wrapped_ && lies_beyond_start(match->start + here_.moved))
        return std::nullopt;
    return match;
}

MatchedGroups BufferScan::find_groups() const
{
    // Those of the match as it was found: cut short only if it had to be.
    const Regex& regex = *needle_.regex();
    const std::string& text = here_.text();
    if (const auto whole = regex.find(text, found_.start); whole && whole->length == found_.length)
        return regex.find_groups(text, found_.start);
    return regex.match_exactly(text, found_.start, found_.end()).value_or(MatchedGroups{});
}

void BufferScan::replacing_match(std::size_t length)
{
    if (needle_.regex() && !here_.changed) {
        here_.old_text.assign(here_.line->text);
        here_.changed = true;
    }
    if (!here_.first_replaced)
        here_.first_replaced = found_;

    const std::ptrdiff_t growth =
        static_cast<std::ptrdiff_t>(length) - static_cast<std::ptrdiff_t>(found_.length);
    here_.grown += growth;
    if (needle_.backwards()) {
        here_.untouched.end = found_.start;
    } else {
        here_.untouched.start = found_.end();
        here_.moved += growth;
        resume_ = found_.end();
    }
}

std::optional<Match> BufferScan::look_from(std::size_t from, SkipOne skip_one,
                                           const KeepLooking& keep_looking) const
{
    if (!here_.first_replaced && skip_one == SkipOne::no)
        return needle_.find_match_in_line(here_.line->text, from, {}, keep_looking);
    return look_around_replacements(from, skip_one, keep_looking);
}

std::optional<Match> BufferScan::look_around_replacements(std::size_t from, SkipOne skip_one,
                                                          const KeepLooking& keep_looking) const
{
    // Plain text is blind to what stands around it, so there the line as it is now serves, with
    // its untouched part where that has moved to.
    const std::string& text = here_.text();
    const auto shift = static_cast<std::size_t>(here_.changed ? 0 : here_.moved);
    const auto shifted = [&](std::size_t at) { return at == std::string::npos ? at : at + shift; };

    from = shifted(from);
    if (skip_one == SkipOne::yes) {
        if (from == (needle_.backwards() ? 0 : text.size()))
            return std::nullopt;
        from = (needle_.backwards() ? find_prev_char_start : find_next_char_start)(text, from);
    }
    const Stretch untouched{shifted(here_.untouched.start), shifted(here_.untouched.end)};
    auto match = needle_.find_match_in_line(text, from, untouched, keep_looking);
    if (match)
        match->start -= shift;
    return match;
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

// The circle comes back to the start line only from its other end, where the matches may not take
// in what the run put in at first.
void BufferScan::take_up_around_start(TextLine* line)
{
    if (here_.line == start.line && here_.first_replaced && !start_line_) {
        const Match first = *here_.first_replaced;
        LineInHand& kept = start_line_.emplace(here_);
        if (needle_.backwards()) {
            kept.untouched = {first.end()};
            kept.moved = here_.grown;
        } else {
            kept.untouched = {0, first.start};
            kept.moved = kept.grown = 0;
        }
    }
    if (line == start.line && start_line_)
        here_ = *start_line_;
    else
        here_.move_to(line);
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

    if (take_cancel())
        return false;
    if (++feedback_ > 0)
        show_plain_message("Searching...");
    return true;
}

bool BufferScan::take_cancel()
{
    if (!cancelled_ && take_cancel_request()) {
        cancelled_ = true;
        show_plain_message("Cancelled");
    }
    return cancelled_;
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
