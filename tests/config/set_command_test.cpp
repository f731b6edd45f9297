/*
 * Tests the `set` and `unset` commands: the complaints about bad options and values, the
 * acceptance of each switch, the effect of values on what is shown, and the precedence of
 * command-line options. Mistakes are checked through the messages, the rest through screen rows,
 * cursor positions and highlighting after a few keys.
 */
#include "support/cases.hpp"
#include "support/configuration.hpp"

namespace vesk::test {
namespace {

TEST(SetCommand, Mistakes)
{
    // Entries without a message must be accepted, including words or a comment after the option.
    // Lengths are counted in characters, not bytes: `(é)` takes four bytes in UTF-8 but is three
    // characters, hence uneven. A single double-width character does not pass for two narrow ones.
    expect_mistakes({
        {"set", "Missing option"},
        {"unset Zap", "Unknown option: Zap"},
        {"set view", "Unknown option: view"},
        {"set zap and more"},
        {"unset tabsize", "Cannot unset option \"tabsize\""},
        {"unset keycolor", "Cannot unset option \"keycolor\""},
        {"set fill", "Option \"fill\" requires an argument"},
        {"set fill -3 # three short of the edge"},
        {"set fill 7x", "Requested fill size \"7x\" is invalid"},
        {"set tabsize 0", "Requested tab size \"0\" is invalid"},
        {"set guidestripe -1", "Guide column \"-1\" is invalid"},
        {"set wordchars \"_", "Argument '\"_' has an unterminated \""},
        {"set wordchars \xFF", "Argument is not a valid multibyte string"},
        {"set matchbrackets «»"},
        {"set matchbrackets (é)", "Even number of characters required"},
        {"set matchbrackets \"( )\"", "Non-blank characters required"},
        {"set whitespace 日", "Two single-column characters required"},
        {"set whitespace abc", "Two single-column characters required"},
        {"set whitespace \"\"", "Two single-column characters required"},
    });
}

TEST(SetCommand, EverySwitchIsKnown)
{
    std::string config;
    std::istringstream names{
        "boldtext breaklonglines casesensitive constantshow linenumbers multibuffer nohelp "
        "nonewlines nowrap preserve quickblank rawsequences rebinddelete regexp saveonexit "
        "afterends allow_insecure_backup atblanks autoindent backup bookstyle cutfromcursor "
        "emptyline indicator jumpyscrolling locking minibar noconvert showcursor smarthome "
        "softwrap stateflags tabstospaces trimblanks unix wordbounds zap zero"};
    // One line per switch in a single configuration, so this also shows that they can all be set
    // together.
    for (std::string name; names >> name;)
        config += "set " + name + '\n';
    Editor editor{{.config = config}};
    EXPECT_EQ(mistakes_on_leaving(editor), Lines{});
}

TEST(SetCommand, ValuesTakeEffect)
{
    // In the first case the value runs to the last quote on the line, giving a quote for tabs and
    // a blank for spaces; the tab of four columns then shows as a quote and three blanks. In the
    // second, the bad size discards the earlier 2 as well and the tab is eight wide. For wrapping,
    // the final `o` makes `one two` longer than five columns, so `two` moves down.
    run_cases({
        {.name = "a quoted value keeps its inner quote and its blank",
         .config = "set whitespace \"\" \"\nset tabsize 4\n",
         .text = "\ta b\n",
         .keys = "M-P",
         .rows = {"\"   a b"}},
        {.name = "a bad tab size brings back the default",
         .config = "set tabsize 2\nset tabsize two\n",
         .text = "\ta\n",
         .rows = {"        a"}},
        {.name = "unset undoes set",
         .config = "set linenumbers\nunset linenumbers\n",
         .text = "a\n",
         .rows = {"a"}},
        {.name = "unset nowrap wraps, at the fill column",
         .config = "unset nowrap\nset fill 5\n",
         .keys = "'one tw' o",
         .rows = {"one", "two"}},
        {.name = "brackets",
         .config = "set matchbrackets «»\n",
         .text = "«ab»\n",
         .keys = "M-]",
         .cursor = Position{1, 3}},
        {.name = "word characters",
         .config = "set wordchars _\n",
         .text = "a_b c\n",
         .keys = "^Right",
         .cursor = Position{1, 4}},
    });
}

TEST(SetCommand, TheCommandLineWins)
{
    // `-T2` makes the tab fill text columns 1 and 2, so the stripe of `-J1` falls on a blank,
    // whereas the configured column 3 would have highlighted the `a`. In the wrapping cases the
    // file alone would break `one two` after `one`.
    run_cases({
        {.name = "over switches and values",
         .args = {"-l", "-T2", "-J1"},
         .config = "unset linenumbers\nset tabsize 6\nset guidestripe 3\n",
         .text = "\tab\n",
         .rows = {" 1   ab"},
         .check = [](Editor& editor) { EXPECT_EQ(editor.screen().highlighted(1), " 1 "); }},
        {.name = "over the fill column",
         .args = {"-r20"},
         .config = "set breaklonglines\nset fill 5\n",
         .keys = "'one tw' o",
         .rows = {"one two"}},
        {.name = "over hard wrapping",
         .args = {"-w"},
         .config = "set breaklonglines\nset fill 5\n",
         .keys = "'one tw' o",
         .rows = {"one two"}},
    });
}

} // namespace
} // namespace vesk::test
