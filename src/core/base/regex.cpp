#include "core/base/regex.hpp"

#include "core/base/characters.hpp"
#include "core/base/formatting.hpp"

#include <algorithm>
#include <csignal>
#include <span>

namespace vesk {
namespace {

volatile std::sig_atomic_t executing = false;

int execute(const regex_t* compiled, const char* text, std::size_t count, regmatch_t* offsets,
            int flags)
{
    executing = true;
    const int outcome = regexec(compiled, text, count, offsets, flags);
    executing = false;
    return outcome;
}

regmatch_t range(std::size_t from, std::size_t to)
{
    return {static_cast<regoff_t>(from), static_cast<regoff_t>(to)};
}

Match match_of(regmatch_t offsets, std::size_t origin)
{
    return {origin + offsets.rm_so, static_cast<std::size_t>(offsets.rm_eo - offsets.rm_so)};
}

// From the offsets of as many groups as there are, or more.
MatchedGroups groups_of(const std::string& text, std::span<const regmatch_t> offsets)
{
    MatchedGroups groups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (offsets[i].rm_so < 0)
            continue;
        const Match group = match_of(offsets[i], 0);
        groups[i] = std::string_view{text}.substr(group.start, group.length);
    }
    return groups;
}

// Where a bracket expression that opens at `start` ends: after the ']' that closes it.
std::size_t find_bracket_end(std::string_view pattern, std::size_t start)
{
    std::size_t i = start + 1;
    if (i < pattern.size() && pattern[i] == '^')
        ++i;
    // A ']' that comes first stands for itself.
    if (i < pattern.size() && pattern[i] == ']')
        ++i;
    for (; i < pattern.size() && pattern[i] != ']'; ++i) {
        // A class, a collating element or an equivalence class, which may hold a ']'.
        const char kind = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '[' && (kind == ':' || kind == '.' || kind == '=')) {
            const std::size_t closing = pattern.find(std::string{kind, ']'}, i + 2);
            i = closing == std::string_view::npos ? pattern.size() : closing + 1;
        }
    }
    return std::min(i + 1, pattern.size());
}

// The pattern made the first group of a longer one, which means the same by it: its
// back-references renumbered, and a ')' that closes nothing, and so stands for itself, escaped.
std::optional<std::string> as_first_group(std::string_view pattern)
{
    std::string enclosed = "(";
    int depth = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '[') {
            const std::size_t end = find_bracket_end(pattern, i);
            enclosed += pattern.substr(i, end - i);
            i = end - 1;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            const char next = pattern[++i];
            if (next == '9')
                return std::nullopt;
            enclosed += c;
            enclosed += (next >= '1' && next <= '8') ? static_cast<char>(next + 1) : next;
        } else if (c == ')' && depth == 0) {
            enclosed += "\\)";
        } else {
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            enclosed += c;
        }
    }
    return enclosed + ")";
}

// Any one character, or one byte that is no character: the matcher's '.' takes no such byte, but
// the same byte in the pattern takes it.
std::string any_character_or_byte()
{
    std::string alternatives = "(.";
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        alternatives.append("|").push_back(static_cast<char>(byte));
    return alternatives + ")";
}

} // namespace

bool regex_is_matching()
{
    return executing;
}

Regex::Regex(const std::string& pattern, int flags) : pattern_{pattern}, flags_{flags}
{
    auto compiled = std::make_unique<regex_t>();
    if (const int error = regcomp(compiled.get(), pattern.c_str(), REG_EXTENDED | flags)) {
        std::string reason(regerror(error, compiled.get(), nullptr, 0), '\0');
        regerror(error, compiled.get(), reason.data(), reason.size());
        complaint_ = format_text("Bad regex \"%s\": %s", pattern.c_str(), reason.c_str());
    } else {
        compiled_.reset(compiled.release());
    }
}

void Regex::Release::operator()(regex_t* compiled) const
{
    regfree(compiled);
    std::default_delete<regex_t>{}(compiled);
}

