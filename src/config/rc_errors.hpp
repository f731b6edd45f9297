// The mistakes found in configuration files. None stops the reading; they are listed on standard
// error when the editor ends.
#pragma once

#include "core/model/syntax.hpp"

#include <optional>
#include <string>

namespace vesk {

/// What is being read, and so what a mistake is blamed on.
inline SourceLocation rc_location;

[[gnu::format(printf, 1, 2)]] void rc_error(const char* format, ...);

/// For the status row, once there has been a mistake.
const std::optional<std::string>& config_error_summary();

void print_rc_errors();

} // namespace vesk
