/*
 * Presses toggle keys in a test editor and checks the report in the status bar, what the screen
 * shows next, and what a refused toggle leaves behind. Simple checks are rows handed to run_cases,
 * which pair keys with the expected title, rows or status. Where later steps depend on earlier
 * ones, an Editor is driven by hand. An Editor keeps its options from press to press, so the order
 * of keys matters.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(Toggles, EachReportsItsNewState)
{
    const std::tuple<const char*, std::string, bool> rows[] = {
        {"M-X", "Help mode", true},
        {"M-S", "Soft wrapping of overlong lines", false},
        {"M-N", "Line numbering", false},
        {"M-P", "Whitespace display", false},
        {"M-Y", "Color syntax highlighting", true},
        {"M-H", "Smart home key", false},
        {"M-I", "Auto indent", false},
        {"M-K", "Cut to end", false},
        {"M-L", "Hard wrapping of overlong lines", false},
        {"M-O", "Conversion of typed tabs to spaces", false},
    };
    // One editor serves the whole table, so each row has to leave its option as it found it.
    Editor editor;
    for (const auto& [key, description, on_at_first] : rows) {
        // Two presses flip the option and put it back: help mode starts on, so M-X reports
        // "disabled" first and "enabled" second.
        for (const bool on : {!on_at_first, on_at_first}) {
            editor.press(key);
            EXPECT_EQ(editor.status(), description + (on ? " enabled" : " disabled"));
        }
    }
}

TEST(Toggles, TheScreenFollowsAtOnce)
{
    // In the whitespace rows the tab runs from text column 3 to column 8, so its mark is followed
    // by four spaces. The unwrapped line fills 80 columns with 5 for "start", 74 dashes and the
    // ">".
    run_cases({
        {.name = "help rows", .keys = "M-X", .hides = {"^G Help"}},
        {.name = "line numbers and whitespace",
         .text = "a b\tc\n",
         .keys = "M-N M-P",
         .rows = {" 1 a·b»    c"}},
        {.name = "whitespace without UTF-8",
         .text = "a b\tc\n",
         .environment = {{"LC_ALL", "C"}},
         .keys = "M-P",
         .rows = {"a.b>    c"}},
        {.name = "zero mode",
         .text = "a\n",
         .keys = "M-Z",
         .cursor = Position{0, 0},
         .hides = {"file.txt", "Hidden interface"}},
        {.name = "the position comes", .text = "a\n", .keys = "M-C", .shows = {"line  1/2"}},
        {.name = "and goes", .args = {"-c"}, .text = "a\n", .keys = "M-C", .status = ""},
        {.name = "asking for it ends zero mode, even if it was on",
         .args = {"-0", "-c"},
         .text = "a\n",
         .keys = "M-C",
         .title = "file.txt",
         .shows = {"line  1/2"}},
        {.name = "an unwrapped line is shown from its start",
         .args = {"-S"},
         .text = "start" + std::string(200, '-') + "\nb\n",
         .keys = "M-Down Down*2 M-S",
         .rows = {"start" + std::string(74, '-') + ">", "b"}},
        {.name = "the state flags",
         .args = {"-%"},
         .keys = "M-I M-L M-S Sh-Right",
         .status = "Soft wrapping of overlong lines enabled",
         .title = "IML S"},
    });

    Editor editor{
        {.config = "syntax t \"txt$\"\ncolor red start=\"<\" end=\">\"\n", .text = "a<\nb>c\n"}};
    editor.press("M-Y");
    EXPECT_EQ(editor.screen().highlighted(2), "");
    editor.press("Del*2 M-Y");
    EXPECT_EQ(editor.screen().highlighted(2), "");
    editor.press("M-Y < M-Y");
    EXPECT_EQ(editor.screen().highlighted(2), "b>");
}

// The reports in question would go away by themselves, so it is the output that is searched.
TEST(Toggles, AVisibleChangeIsNotReportedOverTheMiniBar)
{
    Editor editor{{.args = {"--minibar", "--stateflags"}}};
    editor.press("M-X M-N M-P M-C M-I M-L M-S");
    // Both "enabled" and "disabled" end in these letters, so one search rules out either report.
    EXPECT_FALSE(contains(editor.screen().raw_output(), "abled"));
    EXPECT_TRUE(contains(editor.status(), "I L S"));
    editor.press("M-K");
    EXPECT_TRUE(contains(editor.screen().raw_output(), "enabled"));
}

TEST(Toggles, ARefusalLeavesTheOptionAsItWas)
{
    run_cases({
        {.name = "help rows need five rows",
         .size = {4, 80},
         .keys = "M-X",
         .status = "Too tiny",
         .check =
             [](Editor& editor) {
                 editor.resize({5, 80});
                 editor.press("M-X");
                 // The press reports "disabled" only if help was still on. Had the refused press
                 // switched it off, this one would say "enabled".
                 EXPECT_EQ(editor.status(), "Help mode disabled");
             }},
        {.name = "the position needs two",
         .size = {1, 80},
         .keys = "M-C",
         .check =
             [](Editor& editor) {
                 EXPECT_TRUE(contains(editor.screen().raw_output(), "Too tiny"));
                 editor.resize({24, 80});
                 editor.press("x");
                 EXPECT_FALSE(editor.screen().contains("line "));
             }},
        {.name = "the syntax decides what Tab gives",
         .config = "syntax t \"txt$\"\ntabgives \"--\"\n",
         .text = "",
         .keys = "M-O",
         .status = "Current syntax determines Tab"},
    });
}

} // namespace
} // namespace vesk::test
