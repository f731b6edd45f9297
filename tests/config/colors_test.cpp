/*
 * Starts an editor with a configuration, presses keys and compares the style of single screen
 * cells with what the colour options, the syntax rules and the terminal type should give. Cells
 * are picked by row and column, so the tests lean on the layout of a 24-row screen: title bar in
 * row 0, text from row 1, status in row 21, key help from row 22. Within a test the key presses
 * build on each other, so their order matters.
 */
#include "support/configuration.hpp"

namespace vesk::test {
namespace {

constexpr Style reversed{.reverse = true};
constexpr Position title_bar{0, 0}, status_row{21, 40}, start_of_text{1, 0};

TEST(Colors, EachElementTakesItsOwnOption)
{
    // The second `titlecolor` overrules the first, whereas the bad `numbercolor` at the end leaves
    // green in force. That mistake also puts an error in the status row, which is what shows
    // `errorcolor` below.
    Editor editor{{.args = {"-l", "-q", "-J20"},
                   .config = "set titlecolor pink\nset titlecolor bold,red,blue\n"
                             "set numbercolor green\nset stripecolor ,yellow\n"
                             "set scrollercolor blue\nset selectedcolor magenta\n"
                             "set spotlightcolor cyan\nset promptcolor lightred\n"
                             "set statuscolor lightgreen\nset errorcolor lightyellow\n"
                             "set keycolor lightblue\nset functioncolor lightmagenta\n"
                             "set numbercolor nonsense\n",
                   .text = "one two\n"}};
    const auto foreground = [&](Position at) { return editor.screen().style(at).foreground; };
    EXPECT_EQ(editor.screen().style(title_bar), (Style{1, 4, true}));
    EXPECT_EQ(foreground({1, 1}), 2);
    // The number margin is three columns wide, so guide column 20 lies at 3 + 20 - 1 = 22. The
    // option names only a background, and the foreground stays 7.
    EXPECT_EQ(editor.screen().style({1, 22}), (Style{7, 3}));
    EXPECT_EQ(foreground({1, 79}), 4);
    EXPECT_EQ(foreground(status_row), 11);
    EXPECT_EQ(foreground({22, 0}), 12);
    EXPECT_EQ(foreground({22, 3}), 13);

    editor.press("^W 'two'");
    EXPECT_EQ(foreground({21, 0}), 9);
    editor.press("Enter");
    EXPECT_EQ(foreground({1, 7}), 6);
    // The search left the cursor on `two` in column 7, so Left selects the blank in column 6.
    // Setting the mark also replaces the error with an ordinary message, in `statuscolor`.
    editor.press("M-A Left");
    EXPECT_EQ(foreground({1, 6}), 5);
    EXPECT_EQ(foreground(status_row), 10);
}

TEST(Colors, ThePromptAndTheMiniBarFollowTheTitleBar)
{
    Editor editor{{.args = {"--minibar"}, .config = "set titlecolor red,blue\n", .text = "a\n"}};
    editor.press("Right");
    EXPECT_EQ(editor.screen().style(status_row), (Style{1, 4}));
    editor.press("^W");
    EXPECT_EQ(editor.screen().style(status_row), (Style{1, 4}));
}

TEST(Colors, DefaultsForMatchesAndErrors)
{
    const Style white_on_red{7, 1, true};
    // An empty NO_COLOR already turns colours off, but setting a single interface colour brings
    // back the default colours of the other elements too.
    const struct {
        std::string name;
        Environment environment;
        std::string config;
        Style match, error;
    } rows[] = {
        {"256 colours", {}, "", {0, 11}, white_on_red},
        {"8 colours", {{"TERM", "xterm"}}, "", {0, 3}, white_on_red},
        {"no colours", {{"TERM", "vt220"}}, "set errorcolor red", reversed, reversed},
        {"no colours, bold", {{"TERM", "vt220"}}, "set boldtext", reversed, {.bold = true}},
        {"NO_COLOR", {{"NO_COLOR", ""}}, "set boldtext", reversed, reversed},
        {"NO_COLOR overruled", {{"NO_COLOR", "1"}}, "set keycolor red", {0, 11}, white_on_red},
    };
    for (const auto& [name, environment, config, match, error] : rows) {
        Editor editor{{.config = config, .text = "a b\n", .environment = environment}};
        editor.press("^W 'b' Enter");
        EXPECT_EQ(editor.screen().style({1, 2}), match) << name;
        // Nothing has been edited, so undo has to fail, and its complaint is the error whose style
        // is checked.
        editor.press("M-U");
        EXPECT_EQ(editor.screen().style(status_row), error) << name;
    }
}

TEST(Colors, ARuleMakesDoWithWhatTheTerminalHas)
{
    // With eight colours, light red becomes bold red and the background `sea` is dropped; with
    // none, only the bold is left.
    const std::pair<std::string, Style> rows[] = {
        {"xterm-256color", {9, 32}},
        {"xterm", {1, 0, true}},
        {"vt220", {.bold = true}},
    };
    for (const auto& [terminal, style] : rows) {
        const Editor editor{{.config = "syntax default\ncolor lightred,sea \"a\"\n",
                             .text = "a\n",
                             .environment = {{"TERM", terminal}}}};
        EXPECT_EQ(editor.screen().style(start_of_text), style) << terminal;
    }
}

TEST(Colors, EachSyntaxGetsItsPairsBackWhenItIsShownAgain)
{
    Editor editor{{.args = {"a.one", "b.two"},
                   .config = "syntax one \"one$\"\ncolor red \"x\"\ncolor red,blue \"y\"\n"
                             "syntax two \"two$\"\ncolor green \"x\"\n"
                             "syntax veskhelp\ncolor cyan \".\"\n",
                   .files = {{"a.one", "xy\n"}, {"b.two", "xy\n"}}}};
    EXPECT_EQ(editor.screen().style(start_of_text), (Style{1, 0}));
    EXPECT_EQ(editor.screen().style({1, 1}), (Style{1, 4}));
    editor.press("M-.");
    EXPECT_EQ(colours_of_text(editor), Lines{"g."});
    editor.press("^G");
    EXPECT_EQ(editor.screen().style({2, 1}).foreground, 6);
    editor.press("^X");
    EXPECT_EQ(colours_of_text(editor), Lines{"g."});
    // This closes `b.two` and returns to `a.one`. Both letters read `r` because only the
    // foreground is reported, not the blue behind `y`.
    editor.press("^X");
    EXPECT_EQ(colours_of_text(editor), Lines{"rr"});
}

} // namespace
} // namespace vesk::test
