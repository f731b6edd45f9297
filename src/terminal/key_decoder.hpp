// From raw codes to keystrokes. One Escape makes the next key a Meta key or begins a sequence;
// two make it a control key or begin a three-digit byte code.
#pragma once

#include "core/model/key_code.hpp"
#include "terminal/key_queue.hpp"

#include <string>

namespace vesk {

/// The next keystroke; its code is CODE_RESIZED when the screen was rebuilt instead.
Keystroke wait_for_key(KeyRequest request);

/// The typed byte `first` and all those that wait right behind it, so that a burst of typing can
/// be inserted in one piece.
std::string collect_typed_text(Keystroke first, InputWindow window);

} // namespace vesk
