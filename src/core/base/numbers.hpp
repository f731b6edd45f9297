// Decimal numbers and LINE,COLUMN positions as the user writes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vesk {

/// The width of a field for numbers up to `n`: its digits, but at least 2 and at most 9.
int count_digits_clamped(std::int64_t n);

/// The whole text as a number; leading white space and a sign are accepted.
std::optional<std::int64_t> parse_decimal(std::string_view text);

/// The parts of a position that were present and well formed; `valid` when no other part was.
struct PositionNumbers {
    std::optional<std::int64_t> line, column;
    bool valid = false;
};

/// Reads LINE, LINE,COLUMN or ,COLUMN; a full stop or a colon serves as the comma too.
PositionNumbers parse_position_numbers(std::string_view text);

} // namespace vesk
