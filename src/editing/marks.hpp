// The places that the user can mark: the one mark of a buffer, and anchors on any of its lines.
#pragma once

namespace vesk {

void cmd_mark();

void cmd_anchor();
void cmd_prevanchor();
void cmd_nextanchor();

} // namespace vesk
