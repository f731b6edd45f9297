// The "bind" and "unbind" commands of the configuration language.
#pragma once

#include <string_view>

namespace vesk {

/// KEY FUNCTION MENU, or KEY "text" MENU.
void handle_bind_command(std::string_view arguments);

/// KEY MENU.
void handle_unbind_command(std::string_view arguments);

/// Ends the program if the bindings would leave the user stuck in some menu.
void check_essential_bindings();

} // namespace vesk
