// The words of a configuration line, and its two ways of quoting. Each function takes its piece,
// and the blanks after that, from the front of `rest`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vesk {

std::string split_off_word(std::string_view& rest);

struct Argument {
    /// Without the quotes.
    std::string text;
    bool quoted = false;

    /// The closing quote is missing, and that has been reported. The text is all the rest.
    bool unterminated = false;
};

/// A word, or everything from a double quote to the last double quote of the line.
Argument take_argument(std::string_view& rest);

/// From a double quote to the first one that is followed by a blank or the end of the line.
/// Nothing, and an error, when there is no such pattern.
std::optional<std::string> take_regex(std::string_view& rest);

/// Tells whether `rest` began with the prefix.
bool take_prefix(std::string_view& rest, std::string_view prefix);

} // namespace vesk
