// The search prompt, and the commands that search.
#pragma once

#include "core/base/line_matcher.hpp"
#include "terminal/answer.hpp"

#include <optional>
#include <string>

namespace vesk {

/// Empty until something has been searched for.
inline std::string previous_search_text;

void cmd_whereis();
void cmd_wherewas();
void cmd_findnext();
void cmd_findprevious();

enum class SearchPurpose : bool { find, replace };

/// Asks what to search for, starting from `answer`, and then does so.
void search_prompt(SearchPurpose purpose, Answer answer = {});

/// The text made ready by the present search options; nothing, and a message, for a bad regex.
std::optional<Needle> prepare_needle(const std::string& text);

void report_not_found(const std::string& text);

} // namespace vesk
