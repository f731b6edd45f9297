// A syntax: which files it is for, how it colours them, and the tools that go with them.
#pragma once

#include "core/base/regex.hpp"

#include <forward_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

/// Stands for the terminal's own foreground or background.
constexpr short default_color = -1;

struct ColorSpec {
    short foreground = default_color;
    short background = default_color;
    bool bold = false;
    bool italic = false;
};

struct ColorRule {
    ColorSpec color;
    Regex start_regex;

    /// With this, the rule colours regions that may span lines, and each line keeps a state for
    /// it at `region_index`.
    std::optional<Regex> end_regex;
    std::size_t region_index = 0;

    /// The curses colour pair, given once the syntax is complete.
    short pair = 0;
};

/// A line of a configuration file; line 0 is the file as a whole.
struct SourceLocation {
    std::string file;
    std::size_t line = 0;
};

/// An "extendsyntax" command that waits for its syntax's body to be read.
struct QueuedExtension {
    SourceLocation source;
    std::string command_text;
};

/// What goes before a line to comment it; a '|' would separate that from what goes after it.
constexpr std::string_view default_comment_marks = "#";

struct SyntaxDefinition {
    std::string name;
    std::vector<Regex> file_regexes;
    std::vector<Regex> header_regexes;

    /// Where the "syntax" line stands, as long as the lines after it have not been read. They
    /// hold everything below, and are read when a buffer first needs the syntax.
    std::optional<SourceLocation> unread_body;
    std::vector<QueuedExtension> queued_extensions;

    std::string linter_command;
    std::string formatter_command;
    std::optional<std::string> tab_text;
    std::string comment_marks{default_comment_marks};
    std::vector<ColorRule> rules;
    std::size_t multiline_count = 0;
};

/// Newest first, so that a later definition is found before an earlier one.
inline std::forward_list<SyntaxDefinition> syntax_list;

SyntaxDefinition* find_syntax_named(std::string_view name);

} // namespace vesk
