// Running the syntax's linter on the buffer's file, and stepping through what it has to say.
#pragma once

namespace vesk {

void cmd_linter();

} // namespace vesk