bool Regex::matches(const std::string& text) const
{
    return execute(compiled_.get(), text.c_str(), 0, nullptr, 0) == 0;
}

std::optional<Match> Regex::find(const std::string& text, std::size_t from) const
{
    regmatch_t offsets = range(from, text.size());
    if (execute(compiled_.get(), text.c_str(), 1, &offsets, REG_STARTEND) != 0)
        return std::nullopt;
    return match_of(offsets, 0);
}

std::optional<Match> Regex::find_in_rest(const std::string& text, std::size_t from) const
{
    regmatch_t offsets = range(0, text.size() - from);
    const int flags = REG_STARTEND | (from > 0 ? REG_NOTBOL : 0);
    if (execute(compiled_.get(), text.c_str() + from, 1, &offsets, flags) != 0)
        return std::nullopt;
    return match_of(offsets, from);
}

MatchedGroups Regex::find_groups(const std::string& text, std::size_t from) const
{
    std::array<regmatch_t, MatchedGroups{}.size()> offsets{range(from, text.size())};
    if (execute(compiled_.get(), text.c_str(), offsets.size(), offsets.data(), REG_STARTEND) != 0)
        return {};
    return groups_of(text, std::span{offsets});
}

// The expression is matched as the first group of one that goes on to take one more character, or
// one byte that is no character, so that it sees what follows it.
std::optional<Regex::FollowedOffsets> Regex::find_followed(const std::string& text,
                                                           std::size_t from, std::size_t to) const
{
    const std::size_t after = find_next_char_start(text, to);
    const bool by_any_byte = !is_valid_text(std::string_view{text}.substr(from, after - from));
    const regex_t* followed = followed_form(by_any_byte);
    if (!followed)
        return std::nullopt;

    FollowedOffsets offsets{range(from, after)};
    const int flags = REG_STARTEND | (after < text.size() ? REG_NOTEOL : 0);
    if (execute(followed, text.c_str(), offsets.size(), offsets.data(), flags) != 0)
        return std::nullopt;
    return offsets;
}

std::optional<Match> Regex::find_ending_by(const std::string& text, std::size_t from,
                                           std::size_t to) const
{
    const auto offsets = find_followed(text, from, to);
    if (!offsets)
        return std::nullopt;
    return match_of((*offsets)[1], 0);
}

std::optional<MatchedGroups> Regex::match_exactly(const std::string& text, std::size_t from,
                                                  std::size_t to) const
{
    const auto offsets = find_followed(text, from, to);
    if (!offsets)
        return std::nullopt;
    const Match whole = match_of((*offsets)[0], 0);
    const Match own = match_of((*offsets)[1], 0);
    if (own.start != from || own.end() != to || whole.end() != find_next_char_start(text, to))
        return std::nullopt;

    // Past the expression's own groups lies that of what follows it.
    MatchedGroups groups = groups_of(text, std::span{*offsets}.subspan(1));
    std::fill(groups.begin() + std::min(group_count() + 1, groups.size()), groups.end(), "");
    return groups;
}

const regex_t* Regex::followed_form(bool by_any_byte) const
{
    std::optional<Compiled>& form = followed_forms_.at(by_any_byte ? 1 : 0);
    if (!form) {
        form.emplace();
        const auto enclosed = as_first_group(pattern_);
        if (!enclosed)
            return nullptr;
        const std::string followed = *enclosed + (by_any_byte ? any_character_or_byte() : "(.)");
        auto compiled = std::make_unique<regex_t>();
        if (regcomp(compiled.get(), followed.c_str(), REG_EXTENDED | flags_) != 0)
            return nullptr;
        form->reset(compiled.release());
        // Should the pattern have been read otherwise as a group, its groups would not add up.
        if ((*form)->re_nsub != group_count() + 2)
            form->reset();
    }
    return form->get();
}

} // namespace vesk
