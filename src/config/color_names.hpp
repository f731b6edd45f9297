// How colours are written in the configuration language: [bold,][italic,][FOREGROUND][,BACKGROUND].
#pragma once

#include "core/model/syntax.hpp"

#include <optional>
#include <string_view>

namespace vesk {

/// A colour that a terminal with `color_count` colours lacks quietly becomes the default.
/// Nothing, and an error, for a spec that cannot be understood.
std::optional<ColorSpec> parse_colour_pair(std::string_view spec, int color_count);

} // namespace vesk
