// Walking through the current buffer from match to match, around its edge and back to the start.
#pragma once

#include "core/base/line_matcher.hpp"
#include "core/model/text_line.hpp"

#include <optional>

namespace vesk {

enum MatchMode {
    MATCH_FOR_SEARCH,  ///< Says when it wraps, and lights up the match.
    MATCH_FOR_REPLACE, ///< After a full circle, the starting position itself no longer counts.
    MATCH_WITHIN_MARK, ///< Does not wrap.
};

enum class SkipOne : bool { no, yes };

class BufferScan {
public:
    /// The circle starts, and will end, where the cursor is now.
    BufferScan(const Needle& needle, MatchMode mode);

    /// Puts the cursor on the next match and tells its length. Without a match, or when the user
    /// has cancelled a long search, the cursor stays.
    std::optional<std::size_t> seek_match(SkipOne skip_one);

    bool was_cancelled() const { return cancelled_; }

    /// Looks for a Cancel typed meanwhile, and tells whether to go on.
    bool glance_at_keyboard();

    /// To be kept on the same text by whoever changes its line.
    TextPosition start;

    /// A line whose start a replacement has taken away, so that "^" matches there no more.
    const TextLine* line_without_start = nullptr;

    LineStart start_of(const TextLine* line) const
    {
        return line == line_without_start ? LineStart::spent : LineStart::original;
    }

private:
    std::optional<Match> look_from_cursor(SkipOne skip_one) const;
    TextLine* following_line(TextLine* line);
    bool lies_beyond_start(std::size_t byte) const;

    const Needle& needle_;
    MatchMode mode_;
    bool search_wrapped_ = false;
    bool cancelled_ = false;

    // "Searching..." is shown when this is above zero.
    int feedback_ = 0;
};

/// Lights up `length` bytes at the cursor, until the next key.
void spotlight_match(std::size_t length);

} // namespace vesk
