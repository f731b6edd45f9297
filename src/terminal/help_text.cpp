/*
 * Builds the help text of a menu in two stages. compose_help_text picks an introduction and
 * generates the list of keys from the function, binding and toggle tables, so the list follows the
 * actual bindings. flow_help_text then wraps both into lines for a given screen width. As the
 * first stage does not depend on the width, its result can be flowed again for another one.
 */
#include "terminal/help_text.hpp"

#include "core/base/columns.hpp"
#include "core/base/formatting.hpp"
#include "core/base/wrap_point.hpp"
#include "core/model/function_list.hpp"
#include "core/model/key_bindings.hpp"

#include <algorithm>

namespace vesk {
namespace {

struct Introduction {
    // One introduction can serve several menus; a shared bit is enough for a match.
    MenuSet menus;
    std::string_view title, text;
};

// The first row that shares a bit with the menu is used, so MENU_ALL has to stay last, or it would
// hide the rows after it. Each text ends in a newline, without which flow_lines would drop its
// last line.
constexpr Introduction introductions[] = {
    {MENU_SEARCH | MENU_REPLACE, "Search Command Help Text",
     " Enter the words or characters you would like to search for, and then press Enter.  When "
     "they are found, the screen moves to the nearest match.\n\n"
     " What you last searched for stands in brackets after the prompt, and Enter on an empty "
     "answer looks for it again.  If you have selected text with the mark and then search to "
     "replace, only matches in the selected text will be replaced.\n\n"
     " The following function keys are available in Search mode:\n\n"},
    {MENU_REPLACEWITH, "=== Replacement ===",
     " Type the characters that should replace what you typed at the previous prompt, and press "
     "Enter.\n\n"
     " The following function keys are available at this prompt:\n\n"},
    {MENU_GOTOLINE, "Go To Line Help Text",
     " Enter the line number that you wish to go to and hit Enter.  If there are fewer lines of "
     "text than the number you entered, you will be brought to the last line of the file.\n\n"
     " The following function keys are available in Go To Line mode:\n\n"},
    {MENU_INSERT, "Insert File Help Text",
     " Type in the name of a file to be inserted into the current file buffer at the current "
     "cursor location.\n\n"
     " A file can go into a buffer of its own instead: start vesk with -F or --multibuffer, set "
     "that option in a veskrc file, or use the New Buffer toggle below.  M-< and M-> then step "
     "from buffer to buffer.  If you need another blank buffer, do not enter any filename, or "
     "type in a nonexistent filename at the prompt and press Enter.\n\n"
     " The following function keys are available in Insert File mode:\n\n"},
    {MENU_WRITEOUT, "Write File Help Text",
     " Type the name that you wish to save the current file as and press Enter to save the "
     "file.\n\n"
     " While a region is marked, only that region is written, to a separate file.  The buffer's "
     "own name is then not offered, so that a part does not replace the whole by accident.\n\n"
     " The following function keys are available in Write File mode:\n\n"},
    {MENU_EXECUTE, "Execute Command Help Text",
     " This mode allows you to insert the output of a command run by the shell into the current "
     "buffer (or into a new buffer).  Put '|' before the command to make it a filter: it then "
     "reads the buffer, or the marked region if there is one.  If you just need another blank "
     "buffer, do not enter any command.\n\n"
     " You can also pick one of four tools, or cut a large piece of the buffer, or put the editor "
     "to sleep.\n\n"
     " The following function keys are available at this prompt:\n\n"},
    {MENU_LINTER, "=== Linter ===",
     " In this mode, the status bar shows an error message or warning, and the cursor is put at "
     "the corresponding position in the file.  With PageUp and PageDown you can switch to earlier "
     "and later messages.\n\n"
     " The following function keys are available in Linter mode:\n\n"},
    {MENU_ALL, "Main vesk help text",
     " In vesk, what you type goes straight into the text, and every command is a single key.  "
     "The screen has four areas.  The top line gives the version, the name of the file, and "
     "whether it has unsaved changes.  Below that is the main editor window, with the text.  "
     "Important messages appear on the status line, third from the bottom.  The bottom two lines "
     "show the most commonly used shortcuts in the editor.\n\n"
     " In the name of a key, '^' stands for Control: hold Ctrl, or press Esc twice beforehand.  "
     "'M-' stands for Meta: hold Alt or Cmd, whichever your keyboard sends, or press Esc once "
     "beforehand.  Also, pressing Esc twice and then typing a three-digit decimal number from 000 "
     "to 255 will enter the character with the corresponding value.  The following keystrokes are "
     "available in the main editor window.  Alternative keys are shown in parentheses:\n\n"},
};

// Stands in for the key columns of a function without keys. With tab stops of eight it reaches
// column 17, the same as the 7 and 10 columns that describe_keys fills otherwise.
constexpr std::string_view no_keys = "\t\t ";
// One column deeper than the descriptions, so that a continued line can be told from a new entry.
constexpr std::string_view continuation_indent = "\t\t  ";

// Cuts before it pads, so the subtraction cannot go below zero. Widths are counted in display
// columns, not bytes: "^G" fitted to 7 gets five spaces.
std::string fit_to_width(std::string_view text, std::size_t width)
{
    std::string fitted{cut_to_width(text, width)};
    return fitted.append(width - measure_display_width(fitted), ' ');
}

// Shows at most two keys, in the order of binding_list: the first plain, the second in
// parentheses. Moving a binding in that list can therefore change which keys the help mentions.
std::string describe_keys(MenuBit menu, Command command)
{
    std::vector<std::string> names;
    for (const KeyBinding& binding : binding_list)
        if ((binding.menu_mask & menu) && binding.command == command && !binding.key_name.empty())
            names.push_back(binding.key_name);

    if (names.empty())
        return std::string{no_keys};
    // A missing second key still yields ten spaces, which keeps the descriptions aligned.
    return fit_to_width(names[0], 7) +
           fit_to_width(names.size() > 1 ? "(" + names[1] + ")" : "", 10);
}

std::string list_functions(MenuBit menu)
{
    std::string list;
    // Entries come in the order of function_list, and gap_after puts a blank line behind an entry
    // to separate groups.
    for (const FunctionEntry& entry : function_list)
        if (entry.menu_mask & menu)
            list += describe_keys(menu, entry.command) + entry.help_text +
                    (entry.gap_after ? "\n\n" : "\n");
    return list;
}

std::string list_toggles()
{
    std::string list;
    for (const Toggle& toggle : toggles) {
        // Only the first binding that works in the main menu is shown for a toggle.
        const auto binding = std::ranges::find_if(binding_list, [&](const KeyBinding& candidate) {
            return candidate.toggled_option == toggle.option && (candidate.menu_mask & MENU_MAIN);
        });
        // The tabs align the descriptions whether or not there is a key: with tab stops of eight,
        // a name shorter than eight columns and an empty one both lead to column 17.
        list += format_text("%s\t\t %s enable/disable\n",
                            binding == binding_list.end() ? "" : binding->key_name.c_str(),
                            toggle.description);
        // Sets the toggles that come after this one apart with a blank line.
        if (toggle.option == FLAG_NOSYNTAX)
            list += '\n';
    }
    return list;
}

// The pieces of a line after its first are `rest_width` wide and stand behind `rest_indent`.
struct FlowStyle {
    int width;
    int rest_width;
    std::string_view rest_indent;
};

void flow_line(LineChain& lines, std::string_view text, FlowStyle style)
{
    std::string_view indent;
    int width = style.width;
    // The body runs once even for an empty text, which is how blank lines between paragraphs
    // survive. For a text that is not empty, the wrap point must be above zero, or the loop would
    // not end.
    do {
        const std::size_t length = find_help_wrap_point(text, width);
        std::string_view piece = text.substr(0, length);
        // The space at a break is left off the piece but still counted in length, so it does not
        // turn up at the start of the next piece either.
        if (piece.ends_with(' '))
            piece.remove_suffix(1);
        lines.append_line(std::string{indent}.append(piece));
        text.remove_prefix(length);
        indent = style.rest_indent;
        width = style.rest_width;
    } while (!text.empty());
}

void flow_lines(LineChain& lines, std::string_view text, FlowStyle style)
{
    // Takes only lines that end in a newline; whatever follows the last one is not added.
    for (std::size_t end = 0; (end = text.find('\n')) != std::string_view::npos;
         text.remove_prefix(end + 1))
        flow_line(lines, text.substr(0, end), style);
}

} // namespace

HelpText compose_help_text(MenuBit menu)
{
    // The result is used without a test for the end, so a menu passed in must share a bit with
    // some row.
    const Introduction* introduction = std::ranges::find_if(
        introductions, [menu](const Introduction& candidate) { return candidate.menus & menu; });
    return {introduction->title, introduction->text,
            list_functions(menu) + (menu == MENU_MAIN ? list_toggles() : "")};
}

LineChain flow_help_text(const HelpText& help, int screen_width, int reserved)
{
    // Below 40 columns the text is no longer made narrower, so lines can then be wider than the
    // screen.
    const int list_width = std::max(screen_width, 40) - reserved;
    // Running text stops at 74 columns, reserved ones included, however wide the screen is; the
    // key list uses the full width.
    const int introduction_width = std::min(list_width, 74 - reserved);

    LineChain lines;
    flow_lines(lines, help.introduction, {introduction_width, introduction_width, ""});
    // The 18 columns taken off are those of the continuation indent: with a list width of 80,
    // later pieces get 62 and end at the same edge.
    flow_lines(lines, help.key_list, {list_width, list_width - 18, continuation_indent});
    return lines;
}

} // namespace vesk
