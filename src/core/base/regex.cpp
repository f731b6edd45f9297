#include "core/base/regex.hpp"

#include "core/base/formatting.hpp"

#include <algorithm>
#include <csignal>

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

// Where the text is cut short, its end is not the end of the line.
int flags_for(const std::string& text, std::size_t to)
{
    return REG_STARTEND | (to < text.size() ? REG_NOTEOL : 0);
}

Match match_of(regmatch_t offsets, std::size_t origin)
{
    return {origin + offsets.rm_so, static_cast<std::size_t>(offsets.rm_eo - offsets.rm_so)};
}

} // namespace

bool regex_is_matching()
{
    return executing;
}

Regex::Regex(const std::string& pattern, int flags)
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

std::optional<Match> Regex::find(const std::string& text, std::size_t from, std::size_t to) const
{
    regmatch_t offsets = range(from, std::min(to, text.size()));
    if (execute(compiled_.get(), text.c_str(), 1, &offsets, flags_for(text, to)) != 0)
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

MatchedGroups Regex::find_groups(const std::string& text, std::size_t from, std::size_t to) const
{
    MatchedGroups groups;
    std::array<regmatch_t, groups.size()> offsets{range(from, std::min(to, text.size()))};
    const int flags = flags_for(text, to);
    if (execute(compiled_.get(), text.c_str(), offsets.size(), offsets.data(), flags) != 0)
        return groups;

    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (offsets[i].rm_so < 0)
            continue;
        const Match group = match_of(offsets[i], 0);
        groups[i] = std::string_view{text}.substr(group.start, group.length);
    }
    return groups;
}

} // namespace vesk
