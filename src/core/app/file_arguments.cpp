/*
 * Opens the files named on the command line one after another and puts the cursor where each
 * argument asks. A plus argument is parsed before its file is opened, and a position after a colon
 * in the name is then put over it. Once the file is loaded, the position is jumped to, or else the
 * search is run from the top. Search modifiers change the global option flags, so they stay in
 * force for the files that follow.
 */
#include "core/app/file_arguments.hpp"

#include "core/app/signals.hpp"
#include "core/base/characters.hpp"
#include "core/base/numbers.hpp"
#include "core/base/set_aside.hpp"
#include "core/model/menus.hpp"
#include "editing/buffer_scan.hpp"
#include "editing/go_to_line.hpp"
#include "editing/search.hpp"
#include "files/reading.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/viewport.hpp"

#include <cctype>

namespace vesk {
namespace {

// Where the cursor is to go in a file; 0 and empty for what was not given.
struct StartingPoint {
    std::int64_t line = 0, column = 0;
    std::string search_text;

    void take(const PositionNumbers& position)
    {
        line = position.line.value_or(line);
        column = position.column.value_or(column);
    }
};

// A small letter switches the option on and its capital switches it off. An unknown letter is
// reported and the rest of the argument is still read.
void apply_search_modifier(char letter)
{
    if (letter == 'c' || letter == 'C')
        option_flags.set(FLAG_CASESENSITIVE, letter == 'c');
    else if (letter == 'r' || letter == 'R')
        option_flags.set(FLAG_REGEXP, letter == 'r');
    else
        show_status_message(MESSAGE_ERROR, "Invalid search modifier '%c'", letter);
}

// `text` is what follows the plus sign.
StartingPoint parse_plus_argument(std::string_view text)
{
    StartingPoint start;
    std::size_t index = 0;
    for (; std::isalpha(byte_at(text, index)); ++index)
        apply_search_modifier(text[index]);

    // "+cr?foo" gets here with index 2: case-sensitive and regular expression are on, "foo" is the
    // text, and the direction is backwards. A slash sets it forwards again, in case an earlier
    // argument changed it.
    if (byte_at(text, index) == '/' || byte_at(text, index) == '?') {
        start.search_text = text.substr(index + 1);
        if (start.search_text.empty())
            show_status_message(MESSAGE_ERROR, "Empty search string");
        else
            option_flags.set(FLAG_BACKWARDS, text[index] == '?');
    } else if (text.empty()) {
        // A bare plus. As only 0 means "not given", -1 makes open_file_argument jump.
        start.line = -1;
    } else {
        const PositionNumbers position = parse_position_numbers(text);
        if (!position.valid)
            show_status_message(MESSAGE_ERROR, "Invalid line or column number");
        start.take(position);
    }
    return start;
}

// Gives the name without its position. A backslash keeps a colon in the name.
std::string split_off_position(std::string name, StartingPoint& start)
{
    // Starting at 1 leaves a leading colon in the name and makes the look at the character before
    // it valid.
    for (std::size_t colon = 1; (colon = name.find(':', colon)) != std::string::npos; ++colon) {
        if (name[colon - 1] == '\\') {
            // For "a\:5" the colon is at 2; erasing the backslash gives "a:5" with the colon at 1,
            // and the loop goes on at 2, past it.
            name.erase(--colon, 1);
        } else if (const auto position = parse_position_numbers(name.substr(colon + 1));
                   position.valid) {
            start.take(position);
            // "notes.txt:12" is cut to 9 characters, after which the next find starts beyond the
            // end and the loop stops.
            name.resize(colon);
        }
    }
    return name;
}

void search_from_start(const std::string& text)
{
    previous_search_text = text;
    if (const auto needle = prepare_needle(text)) {
        // For the sake of that menu's Cancel key.
        const SetAside cancel_keys{active_menu, MENU_SEARCH};
        BufferScan scan{*needle, MATCH_FOR_SEARCH};
        if (scan.seek_match(SkipOne{needle->backwards()})) {
            // Leaves messages above the level of a result, such as errors, on the screen.
            if (shown_message_level <= MESSAGE_RESULT)
                erase_status_message();
        } else if (!scan.was_cancelled()) {
            report_not_found(text);
        }
    }
    current_buffer->want_cursor_column();
    reposition_view(VIEW_CENTER);
}

void open_file_argument(std::string_view argument, StartingPoint start)
{
    const bool opened =
        argument == "-" ? read_buffer_from_stdin()
                        : load_file_into_buffer(split_off_position(std::string{argument}, start));
    // Stands before the test, so that it is done even when reading failed.
    exit_if_terminated();
    if (!opened)
        return;

    // A position wins over a search: with "+/foo" and "name:7", the search is not run.
    if (start.line != 0 || start.column != 0) {
        jump_to_coordinates(start.line, start.column);
    } else if (!start.search_text.empty()) {
        current_buffer->set_cursor(start_of(current_buffer->first_line()));
        search_from_start(start.search_text);
    }
}

} // namespace

void open_file_arguments(std::span<char*> arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        StartingPoint start;
        // A plus argument needs a file after it, so a last "+5" is itself opened as a file. In "+3
        // +5 x", +3 applies to a file called "+5".
        if (arguments[i][0] == '+' && i + 1 < arguments.size())
            start = parse_plus_argument(arguments[i++] + 1);
        open_file_argument(arguments[i], std::move(start));
    }
}

} // namespace vesk
