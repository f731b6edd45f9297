// The "set" and "unset" commands of the configuration language.
#pragma once

#include <string_view>

namespace vesk {

enum class Switch : bool { off, on };

void handle_set_command(std::string_view arguments, Switch position);

} // namespace vesk
