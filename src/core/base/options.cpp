#include "core/base/options.hpp"

#include "core/base/numbers.hpp"

#include <limits>

namespace vesk {
namespace {

// One tab can become this many spaces in the text, or columns to be wrapped on the screen.
constexpr std::int64_t widest_tab = 10'000;

std::optional<std::size_t> parse_positive(std::string_view text, std::int64_t largest)
{
    const auto number = parse_decimal(text);
    if (!number || *number <= 0 || *number > largest)
        return std::nullopt;
    return *number;
}

} // namespace

std::optional<std::size_t> parse_tab_width(std::string_view text)
{
    return parse_positive(text, widest_tab);
}

std::optional<std::size_t> parse_guide_column(std::string_view text)
{
    return parse_positive(text, std::numeric_limits<std::int64_t>::max());
}

} // namespace vesk
