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

    /// The next two read what follows a match as well: the character after it, which lies at
    /// `to` at the latest and must be there. They find nothing unless the expression reads what
    /// follows, which one that refers back to its ninth group cannot be made to do.
    bool reads_what_follows() const { return followed_form(false) != nullptr; }

    /// The first match at or after `from` that ends by `to`. It need not be the longest that
    /// begins there.
    std::optional<Match> find_ending_by(const std::string& text, std::size_t from,
                                        std::size_t to) const;

    /// The groups of a match that covers the text from `from` to `to` exactly.
    std::optional<MatchedGroups> match_exactly(const std::string& text, std::size_t from,
                                               std::size_t to) const;

private:
    struct Release {
        void operator()(regex_t* compiled) const;
    };
    using Compiled = std::unique_ptr<regex_t, Release>;

    using FollowedOffsets = std::array<regmatch_t, MatchedGroups{}.size() + 1>;

    // The first match at or after `from` of the expression followed by one more character or
    // byte, in the text up to the end of the one at `to`: the whole, then the expression's own
    // groups.
    std::optional<FollowedOffsets> find_followed(const std::string& text, std::size_t from,
                                                 std::size_t to) const;

    // A byte that is no character takes a form that is slower to match, and is made only for a
    // text that holds one.
    const regex_t* followed_form(bool by_any_byte) const;

    std::string pattern_;
    int flags_;
    Compiled compiled_;
    std::optional<std::string> complaint_;
    // Made when first needed; null where they cannot be made.
    mutable std::array<std::optional<Compiled>, 2> followed_forms_;
};

} // namespace vesk
