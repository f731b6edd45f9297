// Finding and reading the configuration files. At start-up only the head of each syntax is taken
// in; its body is read from the file when a buffer first needs it.
#pragma once

#include "core/model/syntax.hpp"

#include <optional>
#include <string>

namespace vesk {

/// Reads `rcfile_from_option` alone or, without it, the system's file and the user's. Ends the
/// program if that one file is missing, or if no key is left to leave the editor with.
void load_rc_files(const std::optional<std::string>& rcfile_from_option);

/// The body stays unread when its file can no longer be opened.
void read_syntax_body(SyntaxDefinition& syntax);

} // namespace vesk
