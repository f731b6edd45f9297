#include "core/base/line_matcher.hpp"

#include "core/base/characters.hpp"

#include <algorithm>
#include <utility>

namespace vesk {
namespace {

// The start of the character in which `place` lies.
std::size_t char_start_at(std::string_view line, std::size_t place)
{
    return place < line.size() ? find_prev_char_start(line, place + 1) : place;
}

// Matches are looked for in the whole line, so that what stands around them is read as it stands.
// The one that begins at `start` is taken if it lies within the stretch, and if it runs out of it,
// cut short at its end where it can also end there, read with what follows.
std::optional<Match> fit_into(const Regex& regex, const std::string& line, std::size_t start,
                              Stretch stretch)
{
    const auto whole = regex.find(line, start);
    if (whole && whole->end() <= stretch.end)
        return whole;
    if (regex.match_exactly(line, start, stretch.end))
        return Match{start, stretch.end - start};
    return std::nullopt;
}

// A match that can be taken ends within the stretch, so past or before one that runs out of it
// only those are tried, and not every place where a match begins: the first at or after a place.
// An expression that cannot be asked so has every match tried.
std::optional<Match> find_candidate(const Regex& regex, const std::string& line, std::size_t place,
                                    Stretch stretch)
{
    if (regex.reads_what_follows())
        return regex.find_ending_by(line, place, stretch.end);
    return regex.find(line, place);
}

std::optional<Match> find_regex_forward(const Regex& regex, const std::string& line,
                                        std::size_t from, Stretch stretch,
                                        const KeepLooking& keep_looking)
{
    const auto match = regex.find(line, from);
    if (!match || match->start > stretch.end)
        return std::nullopt;
    if (match->end() <= stretch.end)
        return match;

    for (std::size_t place = match->start;;) {
        const auto candidate = find_candidate(regex, line, place, stretch);
        if (!candidate || candidate->start > stretch.end || (keep_looking && !keep_looking()))
            return std::nullopt;
        if (const auto fitting = fit_into(regex, line, candidate->start, stretch))
            return fitting;
        place = find_next_char_start(line, candidate->start);
    }
}

// Expressions only run forward. But the first match at or after a place moves on with the place,
// so the last one that begins by `from` is found by a few tries just before `from`, going back
// further each time, and then by halving what is left. A line of matches takes two looks. A first
// look from the lowest start tells at once whether there is any match at all.
template <typename FirstFrom>
std::optional<Match> find_last_match(const std::string& line, FirstFrom first_from,
                                     std::size_t from, std::size_t lowest_start,
                                     bool look_from_lowest_first, const KeepLooking& keep_looking)
{
    std::optional<Match> found;
    if (look_from_lowest_first) {
        found = first_from(lowest_start);
        if (!found || found->start > from)
            return std::nullopt;
    }

    // None of the matches that begin by `from` begins at or after `beyond`.
    std::size_t beyond = from + 1;
    bool halving = false;
    for (std::size_t step = 1;; step *= 2) {
        const std::size_t lowest = found ? find_next_char_start(line, found->start) : lowest_start;
        if (lowest >= beyond)
            return found;
        const std::size_t place =
            char_start_at(line, halving ? lowest + (beyond - lowest) / 2
                                        : beyond - std::min(step, beyond - lowest));
        if (keep_looking && !keep_looking())
            return std::nullopt;
        if (const auto match = first_from(place); match && match->start <= from) {
            found = match;
            halving = true;
        } else {
            beyond = place;
        }
    }
}

std::optional<Match> find_regex_backward(const Regex& regex, const std::string& line,
                                         std::size_t from, Stretch stretch,
                                         const KeepLooking& keep_looking)
{
    // Where the stretch ends at a replacement, the match that was replaced there comes next after
    // `from`, which makes every try cheap, while the first match of the stretch may lie far back.
    const bool look_from_start_first = stretch.end >= line.size();
    const auto last = find_last_match(
        line, [&](std::size_t place) { return regex.find(line, place); }, from, stretch.start,
        look_from_start_first, keep_looking);
    if (!last || last->end() <= stretch.end)
        return last;

    // Candidates lie near the one that runs out more often than near the start of the stretch.
    const auto candidate_from = [&](std::size_t place) {
        return find_candidate(regex, line, place, stretch);
    };
    for (std::size_t bound = last->start;;) {
        const auto candidate =
            find_last_match(line, candidate_from, bound, stretch.start, false, keep_looking);
        if (!candidate)
            return std::nullopt;
        if (const auto fitting = fit_into(regex, line, candidate->start, stretch))
            return fitting;
        if (candidate->start == stretch.start)
            return std::nullopt;
        bound = find_prev_char_start(line, candidate->start);
    }
}

// The part of the line that lies within the stretch.
std::string_view cut_at_end(std::string_view line, Stretch stretch)
{
    return line.substr(0, stretch.end);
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
                                                Stretch stretch,
                                                const KeepLooking& keep_looking) const
{
    const std::size_t end = std::min(stretch.end, line.size());
    if (backwards_)
        from = std::min(from, end);
    else
        from = std::max(from, stretch.start);
    if (from < stretch.start || from > end)
        return std::nullopt;

    if (regex_)
        return find_regex(line, from, stretch, keep_looking);
    if (case_sensitive_)
        return find_exact(line, from, stretch);
    return backwards_ ? find_caseless_backward(line, from, stretch)
                      : find_caseless(cut_at_end(line, stretch), from);
}

std::optional<Match> Needle::find_regex(const std::string& line, std::size_t from, Stretch stretch,
                                        const KeepLooking& keep_looking) const
{
    return backwards_ ? find_regex_backward(*regex_, line, from, stretch, keep_looking)
                      : find_regex_forward(*regex_, line, from, stretch, keep_looking);
}

std::optional<Match> Needle::find_exact(std::string_view line, std::size_t from,
                                        Stretch stretch) const
{
    line = cut_at_end(line, stretch);
    const std::size_t start = backwards_ ? line.rfind(text_, from) : line.find(text_, from);
    if (start == std::string_view::npos || start < stretch.start)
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

std::optional<Match> Needle::find_caseless_backward(std::string_view line, std::size_t from,
                                                    Stretch stretch) const
{
    line = cut_at_end(line, stretch);
    for (std::size_t after = std::min(from + 1, line.size()); after > stretch.start; --after) {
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
