// Completing the word before the cursor from the words in the open buffers. Each repetition takes
// back the last offer and makes the next.
#pragma once

namespace vesk {

void cmd_complete();

/// To be called for every key that does anything else: only an unbroken run steps on.
void end_word_completion();

} // namespace vesk
