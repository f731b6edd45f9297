/*
 * Scans a line by display column until it passes the goal, noting the last usable blank on the
 * way, and turns that into a break. Both public functions start from this one scan and differ in
 * what they do when it saw no blank: one searches onward, the other cuts the word.
 */
#include "core/base/wrap_point.hpp"

#include "core/base/characters.hpp"
#include "core/base/columns.hpp"

#include <algorithm>
#include <utility>

namespace vesk {
namespace {

struct Overflow {
    // Where the scan stopped: after the character that passed the goal.
    std::size_t end;
    std::optional<std::size_t> last_blank;
};

// Nothing when the text fits. Blanks before `first_column` are passed over.
std::optional<Overflow> find_overflow(std::string_view text, std::int64_t goal,
                                      std::size_t first_column)
{
    const std::size_t lead = leading_blank_length(text);
    TextPoint at{lead, find_column_at_index(text, lead)};
    std::optional<std::size_t> last_blank;
    // A text exactly `goal` columns wide reaches its end inside the loop and so fits. A blank that
    // starts at column `goal` still counts, as what precedes it fits.
    for (; std::cmp_less_equal(at.column, goal); at = advance_column(text, at)) {
        if (at.index == text.size())
            return std::nullopt;
        if (is_blank_at(text, at.index) && at.column >= first_column)
            last_blank = at.index;
    }
    return Overflow{at.index, last_blank};
}

std::size_t last_blank_of_run(std::string_view text, std::size_t blank)
{
    return find_prev_char_start(text, blank + leading_blank_length(text.substr(blank)));
}

} // namespace

std::optional<std::size_t> find_wrap_point(std::string_view text, std::int64_t goal)
{
    const auto overflow = find_overflow(text, goal, 0);
    if (!overflow)
        return std::nullopt;

    // A noted blank is taken at once; otherwise the search goes on past the goal.
    for (std::size_t i = overflow->last_blank.value_or(overflow->end); i < text.size();
         i = find_next_char_start(text, i))
        if (is_blank_at(text, i))
            return last_blank_of_run(text, i);
    return std::nullopt;
}

std::size_t find_help_wrap_point(std::string_view text, std::int64_t goal)
{
    constexpr std::size_t after_key_columns = 18;
    const auto overflow = find_overflow(text, goal, goal >= 40 ? after_key_columns : 0);
    if (!overflow)
        return text.size();
    if (overflow->last_blank)
        return last_blank_of_run(text, *overflow->last_blank);
    // Stepping back drops the character that passed the goal. At least one byte is taken, so that
    // the caller advances.
    return std::max<std::size_t>(find_prev_char_start(text, overflow->end), 1);
}

} // namespace vesk
