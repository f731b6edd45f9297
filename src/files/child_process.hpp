// Running another program and waiting for it: the shell, a formatter or a linter.
//
// The child starts with default signal actions, no signal blocked, and only the three standard
// descriptors. It is fed and read at the same time, so neither side can block on a full pipe.
#pragma once

#include "core/model/text_line.hpp"
#include "files/streams.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vesk {

struct ChildRequest {
    /// A path, or a name to be looked up in PATH.
    std::string program;

    /// Beginning with the name that the program is to go by.
    std::vector<std::string> arguments;

    /// Without these the child has the terminal. Its standard error goes with its output.
    std::optional<Region> input = {};
    ByteSink output = {};
};

struct ChildOutcome {
    /// Nothing when the child was killed, as it is when the editor is interrupted.
    std::optional<int> exit_code;

    /// False when the child stopped reading before the end of its input.
    bool took_all_input;

    /// For a formatter or a linter, codes 1 and 2 are opinions about the text, not failures.
    bool tool_failed() const { return !exit_code || *exit_code > 2; }
};

/// Nothing, and a message, when no process could be made. A program that cannot be executed
/// counts as one that failed.
std::optional<ChildOutcome> run_child(const ChildRequest& request);

/// For running the words of `command`, which are split at spaces with no quoting, on a file.
ChildRequest split_command_into_args(std::string_view command, const std::string& file);

} // namespace vesk
