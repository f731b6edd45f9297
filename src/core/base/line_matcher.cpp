#include "core/base/line_matcher.hpp"

#include "core/base/characters.hpp"

#include <utility>

namespace vesk {
namespace {

// Expressions only run forward, so every match up to `from` is tried, overlapping ones included.
std::optional<Match> find_regex_backward(const Regex& regex, const std::string& line,
                                         std::size_t from, LineStart line_start)
{
    std::optional<Match> last;
    for (std::size_t start = 0; start <= from; start = find_next_char_start(line, last->start)) {
        const auto match = regex.find(line, start, line_start);
        if (!match || match->start > from)
            break;
        last = match;
    }
    return last;
}

} // namespace

Needle::Needle(std::string text, OptionSet options)
    : text_{std::move(text)}, backwards_{options.test(FLAG_BACKWARDS)},
      case_sensitive_{options.test(FLAG_CASESENSITIVE)}
{
    if (options.test(FLAG_REGEXP))
        regex_.emplace(text_, case_sensitive_ ? 0 : REG_ICASE);

    // Any multibyte character might fold to the first one, and is given a closer look.
    for (std::size_t byte = 0; byte < may_begin_match_.size(); ++byte)
        may_begin_match_[byte] =
            (utf8_mode && byte >= 0x80) ||
            match_caseless(std::string(1, static_cast<char>(byte)), char_at(text_, 0));
}

std::optional<Match> Needle::find_match_in_line(const std::string& line, std::size_t from,
                                                LineStart start) const
{
    if (regex_)
        return backwards_ ? find_regex_backward(*regex_, line, from, start)
                          : regex_->find(line, from, start);
    if (case_sensitive_)
        return find_exact(line, from);
    return backwards_ ? find_caseless_backward(line, from) : find_caseless(line, from);
}

std::optional<Match> Needle::find_exact(std::string_view line, std::size_t from) const
{
    const std::size_t start = backwards_ ? line.rfind(text_, from) : line.find(text_, from);
    if (start == std::string_view::npos)
        return std::nullopt;
    return Match{start, text_.size()};
}

std::optional<Match> Needle::find_caseless(std::string_view line, std::size_t from) const
{
    for (std::size_t start = from; start < line.size(); ++start) {
        if (!may_begin_match_[byte_at(line, start)])
            continue;
        if (const auto length = match_caseless(line.substr(start), text_))
            return Match{start, *length};
        start = find_next_char_start(line, start) - 1;
    }
    return std::nullopt;
}

std::optional<Match> Needle::find_caseless_backward(std::string_view line, std::size_t from) const
{
    for (std::size_t after = from + 1; after > 0; --after) {
        if (!may_begin_match_[byte_at(line, after - 1)])
            continue;
        const std::size_t start = find_prev_char_start(line, after);
        if (const auto length = match_caseless(line.substr(start), text_))
            return Match{start, *length};
    }
    return std::nullopt;
}

std::string expand_replacement(std::string_view replacement, const MatchedGroups& groups,
                               std::size_t group_count)
{
    std::string expanded;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const std::size_t digit = byte_at(replacement, i + 1) - std::size_t{'0'};
        if (replacement[i] == '\\' && digit >= 1 && digit <= 9 && digit <= group_count) {
            expanded += groups[digit];
            ++i;
        } else {
            expanded += replacement[i];
        }
    }
    return expanded;
}

} // namespace vesk
