// The report of where the cursor is.
#pragma once

namespace vesk {

void cmd_location();

} // namespace vesk
