/*
 * Works out which stretches of a line each syntax rule colours, carrying open regions from line to
 * line. Both drawing and the check after an edit first bring the lines above up to date, then scan
 * the line itself, because scan_regions trusts the state of the previous line. store_state passes
 * a change on by marking the next line stale and moving first_stale_line up to it. All of this
 * works on current_buffer.
 */
#include "config/region_states.hpp"

#include "core/base/characters.hpp"
#include "core/base/options.hpp"
#include "core/model/open_buffer.hpp"

#include <algorithm>

namespace vesk {
namespace {

// In a line that is being drawn no search starts beyond this byte, which bounds the work.
constexpr std::size_t last_search_offset = 1999;

const SyntaxDefinition* active_syntax()
{
    return is_set(FLAG_NOSYNTAX) ? nullptr : current_buffer->syntax;
}

// A line without an array has no open region for any rule, and neither has the missing line before
// the first.
bool leaves_region_open(const TextLine* line, const ColorRule& rule)
{
    if (!line || !line->region_states)
        return false;
    const RegionState state = line->region_states[rule.region_index];
    return state == REGION_STARTS_HERE || state == REGION_COVERS_LINE;
}

// Finds the rule's regions in a line whose previous line has its states, and hands each to `take`.
template <typename Take>
RegionState scan_regions(const TextLine* line, const ColorRule& rule, std::size_t limit, Take take)
{
    const std::string& text = line->text;
    RegionState state = REGION_NONE;
    std::size_t offset = 0;

    // The region from above has to be closed before a new one can start. If no end is found the
    // whole line belongs to it and there is nothing more to look for.
    if (leaves_region_open(line->previous, rule)) {
        const auto end = rule.end_regex->find_in_rest(text, 0);
        offset = end ? end->end() : text.size();
        take(0, offset);
        if (!end)
            return REGION_COVERS_LINE;
        state = REGION_ENDS_HERE;
    }

    // The limit holds for where a search starts, not for where a region ends.
    while (offset <= std::min(limit, text.size())) {
        const auto start = rule.start_regex.find_in_rest(text, offset);
        if (!start)
            break;
        const auto end = rule.end_regex->find_in_rest(text, start->end());
        take(start->start, end ? end->end() : text.size());
        if (!end)
            return REGION_STARTS_HERE;
        state = REGION_WITHIN_LINE;
        // If start and end both match without taking any text, the offset would stay put and the
        // loop would never finish, so it moves on by a character.
        offset = end->end() > start->start ? end->end() : find_next_char_start(text, end->end());
    }
    return state;
}

// Tells whether the next line now begins otherwise, and if so marks that line as stale.
bool store_state(TextLine* line, const ColorRule& rule, RegionState state)
{
    OpenBuffer& buffer = *current_buffer;
    const bool was_open = leaves_region_open(line, rule);
    // The array is made only once a rule has something to record, so that lines without regions
    // cost no memory.
    if (!line->region_states && state != REGION_NONE)
        line->region_states = std::make_unique<RegionState[]>(buffer.syntax->multiline_count);
    if (line->region_states)
        line->region_states[rule.region_index] = state;

    // Only open or closed matters to the next line. Going from REGION_STARTS_HERE to
    // REGION_COVERS_LINE leaves it as it was, and the change spreads no further.
    if (was_open == leaves_region_open(line, rule) || !line->next)
        return false;
    line->next->region_states_stale = true;
    buffer.first_stale_line = std::min(buffer.first_stale_line, line->next->number);
    return true;
}

bool update_states(TextLine* line, const SyntaxDefinition& syntax, std::size_t limit)
{
    bool changed = false;
    // The change is gathered with |= and not ||, which would skip the remaining rules after the
    // first change and leave their states old.
    for (const ColorRule& rule : syntax.rules)
        if (rule.end_regex)
            changed |= store_state(line, rule, scan_regions(line, rule, limit, [](auto, auto) {}));
    line->region_states_stale = false;
    return changed;
}

// Brings the states of all the lines above `line` up to date.
void compute_multiline_states(const TextLine* line, const SyntaxDefinition& syntax)
{
    OpenBuffer& buffer = *current_buffer;
    if (syntax.multiline_count == 0 || buffer.first_stale_line >= line->number)
        return;

    // Goes downwards, so a line that update_states has just marked stale is the next one visited.
    // Lines that are not stale are passed over without a search.
    for (TextLine* above = buffer.find_line_by_number(buffer.first_stale_line); above != line;
         above = above->next)
        if (above->region_states_stale)
            update_states(above, syntax, std::string::npos);
    buffer.first_stale_line = line->number;
}

void find_single_line_spans(const std::string& text, const ColorRule& rule,
                            std::vector<ColoredSpan>& spans)
{
    for (std::size_t offset = 0; offset < text.size() && offset <= last_search_offset;) {
        const auto match = rule.start_regex.find_in_rest(text, offset);
        if (!match)
            return;
        // An empty match colours nothing, but the search still has to step past it.
        if (match->length > 0)
            spans.push_back({match->start, match->end(), &rule});
        offset = match->length > 0 ? match->end() : find_next_char_start(text, match->end());
    }
}

} // namespace

std::vector<ColoredSpan> find_colored_spans(TextLine* line)
{
    std::vector<ColoredSpan> spans;
    const SyntaxDefinition* syntax = active_syntax();
    if (!syntax)
        return spans;

    compute_multiline_states(line, *syntax);
    for (const ColorRule& rule : syntax->rules) {
        const auto take = [&](std::size_t from, std::size_t to) {
            spans.push_back({from, to, &rule});
        };
        if (rule.end_regex)
            store_state(line, rule, scan_regions(line, rule, last_search_offset, take));
        else
            find_single_line_spans(line->text, rule, spans);
    }
    line->region_states_stale = false;
    return spans;
}

bool check_multiline_change(TextLine* line)
{
    const SyntaxDefinition* syntax = active_syntax();
    if (!syntax)
        return false;
    compute_multiline_states(line, *syntax);
    return update_states(line, *syntax, last_search_offset);
}

// The arrays are sized and indexed by the old syntax's multiline rules, so they cannot serve
// another one. Every line becomes stale, and the next drawing starts from the top.
void forget_region_states()
{
    for (TextLine* line = current_buffer->first_line(); line; line = line->next) {
        line->region_states.reset();
        line->region_states_stale = true;
    }
    current_buffer->first_stale_line = 1;
}

} // namespace vesk
