// What a keystroke does in the main menu, and the bookkeeping that ties one keystroke to the next:
// runs of cuts and of completions, and the mark that shifted keys make.
#pragma once

namespace vesk {

void handle_one_key();

} // namespace vesk
