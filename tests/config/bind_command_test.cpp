/*
 * Checks the bind and unbind commands of the configuration file at three levels: the complaint
 * that a single line earns, what the keys then do in a running editor, and the refusal to start
 * when a menu has lost its way out. The cases are tables handed to shared helpers, and each states
 * only the outcomes that matter to it.
 */
#include "support/cases.hpp"
#include "support/configuration.hpp"

namespace vesk::test {
namespace {

TEST(BindCommand, Mistakes)
{
    const std::string no_menu = "Must specify a menu (or \"all\") in which to bind/unbind the key";
    // A row without a message must be accepted. The rows also fix the order of the checks:
    // "nonsense Main" is reported for its menu, not its function. Names of functions and menus are
    // case-sensitive, words after the menu are ignored, and ^[ can be unbound but not bound.
    expect_mistakes({
        {"bind", "Missing key name"},
        {"bind ^ undo main", "Key name ^ is invalid"},
        {"bind x undo main", "Key name X is invalid"},
        {"bind m- undo main", "Key name M- is invalid"},
        {"unbind f25 main", "Key name F25 is invalid"},
        {"bind ^A", "Must specify a function to bind the key to"},
        {"bind ^A undo", no_menu},
        {"unbind ^A", no_menu},
        {"bind ^A \"text main", "Argument '\"text main' has an unterminated \""},
        {"bind ^A nonsense Main", "Unknown menu: Main"},
        {"bind ^A Undo main", "Unknown function: Undo"},
        {"bind ^A undo search", "Function 'undo' does not exist in menu 'search'"},
        {"bind ^A softwrap search", "Function 'softwrap' does not exist in menu 'search'"},
        {"bind ^A nohelp yesno"},
        {"bind ^A nohelp help", "Function 'nohelp' does not exist in menu 'help'"},
        {"bind ^A cut help", "Function 'cut' does not exist in menu 'help'"},
        {"bind ^A cut gotodir and more"},
        {"bind ^A refresh yesno"},
        {"bind ^A \"y\" yesno", "Function '\"y\"' does not exist in menu 'yesno'"},
        {"bind ^[ undo main", "Keystroke ^[ may not be rebound"},
        {"unbind ^[ all"},
    });
    // Functions that the mode withholds must still bind without complaint, so that one
    // configuration serves every mode.
    expect_mistakes({{"bind ^A append writeout"}}, {.args = {"--restricted"}});
    expect_mistakes({{"bind ^A flipexecute insert"}}, {.args = {"--view"}});
}

TEST(BindCommand, KeysGetTheirNewMeaning)
{
    // In the first case ^A goes to the end of "ab" in the editor, giving "abc", yet still to the
    // start of the search prompt, giving "xy". In the case for "all", ^A puts the prompt's cursor
    // before "b", where a cut would remove it; "b" stays and the bell rings, so ^K has lost its
    // old meaning even in a menu without undo. A function that the menu lacks costs the key its
    // binding, but an unknown function leaves ^K cutting, so only "b" remains.
    run_cases({
        {.name = "the key changes in the named menu alone",
         .config = "bind ^a end main\n",
         .text = "ab\n",
         .keys = "^A 'c' ^W 'y' ^A 'x'",
         .status = "Search: xy",
         .rows = {"abc"}},
        {.name = "the help rows show the new key, with its first letter a capital",
         .config = "bind f4 exit main\nbind m-2 cut main\n",
         .shows = {"F4 Exit", "M-2 Cut"}},
        {.name = "all means wherever the function is offered",
         .config = "bind ^K undo all\n",
         .keys = "'a' ^K ^W 'b' ^A ^K",
         .status = "Search: b",
         .rows = {""},
         .bells = 1},
        {.name = "unbound",
         .config = "unbind ^K all\n",
         .keys = "^K",
         .status = "Unbound key: ^K",
         .hides = {"^K Cut"}},
        {.name = "a refused binding has taken the key all the same",
         .config = "bind ^K append main\n",
         .keys = "^K",
         .status = "Unbound key: ^K"},
        {.name = "a line with an unknown function changes nothing",
         .config = "bind ^K nonsense main\n",
         .text = "a\nb\n",
         .keys = "^K",
         .rows = {"b"}},
        {.name = "a toggle",
         .config = "bind F4 nowrap main\n",
         .keys = "F4",
         .status = "Hard wrapping of overlong lines enabled"},
        {.name = "a shifted Meta key differs from the plain one",
         .config = "bind Sh-M-U \"shifted\" main\n",
         .keys = "'a' M-U Sh-M-U",
         .rows = {"shifted"}},
        {.name = "a quoted function name is text, up to the last quote",
         .config = "bind F4 \"undo\" \"é\" all\n",
         .keys = "F4 ^W F4",
         .status = "Search: undo\" \"é",
         .rows = {"undo\" \"é"}},
        {.name = "an empty string types nothing",
         .config = "bind F4 \"\" all\n",
         .keys = "F4 'a' ^W F4 'b'",
         .status = "Search: b",
         .rows = {"a"}},
    });
}

TEST(BindCommand, TheEditorDoesNotStartWithoutAWayOut)
{
    // The label is the one shown to the user, which can differ from the name used in bind: exit is
    // called "Close" in the help viewer.
    const auto refusal = [](const std::string& label, const std::string& menu) {
        return "No key is bound to function '" + label + "' in menu '" + menu +
               "'.  Exiting.\n\nIf needed, use vesk with the -I option to adjust your veskrc "
               "settings.\n";
    };
    // Each case has to take away every key that leaves the menu. Binding F4 to exit in the help
    // menu does not count for main, and ^X still leaves main in the second case, so only help is
    // reported. In the last, rebinding ^C is enough to remove Cancel.
    run_cases({
        {.name = "from the editor",
         .config = "unbind ^X main\nunbind F2 main\nbind F4 exit help\n",
         .exit_status = 1,
         .printed = refusal("Exit", "main")},
        {.name = "from the help viewer",
         .config = "unbind ^X help\nunbind ^C help\nunbind ^G help\nunbind F1 all\nunbind F2 all\n",
         .exit_status = 1,
         .printed = refusal("Close", "help")},
        {.name = "from a question",
         .config = "bind ^C refresh yesno\n",
         .exit_status = 1,
         .printed = refusal("Cancel", "yesno")},
    });
}

} // namespace
} // namespace vesk::test
