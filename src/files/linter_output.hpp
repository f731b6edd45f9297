// Making sense of what a linter prints: lines of the form FILE:LINE:COLUMN: TEXT, where the column
// may follow a comma instead, or be left out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

struct LinterMessage {
    std::string file;
    std::int64_t line, column;
    std::string message;

    friend bool operator==(const LinterMessage&, const LinterMessage&) = default;
};

/// Lines of any other form are passed over.
std::vector<LinterMessage> parse_linter_output(std::string_view output);

} // namespace vesk
