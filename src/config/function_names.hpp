// The names by which the configuration language knows the commands and the toggles.
#pragma once

#include "core/model/key_bindings.hpp"

#include <optional>
#include <string_view>

namespace vesk {

/// A binding for the named function that has neither key nor menus yet.
std::optional<KeyBinding> create_binding_for_function(std::string_view name);

/// The menus in which the binding's function can be bound.
MenuSet menus_allowing(const KeyBinding& binding);

} // namespace vesk
