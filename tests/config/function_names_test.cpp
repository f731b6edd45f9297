/*
 * Binds every function name in one list to a key of its own and checks what running them does. One
 * test only loads the bindings; a parameterised one opens a menu from within a binding, runs each
 * function there and demands that the editor survives with its text recoverable. The last test
 * checks that functions named in braces meet the same limits as pressed keys in restricted mode,
 * view mode and the help viewer.
 */
#include "support/cases.hpp"

#include <algorithm>
#include <sstream>

namespace vesk::test {
namespace {

// The last of them ends the editor where it is offered.
constexpr const char* function_names =
    "cancel help exit writeout savefile insert whereis wherewas findprevious findnext replace cut "
    "copy paste execute cutrestoffile zap mark linter formatter location gotoline comment complete "
    "indent unindent chopwordleft chopwordright findbracket wordcount recordmacro runmacro anchor "
    "prevanchor nextanchor undo redo left right up down scrollup scrolldown center prevword "
    "nextword home end prevblock nextblock toprow bottomrow pageup pagedown firstline lastline "
    "prevbuf nextbuf verbatim tab enter delete backspace refresh suspend casesens regexp backwards "
    "flipreplace flipgoto dosformat macformat append prepend backup flipexecute flippipe "
    "flipconvert flipnewbuffer back forward prevline nextline prevpage nextpage nohelp zero "
    "constantshow softwrap linenumbers whitespacedisplay nosyntax smarthome autoindent "
    "cutfromcursor breaklonglines nowrap tabstospaces discardbuffer";

struct NamedKey {
    std::string function, key;
};

// Pairs names and keys by position. There are 12 function keys and 91 Meta keys, 103 in all for 99
// names; `at` throws if the list ever outgrows them.
std::vector<NamedKey> give_each_function_a_key()
{
    std::vector<std::string> keys;
    for (int number = 1; number <= 12; ++number)
        keys.push_back("F" + std::to_string(number));
    // The quote is left out because key strings use it to enclose typed text, and `O` and `[`
    // because Escape followed by either begins a terminal's key sequences.
    for (char character = '!'; character <= '~'; ++character)
        if (character != '\'' && character != 'O' && character != '[')
            keys.push_back((std::isupper(character) ? "Sh-M-" : "M-") + std::string{character});

    std::vector<NamedKey> named;
    std::istringstream names{function_names};
    for (std::string name; names >> name;)
        named.push_back({name, keys.at(named.size())});
    return named;
}

TEST(FunctionNames, AllCanBeBound)
{
    std::string config;
    for (const auto& [function, key] : give_each_function_a_key())
        config += "bind " + key + ' ' + function + " all\n";
    run_case({.name = "no mistakes", .config = config, .text = "a\n", .shows = {"Read 1 line"}});
}

// `way_in` is what a binding must type or run to get from the main menu to this one.
// `offers_edits` says that functions run there may change the text, which decides how the text is
// checked at the end.
struct Menu {
    std::string name, way_in;
    bool offers_edits = false;
};

// Lets the test framework print a menu by its name.
std::ostream& operator<<(std::ostream& out, const Menu& menu)
{
    return out << menu.name;
}

class EveryFunctionInBraces : public testing::TestWithParam<Menu> {};

TEST_P(EveryFunctionInBraces, LeavesTheEditorAndItsTextWhole)
{
    const Menu& menu = GetParam();
    const std::vector<NamedKey> named = give_each_function_a_key();
    // The linter prints one message about the file and the formatter succeeds without doing
    // anything, so both functions have something harmless to run. `^Z` is bound for the undoing at
    // the end.
    std::string config = "syntax default\ncolor red start=\"\\(\" end=\"two\"\n"
                         "linter echo file.txt:2:1: wrong\nformatter true\n"
                         "bind ^Z undo main\n";
    // For the search menu and `cut` the bound string is `{whereis}{cut}`. The binding itself
    // belongs to the main menu.
    for (const auto& [function, key] : named)
        config += "bind " + key + " \"" + menu.way_in + '{' + function + "}\" main\n";

    const std::string text = "one (a)\n\ntwo words\n";
    Editor editor{{.config = config, .text = text}};
    // The buffer counts as modified from here on, and in menus without edits this `x` must be the
    // only change left.
    editor.press("x");
    for (const auto& [function, key] : named) {
        // Discarding the buffer would end the editor. It is the last name in the list, so leaving
        // the loop skips no other function.
        if (menu.name == "writeout" && function == "discardbuffer")
            break;
        editor.press(key);
        // `suspend` stops the process, which would not answer further keys until it is continued.
        if (editor.is_stopped())
            editor.signal(SIGCONT);
        // Backs out of prompts that are still open, since the next key is bound in the main menu
        // only.
        editor.press("^C ^C");
        ASSERT_FALSE(editor.has_ended()) << function;
    }

    // Undoing everything also removes the first `x`, so the original text is expected. The limit
    // of 500 keeps a failing undo from looping forever.
    for (int i = 0; menu.offers_edits && i < 500 && editor.status() != "Nothing to undo"; ++i)
        editor.press("^Z");
    std::string saved = editor.saved();
    std::ranges::replace(saved, '\r', '\n'); // The format may have become Mac.
    EXPECT_EQ(saved, menu.offers_edits ? text : 'x' + text);
}

// The replace menus search for `o`, which occurs in the text, so that the later prompts are
// reached.
INSTANTIATE_TEST_SUITE_P(
    Menus, EveryFunctionInBraces,
    testing::Values(Menu{"main", "x", true}, Menu{"search", "{whereis}"},
                    Menu{"replace", "{replace}"}, Menu{"replacewith", "{replace}o{enter}"},
                    Menu{"yesno", "{replace}o{enter}{enter}"}, Menu{"gotoline", "{gotoline}"},
                    Menu{"writeout", "{writeout}"}, Menu{"insert", "{insert}"},
                    Menu{"execute", "{execute}", true}, Menu{"linter", "{linter}n"},
                    Menu{"help", "{help}"}, Menu{"helpsearch", "{help}{whereis}"}));

TEST(FunctionNames, BracesReachNoFurtherThanKeys)
{
    // Where bells are counted, each refused function rings once: append, prepend and backup in the
    // first case; help, exit and nextbuf in the last. The rest of the string still runs, as the
    // search for `four areas` shows.
    run_cases({
        {.name = "restricted mode neither appends, prepends nor backs up",
         .args = {"--restricted"},
         .config = "bind F4 \"{writeout}{append}{prepend}{backup}\" main\n",
         .text = "a\n",
         .keys = "F4",
         .status = "File Name to Write: file.txt",
         .bells = 3},
        {.name = "and runs no command",
         .args = {"--restricted"},
         .config = "bind F4 \"{execute}touch ran{enter}\" main\n",
         .keys = "F4",
         .status = "This function is disabled in restricted mode",
         .on_disk = {{"ran", std::nullopt}}},
        {.name = "view mode does not cut",
         .args = {"--view"},
         .config = "bind F4 \"{cut}\" main\n",
         .text = "a\n",
         .keys = "F4",
         .status = "Key is invalid in view mode",
         .rows = {"a"}},
        {.name = "nor get at the execute prompt, or insert into the viewed text",
         .args = {"--view"},
         .config = "bind F4 \"{insert}{flipexecute}{flipnewbuffer}\" main\n",
         .text = "a\n",
         .keys = "F4",
         .status = "File to read into new buffer [from ./]:"},
        {.name = "the help viewer's search opens no second viewer and closes no buffer",
         .config = "bind F4 \"{help}{whereis}{help}{exit}{nextbuf}four areas{enter}\" main\n",
         .text = "a\n",
         .keys = "F4",
         .title = "Main vesk help text",
         .shows = {"four areas"},
         .bells = 3},
    });
}

} // namespace
} // namespace vesk::test
