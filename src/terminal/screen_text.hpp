// The display form of text, through which everything passes on its way to the screen: tabs become
// spaces, control characters caret notation, and invalid bytes the replacement character.
#pragma once

#include "core/base/columns.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace vesk {

/// A newline byte outside the buffer is shown as a NUL, as in a search text, and not as itself,
/// as in a file name.
inline bool newline_means_nul = false;

enum class TextKind {
    buffer_line, ///< Unless soft-wrapped, leaves its last column free if the line goes on.
    answer,      ///< Always leaves its last column free if the text goes on.
    name,
    message, ///< Never shows whitespace marks.
};

struct ScreenText {
    std::string text;

    /// The last column was left free for a mark that says so.
    bool text_continues = false;

    /// The first character that is shown, if only in part, and the byte after the last one.
    TextPoint shown_from;
    std::size_t shown_to_byte = 0;
};

/// The display form of `span` columns of the text, from `start_column` on. `origin` is any
/// character at or before that column.
ScreenText build_screen_text(std::string_view text, std::size_t start_column, std::ptrdiff_t span,
                             TextKind kind, TextPoint origin = {});

/// The display form of a name, or of as much of its end as fits in `width` behind three dots.
std::string abbreviate_path(std::string_view name, int width);

/// The display width of a text, for arithmetic that can go below zero.
int width_of(std::string_view text);

} // namespace vesk
