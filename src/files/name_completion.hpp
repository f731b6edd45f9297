// Completing a file name, or a user's name after "~".
#pragma once

#include <string>
#include <vector>

namespace vesk {

struct NameCompletion {
    /// The name as far as all candidates agree; a single directory gets its slash.
    std::string text;

    /// Without their directory; directories first, then by name.
    std::vector<std::string> candidates;
};

NameCompletion complete_name(const std::string& partial);

} // namespace vesk
