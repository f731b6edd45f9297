// The candidates of a name completion, listed in columns over the edit window.
#pragma once

#include <span>
#include <string>

namespace vesk {

void draw_completion_list(std::span<const std::string> candidates);

} // namespace vesk
