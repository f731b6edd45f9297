// Handing the buffer to its syntax's formatter, which rewrites a temporary copy in place.
#pragma once

namespace vesk {

void cmd_formatter();

} // namespace vesk
