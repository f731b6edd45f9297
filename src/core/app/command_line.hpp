// The options of the command line, and the usage and version texts.
#pragma once

#include "core/base/options.hpp"

#include <optional>
#include <span>
#include <string>

namespace vesk {

/// What the command line says; it is put over what the configuration files say.
struct CommandLine {
    OptionSet flags;
    std::optional<bool> hard_wrapping;
    std::optional<std::int64_t> fill_setting;
    std::optional<std::size_t> tab_width, guide_column;
    std::optional<std::string> backup_directory, extra_word_chars, requested_syntax;

    bool ignore_rc_files = false;
    std::optional<std::string> rcfile_from_option;

    std::span<char*> file_arguments;
};

/// Ends the program after -h or -V, and for an option that is unknown or has a bad value.
CommandLine parse_command_line(std::span<char*> arguments);

} // namespace vesk
