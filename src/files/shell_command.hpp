// Running a shell command for its output, or as a filter when it begins with '|'.
#pragma once

#include "core/model/open_buffer.hpp"

#include <string_view>

namespace vesk {

/// Inserts the output at the cursor. A filter reads the marked region or all of `source`, and if
/// that is the current buffer its output replaces what it read. Nothing changes until the command
/// has succeeded.
void run_external_command(std::string_view command, OpenBuffer& source);

} // namespace vesk
