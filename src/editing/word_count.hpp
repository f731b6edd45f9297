// Counting the lines, words and characters of the marked region or the whole buffer.
#pragma once

namespace vesk {

void cmd_wordcount();

} // namespace vesk
