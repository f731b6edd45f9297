/*
 * Builds, cuts and splices the doubly linked lines that make up a text, and copies and measures
 * regions of them. Unlinking hands a run of nodes to a new chain and linking passes them on to
 * another, so each node keeps a single owner and its text stays where it is. Neither renumbers, so
 * restamp_line_numbers() must follow a splice before positions are compared or lines counted,
 * since both go by number.
 */
#include "core/model/text_line.hpp"

#include "core/base/characters.hpp"

#include <cstring>
#include <string_view>

namespace vesk {
namespace {

// Most text holds none of these bytes, and memchr() is the quickest way to learn that.
void replace_bytes(std::span<char> bytes, char from, char to)
{
    while (auto* found = static_cast<char*>(std::memchr(bytes.data(), from, bytes.size()))) {
        *found = to;
        // The rest still begins with the byte just replaced. The loop moves on only because `to`
        // differs from `from`.
        bytes = bytes.subspan(found - bytes.data());
    }
}

std::string_view part_inside(Region region, const TextLine* line)
{
    std::string_view text = line->text;
    // The end is cut first, while bottom.byte still counts from the line's start: bytes 2 to 4 of
    // "abcdef" give "abcd", then "cd".
    if (line == region.bottom.line)
        text = text.substr(0, region.bottom.byte);
    if (line == region.top.line)
        text.remove_prefix(region.top.byte);
    return text;
}

} // namespace

void convert_nuls_to_newlines(std::span<char> bytes)
{
    replace_bytes(bytes, '\0', '\n');
}

void convert_newlines_to_nuls(std::span<char> bytes)
{
    replace_bytes(bytes, '\n', '\0');
}

LineChain& LineChain::operator=(LineChain other) noexcept
{
    swap(other);
    return *this;
}

LineChain::~LineChain()
{
    while (first_)
        delete std::exchange(first_, first_->next);
}

void LineChain::swap(LineChain& other) noexcept
{
    std::swap(first_, other.first_);
    std::swap(last_, other.last_);
}

LineChain LineChain::line_break(std::string indentation)
{
    LineChain chain{""};
    chain.append_line(std::move(indentation));
    return chain;
}

void LineChain::append_line(std::string text)
{
    auto* line = new TextLine;
    line->text = std::move(text);
    line->number = last_ ? last_->number + 1 : 1;
    line->previous = last_;
    (last_ ? last_->next : first_) = line;
    last_ = line;
}

void LineChain::append_stretch(LineChain stretch)
{
    if (!has_lines()) {
        swap(stretch);
        return;
    }
    // "ab" continued by the lines "cd" and "ef" becomes "abcd" and "ef". The node that held "cd"
    // stays behind and is freed with `stretch`.
    last_->text += stretch.first_->text;
    link_lines_after(last_, stretch.unlink_lines_after(stretch.first_, stretch.last_));
}

LineChain LineChain::unlink_lines_after(TextLine* top, TextLine* bottom)
{
    LineChain taken;
    if (top == bottom)
        return taken;

    taken.first_ = std::exchange(top->next, bottom->next);
    taken.last_ = bottom;
    (top->next ? top->next->previous : last_) = top;
    taken.first_->previous = taken.last_->next = nullptr;
    return taken;
}

void LineChain::link_lines_after(TextLine* top, LineChain lines)
{
    if (!lines.has_lines())
        return;

    // `lines` gives up both its ends below, or its destructor would free the nodes that now belong
    // here.
    lines.first_->previous = top;
    lines.last_->next = top->next;
    (top->next ? top->next->previous : last_) = std::exchange(lines.last_, nullptr);
    top->next = std::exchange(lines.first_, nullptr);
}

LineChain clone_line_chain(Region region)
{
    LineChain copy;
    for (const TextLine* line = region.top.line; line != region.bottom.line->next;
         line = line->next)
        copy.append_line(std::string{part_inside(region, line)});
    return copy;
}

void restamp_line_numbers(TextLine* line)
{
    for (; line->next; line = line->next)
        line->next->number = line->number + 1;
}

std::size_t count_lines_in(Region region)
{
    return region.bottom.line->number - region.top.line->number + (region.bottom.byte > 0 ? 1 : 0);
}

std::size_t count_characters_between(TextPosition top, TextPosition bottom)
{
    std::size_t count = 0;
    for (const TextLine* line = top.line; line != bottom.line->next; line = line->next)
        count += count_chars(part_inside({top, bottom}, line)) + 1;
    return count - 1;
}

} // namespace vesk
