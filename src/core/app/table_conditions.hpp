// The conditions on the editor's mode under which a row of a built-in table applies.
#pragma once

#include "core/base/options.hpp"

namespace vesk {

using Condition = bool (*)();

constexpr Condition always = [] { return true; };
constexpr Condition if_restricted = [] { return is_set(FLAG_RESTRICTED); };
constexpr Condition unless_restricted = [] { return !is_set(FLAG_RESTRICTED); };
constexpr Condition if_unlimited = [] { return !is_set(FLAG_RESTRICTED) && !is_set(FLAG_VIEW); };

} // namespace vesk
