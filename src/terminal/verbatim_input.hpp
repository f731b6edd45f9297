// Reading one keystroke as the bytes that it sends, or a character by its Unicode number.
#pragma once

#include "terminal/key_queue.hpp"

#include <optional>
#include <string>

namespace vesk {

/// The bytes to insert; nothing when the code is invalid. They are empty after a resize, and for
/// a key that was left to be handled in the ordinary way.
std::optional<std::string> read_verbatim_bytes(InputWindow window);

} // namespace vesk
