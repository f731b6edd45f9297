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

    /// The first match at or after `from` that ends by `to`. What stands before `from` counts as
    /// context; what follows `to` is out of sight, and a `to` short of the end is no end of a line
    /// to "$".
    std::optional<Match> find(const std::string& text, std::size_t from,
                              std::size_t to = std::string::npos) const;

    /// The same, but blind to the text before `from`, except that "^" does not match there.
    std::optional<Match> find_in_rest(const std::string& text, std::size_t from) const;

    /// The groups of the match that find() gives.
    MatchedGroups find_groups(const std::string& text, std::size_t from,
                              std::size_t to = std::string::npos) const;

private:
    struct Release {
        void operator()(regex_t* compiled) const;
    };

    std::unique_ptr<regex_t, Release> compiled_;
    std::optional<std::string> complaint_;
};

} // namespace vesk
