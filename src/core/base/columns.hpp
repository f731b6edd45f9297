// Converting between byte indexes and display columns. A tab reaches to the next tab stop, a
// control character takes two columns, an invalid byte one, any other character its own width.
#pragma once

#include <cstddef>
#include <string_view>

namespace vesk {

/// The start of a character, in both measures. Lookups that take one as `from` count on from it,
/// which spares a walk from the start of a long line.
struct TextPoint {
    std::size_t index = 0, column = 0;
};

/// The point after the character at `at`.
TextPoint advance_column(std::string_view text, TextPoint at);

std::size_t measure_display_width(std::string_view text);

/// The column at which byte `index` lies; a character that it points into counts whole.
std::size_t find_column_at_index(std::string_view text, std::size_t index, TextPoint from = {});

/// The character that covers `column`, or the end of the text.
TextPoint find_char_at_column(std::string_view text, std::size_t column, TextPoint from = {});
std::size_t find_index_at_column(std::string_view text, std::size_t column);

/// As much of the text as fits in `columns`.
std::string_view cut_to_width(std::string_view text, std::size_t columns);

/// The first column to show of an unwrapped line, in a row `width` wide, so that a cursor at
/// `column` is in view.
std::size_t compute_horizontal_scroll_start(std::size_t column, std::size_t width);

} // namespace vesk
