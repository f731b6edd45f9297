// A compiled POSIX extended regular expression that releases itself.
#pragma once

#include <regex.h>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vesk {

struct Match {
    std::size_t start, length;

    std::size_t end() const { return start + length; }
};

/// The text that the whole expression and its first nine groups matched; empty for a group that
/// took no part.
using MatchedGroups = std::array<std::string_view, 10>;

/// For a signal handler: whether it has interrupted a match, which can take as good as for ever.
bool regex_is_matching();

class Regex {
public:
    /// `flags` are those of regcomp(), besides REG_EXTENDED.
    Regex(const std::string& pattern, int flags);

    /// What is wrong with the pattern, worded for the user. Only a regex without it can match.
    const std::optional<std::string>& complaint() const { return complaint_; }

    std::size_t group_count() const { return compiled_->re_nsub; }

    bool matches(const std::string& text) const;

    /// The first match at or after `from`. What stands before `from` counts as context.
    std::optional<Match> find(const std::string& text, std::size_t from) const;

    /// The same, but blind to the text before `from`, except that "^" does not match there.
    std::optional<Match> find_in_rest(const std::string& text, std::size_t from) const;

    /// The groups of the match that find() gives.
    MatchedGroups find_groups(const std::string& text, std::size_t from) const;

    /// The groups of a match that covers the text from `from` to `to` exactly, with what stands on
    /// both sides read as it stands: all before `from`, and the character at `to`, which must be
    /// there. None where there is no such match, nor where the expression refers back to its ninth
    /// group, which leaves no way to ask.
    std::optional<MatchedGroups> match_exactly(const std::string& text, std::size_t from,
                                               std::size_t to) const;

private:
    struct Release {
        void operator()(regex_t* compiled) const;
    };
    using Compiled = std::unique_ptr<regex_t, Release>;

    // The expression followed by one more character, or by one byte that is no character, which
    // tells where it can end: made when first needed. Null where it cannot be written so.
    const regex_t* followed_form(bool by_invalid_byte) const;

    std::string pattern_;
    int flags_;
    Compiled compiled_;
    std::optional<std::string> complaint_;
    mutable std::array<std::optional<Compiled>, 2> followed_forms_;
};

} // namespace vesk
