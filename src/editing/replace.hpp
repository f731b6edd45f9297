// Replacing the occurrences of a search text, one by one or all at once.
#pragma once

#include "core/base/line_matcher.hpp"

namespace vesk {

void cmd_replace();

/// Asks for the replacement, goes through the occurrences, and returns to where the cursor was.
void ask_replacement(const Needle& needle);

} // namespace vesk
