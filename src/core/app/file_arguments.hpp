// Opening the files named on the command line. Each may have a position or a search before it
// (+LINE,COLUMN or +/TEXT), or a position after a colon.
#pragma once

#include <span>

namespace vesk {

/// Leaves the last buffer that was opened current.
void open_file_arguments(std::span<char*> arguments);

} // namespace vesk
