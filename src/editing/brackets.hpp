// Jumping to the bracket that matches the one under the cursor.
#pragma once

namespace vesk {

void cmd_findbracket();

} // namespace vesk
