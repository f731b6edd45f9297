/*
 * Reads the configuration files line by line and passes each command to its handler. At start-up
 * parse_rc_stream runs the top-level commands at once and gives the other lines to a
 * SyntaxHeadReader; read_syntax_body later goes through a file again for one syntax. Both take
 * lines through take_line, which keeps rc_location.line in step, so that rc_error can name the
 * right place. Because reading can nest, each level sets rc_location aside and puts it back when
 * it is done.
 */
#include "config/rc_files.hpp"

#include "config/bind_command.hpp"
#include "config/rc_errors.hpp"
#include "config/rc_words.hpp"
#include "config/set_command.hpp"
#include "config/syntax_commands.hpp"
#include "core/app/exit.hpp"
#include "core/base/characters.hpp"
#include "core/base/set_aside.hpp"
#include "files/paths.hpp"
#include "files/streams.hpp"

#include <fcntl.h>
#include <glob.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

namespace vesk {
namespace {

constexpr const char* system_rc_file = "/usr/local/etc/veskrc";

// These may stand only in a main file, and each ends the syntax before it.
constexpr std::string_view top_level_commands[] = {"set",    "unset",   "bind",
                                                   "unbind", "include", "extendsyntax"};

enum class FileRole { main, included };

bool is_top_level(std::string_view command)
{
    return std::ranges::count(top_level_commands, command) > 0;
}

void report_not_understood(const std::string& command)
{
    rc_error("Command \"%s\" not understood", command.c_str());
}

// A file that is missing or unreadable gives false without a word, since most candidates are
// expected to be absent. A directory or a device is reported as well.
bool rc_file_usable(const std::string& path)
{
    if (access(path.c_str(), R_OK) != 0)
        return false;

    const auto status = find_file_status(path);
    if (status && S_ISDIR(status->st_mode))
        rc_error("\"%s\" is a directory", path.c_str());
    else if (status && is_device(*status))
        rc_error("\"%s\" is a device file", path.c_str());
    else
        return true;
    return false;
}

// Any failure is blamed on the line that asked for the file.
std::optional<std::string> read_rc_file(const std::string& path)
{
    // A path that can be accessed but is unusable has already been reported by rc_file_usable. One
    // that cannot be accessed goes on to the opening below, which fails and supplies the reason
    // for the message.
    if (access(path.c_str(), R_OK) == 0 && !rc_file_usable(path))
        return std::nullopt;

    std::string contents;
    const Descriptor file = open_stream(path, O_RDONLY);
    const auto error =
        file ? read_stream(file, [&](std::string_view bytes) { contents += bytes; }) : last_error();
    if (!error)
        return contents;
    rc_error("Error reading %s: %s", path.c_str(), error.message().c_str());
    return std::nullopt;
}

struct RcLine {
    std::string command;
    std::string_view arguments;
};

RcLine split_line(std::string_view text)
{
    // This has to be a statement of its own: it shortens text, which is then what remains as the
    // arguments.
    std::string command = split_off_word(text);
    return {std::move(command), text};
}

// The next line that is neither blank nor a comment. Keeps the line number up to date.
std::optional<RcLine> take_line(std::string_view& contents)
{
    while (!contents.empty()) {
        std::string_view line = contents.substr(0, contents.find('\n'));
        // The newline goes too, if there is one. A last line of 8 bytes without a newline would
        // ask for 9, so the count is held to what is left.
        contents.remove_prefix(std::min(line.size() + 1, contents.size()));
        // Blank lines and comments are counted as well, or the numbers in the messages would drift
        // from those in the file.
        ++rc_location.line;

        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // A NUL byte ends the line early; the rest of it is ignored.
        line = trim_leading_blanks(line.substr(0, line.find('\0')));
        if (!line.empty() && !line.starts_with('#'))
            return split_line(line);
    }
    return std::nullopt;
}

// Declared ahead because it and include_files call each other. The nesting goes one level deep,
// since an included file may not contain an include.
void parse_rc_stream(const std::string& path, FileRole role);

void include_files(std::string_view arguments)
{
    const std::string pattern = take_argument(arguments).text;
    if (pattern.size() > PATH_MAX) {
        rc_error("Path is too long");
        return;
    }

    glob_t found{};
    // Frees the list of names on every way out, including a failed expansion.
    const std::unique_ptr<glob_t, void (*)(glob_t*)> release{&found, globfree};
    // With GLOB_NOCHECK a pattern that matches nothing comes back as the only name. A missing file
    // is thus still passed to parse_rc_stream, which reports that it cannot be read.
    const int result =
        glob(expand_home_prefix(pattern).c_str(), GLOB_ERR | GLOB_NOCHECK, nullptr, &found);
    if (result != 0 && result != GLOB_NOMATCH)
        rc_error("Error expanding %s: %s", pattern.c_str(), last_error().message().c_str());
    for (std::size_t i = 0; result == 0 && i < found.gl_pathc; ++i)
        parse_rc_stream(found.gl_pathv[i], FileRole::included);
}

void run_top_level_command(const RcLine& line)
{
    if (line.command == "set" || line.command == "unset")
        handle_set_command(line.arguments, line.command == "set" ? Switch::on : Switch::off);
    else if (line.command == "bind")
        handle_bind_command(line.arguments);
    else if (line.command == "unbind")
        handle_unbind_command(line.arguments);
    else if (line.command == "include")
        include_files(line.arguments);
    else
        extend_syntax(line.arguments);
}

void parse_rc_stream(const std::string& path, FileRole role)
{
    const auto contents = read_rc_file(path);
    if (!contents)
        return;

    // Set only after the file has been read, so that a failure counts against the including line.
    // The line number starts again from 0 here, and the including file's place returns at the end.
    const SetAside location{rc_location, {path}};
    SyntaxHeadReader heads;
    // The arguments of every line are views into contents, which therefore has to outlive the
    // loop.
    std::string_view rest = *contents;
    while (const auto line = take_line(rest)) {
        if (!is_top_level(line->command)) {
            if (!heads.take(line->command, line->arguments))
                report_not_understood(line->command);
        } else if (role == FileRole::included) {
            rc_error("Command \"%s\" not allowed in included file", line->command.c_str());
        } else {
            heads.check_syntax_has_colours();
            run_top_level_command(*line);
        }
    }
    heads.check_syntax_has_colours();
}

// Tells whether the file was there to be read.
bool try_rc_candidate(const std::string& path)
{
    // With the line left at 0, a complaint about the path itself gets no line number.
    rc_location = {path};
    if (!rc_file_usable(path))
        return false;
    parse_rc_stream(path, FileRole::main);
    return true;
}

void load_user_rc_file()
{
    const std::optional<std::string>& home = find_home_directory();
    const char* home_directory = home ? home->c_str() : nullptr;
    const char* config_home = std::getenv("XDG_CONFIG_HOME");

    const std::pair<const char*, const char*> candidates[] = {
        {home_directory, "/.veskrc"},
        {"/sdcard", "/.veskrc"},
        {"/sdcard", "/veskrc"},
        {config_home, "/vesk/veskrc"},
        {home_directory, "/.config/vesk/veskrc"},
    };
    // The first usable candidate wins and the later ones are not looked at. A directory that is
    // unknown is passed over, as a null pointer cannot be made into a string.
    for (const auto& [directory, name] : candidates)
        if (directory && try_rc_candidate(std::string{directory} + name))
            return;
    if (!home && !config_home) {
        // Not one of the candidates was there to be read.
        rc_location = {};
        rc_error("I can't find my home directory!  Wah!");
    }
}

} // namespace

void load_rc_files(const std::optional<std::string>& rcfile_from_option)
{
    // The candidates overwrite rc_location without restoring it, so its old value is kept here.
    const SetAside location{rc_location};
    if (rcfile_from_option) {
        const auto path = make_absolute_path(*rcfile_from_option);
        if (!path || access(path->c_str(), F_OK) != 0)
            exit_fatally("Specified rcfile does not exist\n");
        try_rc_candidate(*path);
    } else {
        // The result does not matter: the user's file is read either way, and after this one, so
        // that its settings can override the system's.
        try_rc_candidate(system_rc_file);
        load_user_rc_file();
    }
    // Only now, as any of the files may have changed the bindings.
    check_essential_bindings();
}

void read_syntax_body(SyntaxDefinition& syntax)
{
    // Requires that the body is still unread. The place is copied because unread_body is cleared
    // at the end.
    const SourceLocation head = *syntax.unread_body;
    const auto contents = read_rc_file(head.file);
    if (!contents)
        return;

    const SetAside location{rc_location, {head.file}};
    std::string_view rest = *contents;
    while (const auto line = take_line(rest)) {
        if (rc_location.line <= head.line)
            continue;
        if (line->command == "syntax" || is_top_level(line->command))
            break;
        dispatch_syntax_keyword(syntax, line->command, line->arguments);
    }

    // Extensions come after the body and each brings its own place, so a mistake in one is blamed
    // on the line that asked for it.
    for (const QueuedExtension& extension : syntax.queued_extensions) {
        rc_location = extension.source;
        const RcLine line = split_line(extension.command_text);
        if (!dispatch_syntax_keyword(syntax, line.command, line.arguments))
            report_not_understood(line.command);
    }
    // Reached only when the file could be read; after a failure the body remains marked as unread.
    syntax.unread_body.reset();
}

} // namespace vesk
