/*
 * Cuts words, arguments and patterns off the front of a configuration line by shortening the
 * caller's view. Callers take the pieces in order, and each result is a copy that does not depend
 * on the line.
 */
#include "config/rc_words.hpp"

#include "config/rc_errors.hpp"
#include "core/base/characters.hpp"

namespace vesk {
namespace {

// Takes the text between the opening quote and the one at `closing`.
std::string take_quoted(std::string_view& rest, std::size_t closing)
{
    // For "ab" x the closing quote is at 3, so two characters are taken and x is left.
    std::string text{rest.substr(1, closing - 1)};
    rest = trim_leading_blanks(rest.substr(closing + 1));
    return text;
}

bool closes_regex(std::string_view text, std::size_t index)
{
    return text[index] == '"' &&
           (index + 1 == text.size() || text[index + 1] == ' ' || text[index + 1] == '\t');
}

} // namespace

std::string split_off_word(std::string_view& rest)
{
    std::string word{rest.substr(0, rest.find_first_of(" \t"))};
    rest = trim_leading_blanks(rest.substr(word.size()));
    return word;
}

Argument take_argument(std::string_view& rest)
{
    if (!rest.starts_with('"'))
        return {.text = split_off_word(rest)};
    // Position 0 is the opening quote itself, which means there is no other. Quotes in between
    // belong to the text: "a "b" c gives a "b and leaves c.
    if (const std::size_t closing = rest.rfind('"'); closing > 0)
        return {.text = take_quoted(rest, closing), .quoted = true};

    rc_error("Argument '%s' has an unterminated \"", std::string{rest}.c_str());
    return {.text = std::string{rest.substr(1)}, .quoted = true, .unterminated = true};
}

std::optional<std::string> take_regex(std::string_view& rest)
{
    std::size_t closing = 1;
    // In "a"b" "c" the quote at 2 is followed by b and does not count. The one at 4 is followed by
    // a blank, so the pattern is a"b.
    while (closing < rest.size() && !closes_regex(rest, closing))
        ++closing;

    if (!rest.starts_with('"') || closing >= rest.size())
        rc_error("Regex strings must begin and end with a \" character");
    else if (closing == 1)
        rc_error("Empty regex string");
    else
        return take_quoted(rest, closing);
    return std::nullopt;
}

bool take_prefix(std::string_view& rest, std::string_view prefix)
{
    if (!rest.starts_with(prefix))
        return false;
    rest.remove_prefix(prefix.size());
    return true;
}

} // namespace vesk
