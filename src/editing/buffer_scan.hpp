// Walking through the current buffer from match to match, around its edge and back to the start.
#pragma once

#include "core/base/line_matcher.hpp"
#include "core/model/text_line.hpp"

#include <optional>
#include <string>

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
    /// has cancelled the search, the cursor stays. A Cancel typed during the last look cancels
    /// it too, unless a replace is to go on from its match: that one is left for take_cancel().
    /// The first look starts at the cursor; each later one where the last match began, or after
    /// it once it has been replaced.
    std::optional<std::size_t> seek_match(SkipOne skip_one);

    bool was_cancelled() const { return cancelled_; }

    /// Looks for a Cancel typed meanwhile, and tells whether to go on.
    bool glance_at_keyboard();

    /// Looks for a Cancel typed meanwhile, and tells whether the scan has been cancelled.
    bool take_cancel();

    /// The groups of the match that seek_match() has just found.
    MatchedGroups find_groups() const;

    /// For a replace: the match just found is about to give way to `length` bytes. Later matches
    /// are looked for in the line as it stood, and never take in what has been put there.
    void replacing_match(std::size_t length);

    /// To be kept on the same text by whoever changes its line.
    TextPosition start;

private:
    // The line that the scan is in. Once the run has replaced something in it, matches are looked
    // for only in what no replacement has touched, and an expression, which sees what stands
    // around a match, sees the line as it stood.
    struct LineInHand {
        TextLine* line = nullptr;

        // Whether `old_text` holds the line as it stood.
        bool changed = false;
        std::string old_text;

        // In the old text.
        Stretch untouched{};

        // How far the untouched bytes now stand from where they stood, and how much longer the
        // replacements have made the line.
        std::ptrdiff_t moved = 0, grown = 0;

        // The first replacement in this line, in the old text. Without one, the rest is as
        // for a line that the run has not touched.
        std::optional<Match> first_replaced{};

        const std::string& text() const { return changed ? old_text : line->text; }

        /// Moves on to another line, keeping the room that the old text had.
        void move_to(TextLine* next)
        {
            line = next;
            if (!first_replaced)
                return;
            changed = false;
            untouched = {};
            moved = grown = 0;
            first_replaced.reset();
        }
    };

    // In the line in hand, as it stood.
    std::optional<Match> find_next_match(SkipOne skip_one);

    std::optional<Match> look_from(std::size_t from, SkipOne skip_one,
                                   const KeepLooking& keep_looking) const;
    std::optional<Match> look_around_replacements(std::size_t from, SkipOne skip_one,
                                                  const KeepLooking& keep_looking) const;
    TextLine* following_line(TextLine* line);

    // Every line but the start line is taken up fresh, and only once.
    void take_up(TextLine* line)
    {
        if (here_.line == start.line || line == start.line)
            take_up_around_start(line);
        else
            here_.move_to(line);
    }
    void take_up_around_start(TextLine* line);
    bool lies_beyond_start(std::size_t byte) const;

    const Needle& needle_;
    MatchMode mode_;
    bool search_wrapped_ = false;
    bool cancelled_ = false;

    LineInHand here_;

    // Where the next look begins, in the line in hand as it stood; the cursor, at first.
    std::optional<std::size_t> resume_;

    // The match found last, in the line as it stood.
    Match found_{};

    // The start line, as the run left it, for when the circle comes back to it.
    std::optional<LineInHand> start_line_;

    // "Searching..." is shown when this is above zero.
    int feedback_ = 0;
};

/// Lights up `length` bytes at the cursor, until the next key.
void spotlight_match(std::size_t length);

} // namespace vesk
