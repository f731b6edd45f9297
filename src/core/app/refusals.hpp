// Saying no: to a change in view mode, to the outside world in restricted mode, and to a key that
// means nothing.
#pragma once

#include "core/model/key_code.hpp"
#include "core/model/marker_commands.hpp"

namespace vesk {

bool is_refused_in_view_mode(Command function);
void note_view_mode_refusal();

/// True, after saying so, in restricted mode.
bool deny_when_restricted();

void report_key_without_function(Keystroke key);

} // namespace vesk
