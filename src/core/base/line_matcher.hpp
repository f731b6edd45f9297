// Looking for a search text in one line: plain or as a regular expression, with or without
// regard to case, forward or backward.
#pragma once

#include "core/base/options.hpp"
#include "core/base/regex.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace vesk {

/// The part of a line in which a match may lie, so that a replace can keep its matches out of the
/// text that it has put in. An expression still reads what stands around a match in the whole
/// line; a match that runs out of the stretch is cut short at its end, where the expression
/// matches just up to there, as read with the character that follows.
struct Stretch {
    std::size_t start = 0, end = std::string::npos;
};

/// Asked now and then during a long look into one line; false ends the look, with no match.
using KeepLooking = std::function<bool()>;

/// A search text, made ready for matching by the search options among `options`.
class Needle {
public:
    Needle(std::string text, OptionSet options);

    const std::string& text() const { return text_; }
    bool backwards() const { return backwards_; }

    /// Present when the text is a regular expression, even a bad one.
    const std::optional<Regex>& regex() const { return regex_; }

    /// Forward, the first match within `stretch` that begins at or after `from`; backward, the
    /// last one that begins at or before it.
    std::optional<Match> find_match_in_line(const std::string& line, std::size_t from,
                                            Stretch stretch = {},
                                            const KeepLooking& keep_looking = {}) const;

private:
    std::optional<Match> find_regex(const std::string& line, std::size_t from, Stretch stretch,
                                    const KeepLooking& keep_looking) const;
    std::optional<Match> find_exact(std::string_view line, std::size_t from, Stretch stretch) const;
    std::optional<Match> find_caseless(std::string_view line, std::size_t from) const;
    std::optional<Match> find_caseless_backward(std::string_view line, std::size_t from,
                                                Stretch stretch) const;

    std::string text_;
    bool backwards_;
    bool case_sensitive_;
    std::optional<Regex> regex_;

    // The bytes at which a caseless match can begin, so that most of a line is passed quickly.
    std::array<bool, 256> may_begin_match_{};
};

/// The replacement with each of \1 to \9 that names one of `group_count` groups filled in.
std::string expand_replacement(std::string_view replacement, const MatchedGroups& groups,
                               std::size_t group_count);

} // namespace vesk
