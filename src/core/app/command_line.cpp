/*
 * Turns the program's arguments into a CommandLine. One table of options feeds both the usage text
 * and the two forms that getopt_long wants. parse_command_line first sets two flags from the name
 * the program was called by, then hands each letter from getopt to take_option, which sets a flag,
 * stores a value, or prints a text and exits. What getopt has left over at the end becomes the
 * file arguments. The scan position lives in getopt's own globals, so the order of scanning,
 * complaining and reading optind matters.
 */
#include "core/app/command_line.hpp"

#include "core/base/characters.hpp"
#include "core/base/formatting.hpp"
#include "core/base/numbers.hpp"
#include "core/base/version.hpp"
#include "files/paths.hpp"

#include <getopt.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace vesk {
namespace {

// One row for an option. The fields are unpacked by position in print_usage and filled by position
// in the table, so a new field belongs at the end of both. A row with a meaning needs a long name
// too, since the usage text formats both.
struct CommandLineOption {
    char letter;
    const char* long_name;

    // What the option sets, when that is all it does.
    std::optional<OptionFlag> flag = {};

    // Null for an option that the usage text does not list.
    const char* meaning = nullptr;

    // What its value is called, if it takes one.
    const char* value = nullptr;
};

// The order of the rows is the order of the usage text. With 40 columns before it, a meaning of up
// to 40 characters keeps its row within 80 columns. '$' is an unlisted second spelling of 'S',
// with the same flag. A row without a flag needs a case in take_option, or the option is refused.
constexpr CommandLineOption options[] = {
    {'A', "smarthome", FLAG_SMARTHOME, "Enable smart home key"},
    {'B', "backup", FLAG_BACKUP, "Save backups of existing files"},
    {'C', "backupdir", {}, "Directory for saving unique backup files", "<dir>"},
    {'D', "boldtext", FLAG_BOLDTEXT, "Use bold instead of reverse video text"},
    {'E', "tabstospaces", FLAG_TABSTOSPACES, "Convert typed tabs to spaces"},
    {'F', "multibuffer", FLAG_MULTIBUFFER, "Read a file into a new buffer by default"},
    {'G', "locking", FLAG_LOCKING, "Mark open files with lock files"},
    {'I', "ignorercfiles", {}, "Don't look at veskrc files"},
    {'J', "guidestripe", {}, "Show a guiding bar at this column", "<number>"},
    {'K', "rawsequences", FLAG_RAWSEQUENCES, "Fix numeric keypad key confusion problem"},
    {'L', "nonewlines", FLAG_NONEWLINES, "Don't add an automatic newline"},
    {'M', "trimblanks", FLAG_TRIMBLANKS, "Trim tail spaces when hard-wrapping"},
    {'N', "noconvert", FLAG_NOCONVERT, "Don't convert files from DOS/Mac format"},
    {'O', "bookstyle", FLAG_BOOKSTYLE, "Leading whitespace means new paragraph"},
    {'R', "restricted", FLAG_RESTRICTED, "Restrict access to the filesystem"},
    {'S', "softwrap", FLAG_SOFTWRAP, "Display overlong lines on multiple rows"},
    {'T', "tabsize", {}, "Make a tab this number of columns wide", "<number>"},
    {'U', "quickblank", FLAG_QUICKBLANK, "Wipe status bar upon next keystroke"},
    {'V', "version", {}, "Print version information and exit"},
    {'W', "wordbounds", FLAG_WORDBOUNDS, "Detect word boundaries more accurately"},
    {'X', "wordchars", {}, "Which other characters are word parts", "<string>"},
    {'Y', "syntax", {}, "Syntax definition to use for coloring", "<name>"},
    {'Z', "zap", FLAG_ZAP, "Let Bsp and Del erase a marked region"},
    {'a', "atblanks", FLAG_ATBLANKS, "When soft-wrapping, do it at whitespace"},
    {'b', "breaklonglines", {}, "Automatically hard-wrap overlong lines"},
    {'c', "constantshow", FLAG_CONSTANTSHOW, "Constantly show cursor position"},
    {'d', "rebinddelete", FLAG_REBINDDELETE, "Fix Backspace/Delete confusion problem"},
    {'e', "emptyline", FLAG_EMPTYLINE, "Keep the line below the title bar empty"},
    {'f', "rcfile", {}, "Use only this file for configuring vesk", "<file>"},
    {'g', "showcursor", FLAG_SHOWCURSOR, "Show cursor in file browser & help text"},
    {'h', "help", {}, "Show this help text and exit"},
    {'i', "autoindent", FLAG_AUTOINDENT, "Automatically indent new lines"},
    {'j', "jumpyscrolling", FLAG_JUMPYSCROLLING, "Scroll per half-screen, not per line"},
    {'k', "cutfromcursor", FLAG_CUTFROMCURSOR, "Cut from cursor to end of line"},
    {'l', "linenumbers", FLAG_LINENUMBERS, "Show line numbers in front of the text"},
    {'n', "noread", FLAG_NOREAD, "Do not read the file (only write it)"},
    {'p', "preserve", FLAG_PRESERVE, "Preserve XON (^Q) and XOFF (^S) keys"},
    {'q', "indicator", FLAG_INDICATOR, "Show a position+portion indicator"},
    {'r', "fill", {}, "Set width for hard-wrap and justify", "<number>"},
    {'t', "saveonexit", FLAG_SAVEONEXIT, "Save changes on exit, don't prompt"},
    {'u', "unix", FLAG_UNIX, "Save a file by default in Unix format"},
    {'v', "view", FLAG_VIEW, "View mode (read-only)"},
    {'w', "nowrap", {}, "Don't hard-wrap long lines [default]"},
    {'x', "nohelp", FLAG_NOHELP, "Don't show the two help lines"},
    {'y', "afterends", FLAG_AFTERENDS, "Make Ctrl+Right stop at word ends"},
    {'%', "stateflags", FLAG_STATEFLAGS, "Show some states on the title bar"},
    {'_', "minibar", FLAG_MINIBAR, "Show a feedback bar at the bottom"},
    {'0', "zero", FLAG_ZERO, "Hide all bars, use whole terminal"},
    {'/', "modernbindings", FLAG_MODERNBINDINGS, "Use better-known key bindings"},
    {'$', nullptr, FLAG_SOFTWRAP},

    // Known to the parser, and then refused.
    {'H', "historylog"},
    {'P', "positionlog"},
    {'Q', nullptr, {}, nullptr, "<value>"},
    {'o', nullptr, {}, nullptr, "<value>"},
    {'s', nullptr, {}, nullptr, "<value>"},
    {'m', nullptr},
    {'!', nullptr},
};

// This hides the options from the usage text only; the parser still accepts them in restricted
// mode.
constexpr std::string_view unlisted_when_restricted = "BCFRY";

// The heading goes through here as well, which keeps it aligned with the rows below it.
void print_usage_line(const std::string& short_text, const std::string& long_text,
                      const char* meaning)
{
    std::printf(" %-14s %-24s%s\n", short_text.c_str(), long_text.c_str(), meaning);
}

void print_usage(OptionSet flags)
{
    std::puts("Usage: vesk [OPTIONS] [[+LINE[,COLUMN]] FILE]...\n\n"
              "To place the cursor on a specific line of a file, put the line number with\n"
              "a '+' before the filename.  The column number can be added after a comma.\n"
              "When a filename is '-', vesk reads data from standard input.\n");
    print_usage_line("Option", "Long option", "Meaning");

    for (const auto& [letter, long_name, flag, meaning, value] : options) {
        const bool is_unlisted = flags.test(FLAG_RESTRICTED) &&
                                 unlisted_when_restricted.find(letter) != std::string_view::npos;
        // Skipping rows without a meaning also keeps a null long name away from the formatting
        // below, as the rows that lack a long name lack a meaning too.
        if (!meaning || is_unlisted)
            continue;
        print_usage_line(value ? format_text("-%c %s", letter, value) : format_text("-%c", letter),
                         value ? format_text("--%s=%s", long_name, value)
                               : format_text("--%s", long_name),
                         meaning);
    }
}

void print_version()
{
    std::printf(" Dorv vesk from git, v%s\n", version_number);
    std::puts(" Copyright 2026 the vesk developers\n"
              " Compiled options: --disable-browser --disable-extra --disable-histories"
              " --disable-justify --disable-libmagic --disable-mouse --disable-operatingdir"
              " --disable-speller --disable-nls --enable-utf8");
}

// Gives the parsed number, or ends the program with the complaint when parsing gave nothing. It
// can write straight to stderr because the command line is parsed before curses starts.
template <const char* complaint, typename Number>
Number require_number(std::optional<Number> parsed, const char* written)
{
    if (parsed)
        return *parsed;
    // The bad value is quoted in the message, so the finished message is put in caret notation to
    // keep control codes from the terminal.
    std::fprintf(stderr, "%s\n", in_caret_notation(format_text(complaint, written)).c_str());
    std::exit(EXIT_FAILURE);
}

// False for an option that is unknown or refused.
bool take_option(CommandLine& line, int letter, const char* value)
{
    // The '?' that getopt gives for a bad option has no row here, so it finds nothing and falls
    // through to the default case.
    const auto* option = std::ranges::find(options, letter, &CommandLineOption::letter);
    // Most rows end here. A flag can only be switched on, so repeating an option does no harm and
    // none undoes another.
    if (option != std::end(options) && option->flag) {
        line.flags.set(*option->flag);
        return true;
    }

    switch (letter) {
    case 'b':
    case 'w':
        // With both -b and -w given, the last one wins. With neither, the field stays empty, which
        // leaves the choice to the configuration files.
        line.hard_wrapping = letter == 'b';
        return true;
    case 'r':
        // The value is not null here: the row names a value, so getopt was told to require an
        // argument. The same holds for the other cases that read it.
        line.fill_setting = require_number<invalid_fill_message>(parse_decimal(value), value);
        return true;
    case 'T':
        line.tab_width = require_number<invalid_tab_width_message>(parse_tab_width(value), value);
        return true;
    case 'J':
        line.guide_column =
            require_number<invalid_guide_column_message>(parse_guide_column(value), value);
        return true;
    case 'C':
        line.backup_directory = value;
        return true;
    case 'X':
        line.extra_word_chars = value;
        return true;
    case 'Y':
        line.requested_syntax = value;
        return true;
    case 'f':
        line.rcfile_from_option = value;
        return true;
    case 'I':
        line.ignore_rc_files = true;
        return true;
    case 'h':
        // Only the flags seen so far count: "-R -h" leaves out the restricted entries, while "-h
        // -R" lists them, because the program exits before it reaches -R.
        print_usage(line.flags);
        std::exit(EXIT_SUCCESS);
    case 'V':
        print_version();
        std::exit(EXIT_SUCCESS);
    // Reached for '?' and for the rows that are known but refused, such as 'H'.
    default:
        return false;
    }
}

// getopt gets bare pointers into these, so the tables must outlive the scanning.
struct GetoptTables {
    std::string short_options;
    std::vector<option> long_options;
};

GetoptTables make_getopt_tables()
{
    GetoptTables tables;
    for (const CommandLineOption& row : options) {
        // A colon after a letter tells getopt that a value follows: the rows for 'B' and 'C' add
        // "BC:". The refused 'o' gets one too, so its value is taken along with it and not read as
        // something else.
        tables.short_options.append(1, row.letter).append(row.value ? ":" : "");
        if (row.long_name)
            tables.long_options.push_back(
                {row.long_name, row.value ? required_argument : no_argument, nullptr, row.letter});
    }
    // getopt_long has no count of the long options; it stops at this all-zero entry.
    tables.long_options.emplace_back();
    return tables;
}

int next_option(std::span<char*> arguments, const GetoptTables& tables)
{
    // A long option gives back its row's letter, so "--tabsize=4" and "-T4" look the same to the
    // caller. That is why the index of the long option is not asked for.
    return getopt_long(static_cast<int>(arguments.size()), arguments.data(),
                       tables.short_options.c_str(), tables.long_options.data(), nullptr);
}

// getopt quotes a bad option as it stands, and a wildcard can make any file's name into one. So it
// gets to complain only in a second scan, over copies without control codes.
void explain_bad_option(std::span<char*> arguments, const GetoptTables& tables)
{
    std::vector<std::string> words(arguments.size());
    // The extra element stays null and ends the list, as in a real argv.
    std::vector<char*> harmless(arguments.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = in_caret_notation(arguments[i]);
        // These pointers reach into the strings of words, which must not be changed or moved until
        // the scan is over.
        harmless[i] = words[i].data();
    }

    // Zero, not one, makes getopt start over completely, including its place inside a group of
    // short options such as "-lx".
    optind = 0;
    opterr = 1;
    // One complaint is enough, so the scan ends at the first '?'. The test for -1 ends it if the
    // copies hold nothing that getopt objects to.
    for (int letter = 0; letter != '?' && letter != -1;)
        letter = next_option({harmless.data(), words.size()}, tables);
}

} // namespace

