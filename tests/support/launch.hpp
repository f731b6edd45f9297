// Starts a program as the test user, in a sandbox, in a session of its own and with an
// environment that owes nothing to the caller's.
#pragma once

#include "support/sandbox.hpp"
#include "support/screen.hpp"

#include <sys/resource.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vesk::test {

/// Changes to the default environment, which has TERM=xterm-256color, LC_ALL=C.UTF-8 and
/// SHELL=/bin/sh. A variable given std::nullopt is removed.
using Environment = std::map<std::string, std::optional<std::string>>;

struct Limit {
    int resource;
    rlim_t value;
};

struct Launch {
    /// A path, or a bare name to look for in the system's directories.
    std::string program{};
    /// What the program is told that it is called; by default the last part of its path.
    std::string program_name{};
    std::vector<std::string> args{};
    Size size{};
    Environment environment{};
    /// Makes standard input a pipe that delivers these bytes.
    std::optional<std::string> piped{};
    /// The pipe then stays open until Session::close_pipe().
    bool hold_pipe_open = false;
    std::vector<Limit> limits{};
    /// Runs in the child, in its working directory, before it gives up any privileges.
    std::function<void()> in_child{};
};

/// The exit status with which a sanitizer ends the program.
constexpr int sanitizer_exit_status = 86;

/// Returns once the program has replaced the child. `terminal` becomes its controlling terminal.
pid_t spawn(const Launch& launch, const Sandbox& sandbox, int terminal, int input);

/// The built editor, unless the variable VESK_EXECUTABLE names another.
std::string editor_path();

/// The absolute path of a file of this project, such as "README.md".
std::string source_path(const std::string& name);

} // namespace vesk::test
