#include "core/base/numbers.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace vesk {

int count_digits_clamped(std::int64_t n)
{
    int digits = 2;
    for (; n >= 100 && digits < 9; n /= 10)
        ++digits;
    return digits;
}

std::optional<std::int64_t> parse_decimal(std::string_view text)
{
    const std::string terminated{text};
    char* end = nullptr;
    errno = 0;
    const std::int64_t value = std::strtoll(terminated.c_str(), &end, 10);
    if (errno == ERANGE || text.empty() || *end != '\0')
        return std::nullopt;
    return value;
}

PositionNumbers parse_position_numbers(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const std::size_t separator = text.find_first_of(",.:");
    const auto line = parse_decimal(text.substr(0, separator));
    if (separator == std::string_view::npos)
        return {line, std::nullopt, line.has_value()};

    const auto column = parse_decimal(text.substr(separator + 1));
    return {line, column, column && (line || separator == 0)};
}

} // namespace vesk
