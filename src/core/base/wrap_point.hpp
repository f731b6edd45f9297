// Where to break a line that is too wide. The break is at the last blank of a run; the blanks that
// begin the text never count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vesk {

/// The last break that leaves the text within `goal` columns, or else the first one beyond that.
/// Nothing when the text fits, or has no blank to break at.
std::optional<std::size_t> find_wrap_point(std::string_view text, std::int64_t goal);

/// How much of a line of help text goes on one row. The key columns are never broken, and a word
/// is if it has to be.
std::size_t find_help_wrap_point(std::string_view text, std::int64_t goal);

} // namespace vesk
