// The help viewer: shows the help text of the active menu in a scratch buffer, with a small key
// loop of its own, and leaves everything as it found it.
#pragma once

#include <string_view>

namespace vesk {

void cmd_help();

bool in_help_viewer();

/// These two are only for while the viewer runs. Filling the buffer flows the text anew for the
/// present width and releases the old lines.
std::string_view help_title();
void fill_help_scratch_buffer();

} // namespace vesk
