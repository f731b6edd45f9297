// Asking for a line of text on the status row, with a menu of its own in the help rows.
#pragma once

#include "core/model/marker_commands.hpp"
#include "core/model/menus.hpp"
#include "terminal/answer.hpp"

#include <string>

namespace vesk {

enum PromptOutcome {
    PROMPT_CANCELLED,
    PROMPT_EMPTY,    ///< Enter on an empty answer.
    PROMPT_ANSWERED, ///< Enter on any other.
    PROMPT_FUNCTION, ///< Some other function was run, and that ended the prompt.
};

struct PromptResult {
    PromptOutcome outcome;

    /// The function whose key ended the prompt.
    Command function;
};

/// Lets the user edit `answer`. A caller that gets one of its marker commands back changes its
/// setting and asks again with the same answer, whose cursor is then where the user left it.
PromptResult run_prompt(MenuBit menu, Answer& answer, const std::string& label);

/// For a key that switches the help rows on or off while something is being asked.
void toggle_help_rows_meanwhile();

} // namespace vesk
