/*
 * Cuts the output of a linter into lines and each line into file, line, column and text. The
 * fields are taken off the front one after another, while the text is whatever follows the first
 * space of the whole line.
 */
#include "files/linter_output.hpp"

#include "core/base/words.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace vesk {
namespace {

// The number that the text begins with, or 0.
std::int64_t leading_number(std::string_view text)
{
    // strtoll() needs a NUL at the end, which a view does not promise, hence the copy. It stops at
    // the first byte that is no digit, so "12,5" gives 12.
    return std::strtoll(std::string{text}.c_str(), nullptr, 10);
}

std::optional<LinterMessage> parse_line(std::string_view text)
{
    const std::size_t space = text.find(' ');
    std::string_view rest = text;
    const std::string_view file = take_token(rest, ":");
    const std::string_view line_field = take_token(rest, ":");
    const std::string_view column_field = take_token(rest, " ");
    const std::int64_t line = leading_number(line_field);
    if (space == std::string_view::npos || column_field.empty() || line < 1)
        return std::nullopt;

    // In "a.c:12,5: unused x" the third field holds no number, so the 5 after the comma is taken.
    // Without either, the column becomes 1.
    std::int64_t column = leading_number(column_field);
    const std::size_t comma = line_field.find(',');
    if (column < 1 && comma != std::string_view::npos)
        column = leading_number(line_field.substr(comma + 1));
    return LinterMessage{std::string{file}, line, std::max<std::int64_t>(column, 1),
                         std::string{text.substr(space + 1)}};
}

} // namespace

std::vector<LinterMessage> parse_linter_output(std::string_view output)
{
    std::vector<LinterMessage> messages;
    while (!output.empty())
        if (auto message = parse_line(take_token(output, "\r\n")))
            messages.push_back(std::move(*message));
    return messages;
}

} // namespace vesk
