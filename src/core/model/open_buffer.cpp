#include "core/model/open_buffer.hpp"

#include "core/base/columns.hpp"
#include "core/base/options.hpp"

#include <algorithm>
#include <cstdlib>

namespace vesk {
namespace {

// The characters of a region and of its margins. An edit can complete or break a multibyte
// character at either edge, and the margins are wide enough to take that in.
std::size_t count_characters_around(Region region)
{
    constexpr std::size_t margin = 3;
    region.top.byte -= std::min(region.top.byte, margin);
    region.bottom.byte = std::min(region.bottom.byte + margin, region.bottom.line->text.size());
    return count_characters_between(region.top, region.bottom);
}

TextPosition position_after_exchange(TextPosition position, Region old, TextPosition new_end)
{
    if (position <= old.top)
        return position;
    if (position < old.bottom)
        return old.top;
    if (position.line == old.bottom.line)
        return {new_end.line, new_end.byte + (position.byte - old.bottom.byte)};
    return position;
}

// Lets go of the lines below the region's top, which are about to leave the buffer.
void release_lines_of(OpenBuffer& buffer, Region region)
{
    TextLine* const top = region.top.line;
    TextLine* const bottom = region.bottom.line;

    // When whole lines go, it is really the bottom line that lives on in the top one.
    if (top != bottom && region.top.byte == 0 && region.bottom.byte == 0) {
        if (buffer.wrap_carry_line == top)
            buffer.wrap_carry_line = nullptr;
        else if (buffer.wrap_carry_line == bottom)
            buffer.wrap_carry_line = top;
    }

    for (TextLine* line = top->next; line != bottom->next; line = line->next) {
        top->anchored = top->anchored || line->anchored;
        line->region_states.reset();
        line->region_states_stale = true;
        if (buffer.wrap_carry_line == line)
            buffer.wrap_carry_line = nullptr;
        if (buffer.top_line == line)
            buffer.top_line = top;
    }
}

} // namespace

const char* name_of_format(LineFormat format)
{
    return format == FORMAT_DOS ? "DOS" : format == FORMAT_MAC ? "Mac" : nullptr;
}

bool OpenBuffer::lacks_empty_final_line() const
{
    return !last_line()->text.empty() && !is_set(FLAG_NONEWLINES);
}

TextLine* OpenBuffer::find_line_by_number(LineNumber number) const
{
    number = std::clamp(number, first_line()->number, last_line()->number);
    const auto is_nearer = [number](const TextLine* a, const TextLine* b) {
        return std::abs(a->number - number) < std::abs(b->number - number);
    };
    TextLine* line = std::min({cursor_line, first_line(), last_line()}, is_nearer);
    while (line->number > number)
        line = line->previous;
    while (line->number < number)
        line = line->next;
    return line;
}

TextPosition OpenBuffer::position_at(TextAddress address) const
{
    TextLine* line = find_line_by_number(address.line);
    return {line, std::min(address.byte, line->text.size())};
}

void OpenBuffer::set_cursor(TextPosition position)
{
    cursor_line = position.line;
    cursor_byte = position.byte;
}

std::size_t OpenBuffer::find_cursor_column() const
{
    return find_column_at_index(cursor_line->text, cursor_byte);
}

void OpenBuffer::set_mark(TextPosition position)
{
    mark_line = position.line;
    mark_byte = position.byte;
}

Region OpenBuffer::find_marked_region() const
{
    return {std::min(mark(), cursor()), std::max(mark(), cursor())};
}

LineRange OpenBuffer::get_affected_lines()
{
    if (!has_mark())
        return {cursor_line, cursor_line};

    const auto [top, bottom] = find_marked_region();
    if (bottom.byte == 0 && bottom.line != top.line && !include_region_end_line)
        return {top.line, bottom.line->previous};
    include_region_end_line = true;
    return {top.line, bottom.line};
}

TextChange OpenBuffer::exchange_text(Region region, LineChain text)
{
    TextLine* const top = region.top.line;
    TextLine* const bottom = region.bottom.line;
    TextLine* const head = text.first();
    const bool stays_in_line = top == bottom && text.is_one_line();
    const TextPosition new_end = text.is_one_line()
                                     ? TextPosition{top, region.top.byte + head->text.size()}
                                     : end_of(text.last());
    const std::size_t old_count = count_characters_around(region);

    // All that can run out of memory comes before the first link changes, so that the buffer is
    // whole if it has to be rescued.
    const std::size_t top_length =
        (top == bottom ? region.bottom.byte : top->text.size()) - region.top.byte;
    std::string removed_from_top = top->text.substr(region.top.byte, top_length);
    if (!stays_in_line)
        text.last()->text.append(bottom->text, region.bottom.byte);
    top->text.replace(region.top.byte, stays_in_line ? top_length : std::string::npos, head->text);

    set_cursor(position_after_exchange(cursor(), region, new_end));
    if (has_mark())
        set_mark(position_after_exchange(mark(), region, new_end));

    // The first node of the new text, now spent, goes on to head the old text.
    head->text = std::move(removed_from_top);
    head->anchored = top->anchored;
    if (!stays_in_line) {
        release_lines_of(*this, region);
        if (bottom != top)
            bottom->text.resize(region.bottom.byte);
        LineChain new_lines = text.unlink_lines_after(head, text.last());
        text.link_lines_after(head, lines.unlink_lines_after(top, bottom));
        lines.link_lines_after(top, std::move(new_lines));
        restamp_line_numbers(top);
        if (new_end.line->next)
            new_end.line->next->region_states_stale = true;
    }

    char_count = char_count + count_characters_around({region.top, new_end}) - old_count;
    top->region_states_stale = true;
    first_stale_line = std::min(first_stale_line, top->number);
    return {address_of(region.top), address_of(new_end), std::move(text)};
}

} // namespace vesk
