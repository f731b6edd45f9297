/*
 * Takes in syntax definitions in two passes. SyntaxHeadReader goes first, making an entry in
 * syntax_list for each valid name and compiling the file and header regexes, while colours and
 * string settings are just checked for their position. dispatch_syntax_keyword applies those
 * later, to one definition at a time. extend_syntax adds to a syntax that already exists. The
 * parsers eat the argument view from the front, so each continues where the one before it stopped.
 */
#include "config/syntax_commands.hpp"

#include "config/colors.hpp"
#include "config/rc_errors.hpp"
#include "config/rc_words.hpp"
#include "core/base/characters.hpp"
#include "core/base/set_aside.hpp"

#include <algorithm>

namespace vesk {
namespace {

struct StringSetting {
    std::string_view command;
    void (*store)(SyntaxDefinition& syntax, std::string_view value);
};

// Blanks before a linter or formatter command are dropped, while comment marks and tab text keep
// theirs, as blanks can matter there.
constexpr StringSetting string_settings[] = {
    {"comment", [](auto& syntax, auto value) { syntax.comment_marks = value; }},
    {"tabgives", [](auto& syntax, auto value) { syntax.tab_text = value; }},
    {"linter",
     [](auto& syntax, auto value) { syntax.linter_command = trim_leading_blanks(value); }},
    {"formatter",
     [](auto& syntax, auto value) { syntax.formatter_command = trim_leading_blanks(value); }},
};

const StringSetting* find_string_setting(std::string_view command)
{
    const auto* setting = std::ranges::find(string_settings, command, &StringSetting::command);
    return setting == std::end(string_settings) ? nullptr : setting;
}

bool is_color_command(std::string_view command)
{
    return command == "color" || command == "icolor";
}

void report_missing_regex(const char* command)
{
    rc_error("Missing regex string after '%s' command", command);
}

std::optional<Regex> compile_rc_regex(const std::string& pattern, int flags)
{
    Regex regex{pattern, flags};
    if (!regex.complaint())
        return regex;
    rc_error("%s", regex.complaint()->c_str());
    return std::nullopt;
}

std::optional<Regex> take_compiled_regex(std::string_view& arguments, int flags)
{
    const auto pattern = take_regex(arguments);
    return pattern ? compile_rc_regex(*pattern, flags) : std::nullopt;
}

// A pattern that does not compile is skipped; one that is badly quoted ends the line.
void parse_regex_list(std::string_view arguments, std::vector<Regex>& list)
{
    while (!arguments.empty()) {
        const auto pattern = take_regex(arguments);
        if (!pattern)
            return;
        if (auto regex = compile_rc_regex(*pattern, REG_NOSUB))
            list.push_back(std::move(*regex));
    }
}

void parse_header_regexes(SyntaxDefinition& syntax, std::string_view arguments)
{
    if (arguments.empty())
        report_missing_regex("header");
    else if (syntax.name == "default")
        rc_error("The \"default\" syntax does not accept '%s' regexes", "header");
    else
        parse_regex_list(arguments, syntax.header_regexes);
}

std::optional<std::string> take_syntax_name(std::string_view& arguments)
{
    if (arguments.empty() || arguments == "\"" || arguments.starts_with("\"\"")) {
        rc_error("Missing syntax name");
        return std::nullopt;
    }

    std::string name = split_off_word(arguments);
    // A name may be bare or quoted on both sides. A lone quote both starts and ends with one, so
    // it needs its own test before the substr below: "c" has size 3, and substr(1, 1) leaves c,
    // but for size 1 the length 1 - 2 would wrap and give an empty name.
    if (name.starts_with('"') != name.ends_with('"') || name == "\"") {
        rc_error("Unpaired quote in syntax name");
        return std::nullopt;
    }
    if (name.starts_with('"'))
        name = name.substr(1, name.size() - 2);
    if (name == "none") {
        rc_error("The \"none\" syntax is reserved");
        return std::nullopt;
    }
    return name;
}

SyntaxDefinition* open_syntax_definition(std::string_view arguments)
{
    auto name = take_syntax_name(arguments);
    if (!name)
        return nullptr;

    // New entries go to the front, so a later definition is found before an earlier one that
    // matches too. The entry stays even if its patterns are faulty, and SyntaxHeadReader keeps a
    // pointer to it, so it must not move while the file is read.
    SyntaxDefinition& syntax = syntax_list.emplace_front();
    syntax.name = std::move(*name);
    syntax.unread_body = rc_location;
    if (syntax.name == "default" && !arguments.empty())
        rc_error("The \"default\" syntax does not accept extensions");
    else
        parse_regex_list(arguments, syntax.file_regexes);
    return &syntax;
}

// A pattern, or a pair of them after "start=" and "end=".
std::optional<ColorRule> take_rule(std::string_view& arguments, ColorSpec color, int flags)
{
    const bool spans_lines = take_prefix(arguments, "start=");
    auto start = take_compiled_regex(arguments, flags);
    if (!start)
        return std::nullopt;
    if (!spans_lines)
        return ColorRule{color, std::move(*start), std::nullopt};

    if (!take_prefix(arguments, "end=")) {
        rc_error("\"start=\" requires a corresponding \"end=\"");
        return std::nullopt;
    }
    auto end = take_compiled_regex(arguments, flags);
    if (!end)
        return std::nullopt;
    return ColorRule{color, std::move(*start), std::move(end)};
}

void parse_colour_rule(SyntaxDefinition& syntax, std::string_view arguments, int flags)
{
    if (arguments.empty()) {
        rc_error("Missing color name");
        return;
    }
    const auto color = parse_terminal_colour(split_off_word(arguments));
    if (color && arguments.empty())
        report_missing_regex("color");

    // One colour may be followed by several patterns, each making its own rule. The first faulty
    // one ends the line, yet the rules before it stay.
    while (color && !arguments.empty()) {
        auto rule = take_rule(arguments, *color, flags);
        if (!rule)
            return;
        // Only rules with an end regex take a number from multiline_count, so two of them with a
        // plain rule in between still get adjacent indices.
        if (rule->end_regex)
            rule->region_index = syntax.multiline_count++;
        syntax.rules.push_back(std::move(*rule));
    }
}

// Text without an opening quote is taken whole. Otherwise the value runs to the last quote, so
// inner quotes survive: "a "b" c" gives a "b" c. An empty pair of quotes gives an empty value, not
// null, and so still gets stored.
std::optional<std::string_view> parse_string_setting(const std::string& command,
                                                     std::string_view arguments)
{
    if (arguments.empty())
        rc_error("Missing argument after '%s'", command.c_str());
    else if (!take_prefix(arguments, "\""))
        return arguments;
    else if (const std::size_t closing = arguments.rfind('"'); closing != std::string_view::npos)
        return arguments.substr(0, closing);
    else
        rc_error("Argument of '%s' lacks closing \"", command.c_str());
    return std::nullopt;
}

} // namespace

bool SyntaxHeadReader::take(const std::string& command, std::string_view arguments)
{
    if (command == "syntax") {
        check_syntax_has_colours();
        // A faulty name leaves the pointer null, so the syntax commands after it are reported too,
        // until the next valid 'syntax'.
        syntax_being_defined_ = open_syntax_definition(arguments);
        syntax_has_color_rule_ = false;
        return true;
    }
    if (command != "header" && !is_color_command(command) && !find_string_setting(command))
        return command == "magic";

    if (!syntax_being_defined_)
        rc_error("A '%s' command requires a preceding 'syntax' command", command.c_str());
    else if (command == "header")
        parse_header_regexes(*syntax_being_defined_, arguments);
    syntax_has_color_rule_ = syntax_has_color_rule_ || is_color_command(command);
    return true;
}

void SyntaxHeadReader::check_syntax_has_colours()
{
    if (syntax_being_defined_ && !syntax_has_color_rule_) {
        // The complaint concerns the syntax as a whole, so it is tied to the place where the
        // definition began, not to the line reached by now.
        const SetAside blamed{rc_location, *syntax_being_defined_->unread_body};
        rc_error("Syntax \"%s\" has no color commands", syntax_being_defined_->name.c_str());
    }
    syntax_being_defined_ = nullptr;
}

void extend_syntax(std::string_view arguments)
{
    const std::string name = split_off_word(arguments);
    SyntaxDefinition* syntax = find_syntax_named(name);
    if (!syntax) {
        rc_error("Could not find syntax \"%s\" to extend", name.c_str());
        return;
    }

    // Header patterns cannot wait for the body: they decide whether that is ever read.
    const std::string_view command_text = arguments;
    // command_text was taken before this split, so what gets queued still begins with the command
    // word.
    const std::string command = split_off_word(arguments);
    if (command == "header")
        parse_header_regexes(*syntax, arguments);
    else if (command != "magic")
        syntax->queued_extensions.push_back({rc_location, std::string{command_text}});
}

bool dispatch_syntax_keyword(SyntaxDefinition& syntax, const std::string& command,
                             std::string_view arguments)
{
    if (is_color_command(command)) {
        parse_colour_rule(syntax, arguments, command == "icolor" ? REG_ICASE : 0);
        return true;
    }
    const StringSetting* setting = find_string_setting(command);
    // Only a known setting has its argument parsed, so a foreign command draws no error here. A
    // known one with a faulty argument stores nothing but still counts as handled.
    if (const auto value = setting ? parse_string_setting(command, arguments) : std::nullopt)
        setting->store(syntax, *value);
    return setting != nullptr;
}

} // namespace vesk