CommandLine parse_command_line(std::span<char*> arguments)
{
    CommandLine line;
    if (arguments.empty())
        return line;

    // Only the last part of the path counts: "/usr/bin/rvesk" starts in restricted mode, and a
    // name that begins with 'e' gets the modern bindings.
    const std::string_view program_name = find_last_path_component(arguments[0]);
    line.flags.set(FLAG_RESTRICTED, program_name.starts_with('r'));
    line.flags.set(FLAG_MODERNBINDINGS, program_name.starts_with('e'));

    const GetoptTables tables = make_getopt_tables();
    // Keeps getopt silent in this scan, since it would print the argument unchanged.
    opterr = 0;
    for (int letter = 0; (letter = next_option(arguments, tables)) != -1;) {
        if (!take_option(line, letter, optarg)) {
            // For a refused option such as -H getopt returns the letter itself and has nothing to
            // complain about, so only the hint below is printed.
            if (letter == '?')
                explain_bad_option(arguments, tables);
            std::printf("Type '%s -h' for a list of available options.\n", arguments[0]);
            std::exit(EXIT_FAILURE);
        }
    }
    // getopt_long normally moves the options in front of the other arguments, so "vesk notes.txt
    // -l" still leaves notes.txt here. The span points into the caller's argv and copies nothing.
    line.file_arguments = arguments.subspan(optind);
    return line;
}

} // namespace vesk
