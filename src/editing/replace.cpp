#include "editing/replace.hpp"

#include "core/base/formatting.hpp"
#include "core/base/set_aside.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/buffer_scan.hpp"
#include "editing/recorded_edit.hpp"
#include "editing/search.hpp"
#include "terminal/prompt.hpp"
#include "terminal/question.hpp"
#include "terminal/redraw.hpp"
#include "terminal/status_messages.hpp"

#include <algorithm>
#include <ctime>
#include <utility>

namespace vesk {
namespace {

// One run through the occurrences. The mark is off meanwhile, so that matches show; it and the
// cursor are back afterwards, on the same text as before.
class ReplaceRun {
public:
    ReplaceRun(const Needle& needle, std::string_view replacement)
        : needle_{needle}, replacement_{replacement}, scan_{needle, buffer_.has_mark()
                                                                        ? MATCH_WITHIN_MARK
                                                                        : MATCH_FOR_REPLACE}
    {
        if (!buffer_.has_mark())
            return;
        mark_ = buffer_.mark();
        buffer_.drop_mark();
        buffer_.set_cursor(needle.backwards() ? marked_region().bottom : marked_region().top);
    }
    ReplaceRun(const ReplaceRun&) = delete;
    ReplaceRun& operator=(const ReplaceRun&) = delete;

    ~ReplaceRun()
    {
        buffer_.set_cursor(scan_.start);
        buffer_.want_cursor_column();
        if (mark_)
            buffer_.set_mark(*mark_);
        set_top_row(old_top_);
        full_redraw_pending = true;
    }

    void replace_interactively()
    {
        bool found_any = false;
        std::size_t count = 0;
        YesNoReply reply = REPLY_YES;
        SkipOne skip_one{needle_.backwards()};

        while (const auto match = next_occurrence(skip_one)) {
            found_any = true;
            if (reply != REPLY_ALL) {
                reply = ask_about(*match);
                last_glance_ = std::time(nullptr);
            } else if (!keep_going()) {
                break;
            }
            if (reply == REPLY_CANCEL)
                break;
            skip_one = SkipOne{reply == REPLY_NO || could_match_again(*match)};
            if (reply != REPLY_NO) {
                replace_occurrence(*match);
                ++count;
            }
        }

        if (scan_.was_cancelled())
            return;
        if (found_any)
            show_status_message(MESSAGE_RESULT, "Replaced %zu occurrence%s", count,
                                plural_ending(count));
        else
            report_not_found(needle_.text());
    }

private:
    Region marked_region() const
    {
        return {std::min(*mark_, scan_.start), std::max(*mark_, scan_.start)};
    }

    std::optional<Region> next_occurrence(SkipOne skip_one)
    {
        for (;; skip_one = SkipOne::yes) {
            const auto length = scan_.seek_match(skip_one);
            if (!length)
                return std::nullopt;

            const Region match{buffer_.cursor(),
                               {buffer_.cursor_line, buffer_.cursor_byte + *length}};
            if (!mark_)
                return match;

            // Going backward, one that begins in the region but reaches out of it may have one
            // before it that lies within.
            const Region marked = marked_region();
            if (needle_.backwards() && match.top >= marked.top && match.bottom > marked.bottom)
                continue;
            if (match.top >= marked.top && match.bottom <= marked.bottom)
                return match;

            // The run ends here, so a Cancel typed during the last look is its own.
            scan_.take_cancel();
            return std::nullopt;
        }
    }

    YesNoReply ask_about(Region match)
    {
        spotlight_match(match.bottom.byte - match.top.byte);
        redraw_text_area();
        const YesNoReply reply = ask_yes_no("Replace this instance?", OfferAll::yes);
        buffer_.spotlight.reset();
        return reply;
    }

    // After All nothing else asks, and the matches may be too close together for the scan to
    // look for a Cancel between them, so it is looked for here too, once a second.
    bool keep_going()
    {
        const std::time_t now = std::time(nullptr);
        return std::exchange(last_glance_, now) >= now || scan_.glance_at_keyboard();
    }

    // Whether the next search could stop at the very same place.
    bool could_match_again(Region match) const { return needle_.backwards() || match.empty(); }

    std::string replacement_for() const
    {
        const auto& regex = needle_.regex();
        if (!regex || replacement_.find('\\') == std::string_view::npos)
            return std::string{replacement_};
        return expand_replacement(replacement_, scan_.find_groups(), regex->group_count());
    }

    void replace_occurrence(Region match)
    {
        std::string text = replacement_for();
        const std::size_t new_end = match.top.byte + text.size();
        scan_.replacing_match(text.size());
        push_undo_record(UNDO_REPLACEMENT);
        replace_in_line(match, std::move(text));

        const auto keep_in_step = [&](TextPosition& at) {
            if (at.line == match.top.line && at.byte > match.top.byte)
                at.byte = new_end + (at.byte - std::min(at.byte, match.bottom.byte));
        };
        keep_in_step(scan_.start);
        if (mark_)
            keep_in_step(*mark_);
        if (!needle_.backwards())
            buffer_.cursor_byte = new_end;
    }

    OpenBuffer& buffer_ = *current_buffer;
    const RowPosition old_top_ = top_row_position();
    const Needle& needle_;
    std::string_view replacement_;
    BufferScan scan_;
    std::optional<TextPosition> mark_;
    std::time_t last_glance_ = std::time(nullptr);
};

} // namespace

void cmd_replace()
{
    option_flags.clear(FLAG_BACKWARDS);
    search_prompt(SearchPurpose::replace);
}

void ask_replacement(const Needle& needle)
{
    // A search in the prompt's help must not become the previous search.
    const SetAside searched{previous_search_text, needle.text()};

    Answer replacement;
    const PromptOutcome outcome = run_prompt(MENU_REPLACEWITH, replacement, "Replace with").outcome;
    if (outcome == PROMPT_CANCELLED)
        show_plain_message("Cancelled");
    else if (outcome != PROMPT_FUNCTION)
        ReplaceRun{needle, replacement.text()}.replace_interactively();
}

} // namespace vesk
