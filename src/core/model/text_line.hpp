// Text as a doubly linked list of lines, and the one type that owns such a list.
//
// The NUL rule: a line's text holds neither a line break nor a NUL. A NUL of the file is kept as
// a newline byte, so every road into a line converts one way and every road out converts back.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace vesk {

using LineNumber = std::int64_t;

/// How a line stands to the regions of one start/end colour rule.
enum RegionState : std::uint8_t {
    REGION_NONE,
    REGION_STARTS_HERE,
    REGION_COVERS_LINE,
    REGION_ENDS_HERE,
    REGION_WITHIN_LINE,
};

/// Kept small: a large file has millions of these.
struct TextLine {
    std::string text;
    LineNumber number = 1;
    TextLine* next = nullptr;
    TextLine* previous = nullptr;

    /// One state for each start/end rule of the buffer's syntax; null while all are REGION_NONE.
    std::unique_ptr<RegionState[]> region_states;
    bool region_states_stale = true;

    bool anchored = false;
};

void convert_nuls_to_newlines(std::span<char> bytes);
void convert_newlines_to_nuls(std::span<char> bytes);

/// A place between two bytes of a line, or at either end of it.
struct TextPosition {
    TextLine* line;
    std::size_t byte;

    friend bool operator==(TextPosition, TextPosition) = default;
    friend std::strong_ordering operator<=>(TextPosition a, TextPosition b)
    {
        return std::pair{a.line->number, a.byte} <=> std::pair{b.line->number, b.byte};
    }
};

inline TextPosition start_of(TextLine* line)
{
    return {line, 0};
}

inline TextPosition end_of(TextLine* line)
{
    return {line, line->text.size()};
}

/// The text between two positions, of which `top` is not the later.
struct Region {
    TextPosition top, bottom;

    bool empty() const { return top == bottom; }
};

inline Region empty_region_at(TextPosition position)
{
    return {position, position};
}

/// A list of lines that stands for one stretch of text: its lines joined by line breaks. So a
/// stretch that ends in a line break ends in an empty line, and the empty stretch is one empty
/// line. A chain with no lines at all stands for nothing, like a cut buffer never filled.
class LineChain {
public:
    LineChain() = default;
    explicit LineChain(std::string only_line) { append_line(std::move(only_line)); }
    LineChain(LineChain&& other) noexcept { swap(other); }
    LineChain& operator=(LineChain other) noexcept;
    ~LineChain();

    /// A line break, with `indentation` after it.
    static LineChain line_break(std::string indentation = {});

    bool has_lines() const { return first_ != nullptr; }
    bool is_one_line() const { return first_ == last_; }
    TextLine* first() const { return first_; }
    TextLine* last() const { return last_; }
    Region whole() const { return {start_of(first_), end_of(last_)}; }

    void append_line(std::string text);

    /// Continues this stretch with another: the other's first line goes on where the last one
    /// ends.
    void append_stretch(LineChain stretch);

    /// Takes out the lines after `top`, up to and including `bottom`. Nothing is renumbered.
    LineChain unlink_lines_after(TextLine* top, TextLine* bottom);

    /// Puts `lines` in right after `top`. Nothing is renumbered.
    void link_lines_after(TextLine* top, LineChain lines);

private:
    void swap(LineChain& other) noexcept;

    TextLine* first_ = nullptr;
    TextLine* last_ = nullptr;
};

/// A copy of the region's text, without anchors.
LineChain clone_line_chain(Region region);

/// Numbers the lines after `line` onward from its own number.
void restamp_line_numbers(TextLine* line);

/// A last line counts only if the region reaches beyond its start.
std::size_t count_lines_in(Region region);

/// A line break counts as one character.
std::size_t count_characters_between(TextPosition top, TextPosition bottom);

} // namespace vesk
