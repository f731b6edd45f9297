// What one seed stands for: a configuration, some texts, and a long list of moves. A plan owes
// nothing to how the editor responds, so a seed is the same run on every machine.
#pragma once

#include "support/screen.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vesk::test {

struct Move {
    enum Kind {
        keys_in_turn,
        keys_in_one_burst,
        resize,
        /// The screen is compared with one that is drawn afresh.
        inspection,
    };

    Kind kind;
    /// In the notation of key_notation.hpp. Never F2, F4 or F12, which are left for the checks.
    std::string keys{};
    Size size{};
};

struct Plan {
    std::string config;
    bool utf8 = true;
    Size size;
    /// One for each buffer to start with.
    std::vector<std::string> texts;
    /// Whether the moves can close buffers, and so end the editor.
    bool may_close = false;
    std::vector<Move> moves;
    /// A typed character counts as one, and so does a whole paste.
    std::size_t keystrokes = 0;
};

Plan make_plan(std::uint32_t seed);

} // namespace vesk::test
