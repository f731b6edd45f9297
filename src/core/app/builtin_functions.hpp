// The table from which the function list is made.
#pragma once

namespace vesk {

/// View mode and restricted mode leave some entries out.
void build_function_list();

} // namespace vesk
