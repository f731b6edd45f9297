// Flipping an option with a key while editing.
#pragma once

#include "core/base/options.hpp"

namespace vesk {

/// Does what the change needs on screen and reports it, or refuses it.
void toggle_option(OptionFlag option);

} // namespace vesk
