// Texts for tests that need more than fits in a literal.
#pragma once

#include <string>

namespace vesk::test {

/// "line 1" and so on, each with its line break.
inline std::string numbered_lines(int count)
{
    std::string text;
    for (int number = 1; number <= count; ++number)
        text += "line " + std::to_string(number) + "\n";
    return text;
}

} // namespace vesk::test
