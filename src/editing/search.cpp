/*
 * Asks for a search text, then runs the search or hands over to replacing. The prompt is shown
 * again as long as its functions change an option or the purpose; its answer then becomes
 * previous_search_text, which the repeat commands also use. That text and the option flags are
 * made into a needle just before a search, so a flag flipped in between takes effect.
 */
#include "editing/search.hpp"

#include "core/app/refusals.hpp"
#include "core/app/signals.hpp"
#include "core/base/characters.hpp"
#include "core/base/set_aside.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/buffer_scan.hpp"
#include "editing/go_to_line.hpp"
#include "editing/replace.hpp"
#include "terminal/help_viewer.hpp"
#include "terminal/layout.hpp"
#include "terminal/prompt.hpp"
#include "terminal/redraw.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/status_messages.hpp"

#include <algorithm>

namespace vesk {
namespace {

using namespace std::chrono_literals;

// Ties a function of the prompt to the option it flips and the tag that shows it in the label.
struct SearchSwitch {
    Command command;
    OptionFlag option;
    const char* tag;
};

constexpr SearchSwitch search_switches[] = {
    {cmd_casesens, FLAG_CASESENSITIVE, " [Case Sensitive]"},
    {cmd_regexp, FLAG_REGEXP, " [Regexp]"},
    {cmd_backwards, FLAG_BACKWARDS, " [Backwards]"},
};

void search_once(const Needle& needle)
{
    BufferScan scan{needle, MATCH_FOR_SEARCH};
    // A match right at the cursor is passed over at first, so landing on the start means the
    // search has come round to it.
    if (scan.seek_match(SkipOne::yes)) {
        if (current_buffer->cursor() == scan.start)
            show_status_message(MESSAGE_RESULT, "This is the only occurrence");
    } else if (!scan.was_cancelled()) {
        report_not_found(needle.text());
    }
    redraw_after_move(scan.start, VIEW_CENTER);
}

void search_again()
{
    if (previous_search_text.empty()) {
        show_status_message(MESSAGE_MISTAKE, "No current search pattern");
        return;
    }
    const auto needle = prepare_needle(previous_search_text);
    if (!needle)
        return;

    // For the sake of that menu's Cancel key.
    active_menu = MENU_SEARCH;
    if (screen_rows() > 1)
        erase_status_message();
    search_once(*needle);
}

std::string compose_label(SearchPurpose purpose)
{
    std::string label = "Search";
    for (const SearchSwitch& search_switch : search_switches)
        if (is_set(search_switch.option))
            label += search_switch.tag;
    if (purpose == SearchPurpose::replace)
        label += current_buffer->has_mark() ? " (to replace) in selection" : " (to replace)";
    if (previous_search_text.empty())
        return label;

    // A third of the screen: at 90 columns, text wider than 30 is cut and ends in dots.
    const int room = screen_columns() / 3;
    return label + " [" + build_screen_text(previous_search_text, 0, room, TextKind::name).text +
           (width_of(previous_search_text) > room ? "...]" : "]");
}

MenuBit menu_for(SearchPurpose purpose)
{
    // This comes first: inside the help viewer even a replace purpose gets the help menu.
    if (in_help_viewer())
        return MENU_HELPSEARCH;
    return purpose == SearchPurpose::replace ? MENU_REPLACE : MENU_SEARCH;
}

// Acts on a function that changes the question; tells whether it was one.
bool change_search_setting(Command function, SearchPurpose& purpose)
{
    const auto* found = std::ranges::find(search_switches, function, &SearchSwitch::command);
    if (found != std::end(search_switches)) {
        option_flags.flip(found->option);
    } else if (function != cmd_flipreplace) {
        return false;
    } else if (is_set(FLAG_VIEW)) {
        // The purpose stays as it was, and the prompt comes back after the pause.
        note_view_mode_refusal();
        pause_for(600ms);
    } else {
        purpose = purpose == SearchPurpose::find ? SearchPurpose::replace : SearchPurpose::find;
    }
    return true;
}

} // namespace

void cmd_whereis()
{
    option_flags.clear(FLAG_BACKWARDS);
    search_prompt(SearchPurpose::find);
}

void cmd_wherewas()
{
    option_flags.set(FLAG_BACKWARDS);
    search_prompt(SearchPurpose::find);
}

void cmd_findnext()
{
    option_flags.clear(FLAG_BACKWARDS);
    search_again();
}

void cmd_findprevious()
{
    option_flags.set(FLAG_BACKWARDS);
    search_again();
}

void search_prompt(SearchPurpose purpose, Answer answer)
{
    PromptResult result{};
    do {
        // The label offers this text, so a search in the prompt's help must not replace it.
        const SetAside offered{previous_search_text, previous_search_text};
        // What was typed stays in the answer from one round to the next, while the menu and label
        // are chosen afresh to show the changed setting.
        result = run_prompt(menu_for(purpose), answer, compose_label(purpose));
    } while (change_search_setting(result.function, purpose));

    if (result.outcome == PROMPT_ANSWERED)
        previous_search_text = answer.text();

    // An outcome other than an answer, a function or a cancel searches for the previous text
    // again; without one, it counts as cancelled.
    if (result.outcome == PROMPT_FUNCTION) {
        if (result.function == cmd_flipgoto)
            go_to_line_prompt(std::move(answer));
    } else if (result.outcome == PROMPT_CANCELLED || previous_search_text.empty()) {
        show_plain_message("Cancelled");
    } else if (const auto needle = prepare_needle(previous_search_text)) {
        (purpose == SearchPurpose::replace ? ask_replacement : search_once)(*needle);
    }
}

std::optional<Needle> prepare_needle(const std::string& text)
{
    Needle needle{text, option_flags};
    if (needle.regex() && needle.regex()->complaint()) {
        // Passed as an argument, since a percent sign in the complaint would otherwise be read as
        // a format.
        show_status_message(MESSAGE_MISTAKE, "%s", needle.regex()->complaint()->c_str());
        return std::nullopt;
    }
    return needle;
}

void report_not_found(const std::string& text)
{
    const int room = screen_columns() / 2;
    // One column more than the room, so that text too long for it can be told from text that just
    // fits. At 80 columns, 50 plain letters give 41 here, of which 40 are printed with dots; 40
    // letters are printed whole.
    const std::string shown = build_screen_text(text, 0, room + 1, TextKind::name).text;

    // Half the screen's width in bytes, cut back to the start of the character they end in.
    const auto bytes = static_cast<std::size_t>(room);
    const std::string part =
        shown.substr(0, bytes < shown.size() ? find_prev_char_start(shown, bytes + 1) : bytes);
    show_status_message(MESSAGE_MISTAKE, "\"%s%s\" not found", part.c_str(),
                        part.size() < shown.size() ? "..." : "");
}

} // namespace vesk
