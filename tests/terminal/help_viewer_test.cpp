/*
 * Opens the help viewer through typed key strings and compares what the editor then draws: which
 * text belongs to which menu, how it is flowed, how the viewer's own keys act, and that closing it
 * brings back what was there. Some tests hand a table to run_cases, while the rest keep one Editor
 * alive and press keys in stages. In those, cursor, scroll position and open prompts carry over
 * from one press to the next, so the order of the steps is part of the test.
 */
#include "support/cases.hpp"
#include "support/configuration.hpp"

namespace vesk::test {
namespace {

// High enough for any help text to fit.
constexpr Size tall{220, 80};

TEST(HelpText, EachMenuHasItsOwn)
{
    // One editor serves the whole table, so each key string has to start from the plain buffer.
    // The viewer is not scrolled here, so a line that is looked for must stand on the first
    // screenful.
    const struct {
        std::string keys, title, line;
    } rows[] = {
        {"^G", "Main vesk help text", "^X     (F2)      Close the current buffer / Exit from vesk"},
        {"^W ^G", "Search Command Help Text", "^T     (^/)      Go to line and column number"},
        {"^\\ ^G", "Search Command Help Text", "^R               Search forward for a string"},
        {"^\\ a Enter ^G", "=== Replacement ===", "^C               Cancel the current function"},
        {"M-G ^G", "Go To Line Help Text", "^V               Go to the last line of the file"},
        {"^R ^G", "Insert File Help Text", "M-F              Toggle the use of a new buffer"},
        {"^O ^G", "Write File Help Text", "\n                 Close buffer without saving it"},
        {"^T ^G", "Execute Command Help Text", "^Y               Invoke the linter, if available"},
        {"^T ^Y ^G", "=== Linter ===", "^V     (PgDn)    Go to next linter msg"},
    };
    Editor editor{{.config = "syntax default\ncolor red \"x\"\nlinter echo file.txt:1: wrong\n",
                   .text = "a\n",
                   .size = {45, 80}}};
    const std::string own_title = editor.title();
    for (const auto& [keys, title, line] : rows) {
        editor.press(keys);
        EXPECT_EQ(editor.title(), title);
        EXPECT_TRUE(contains(editor.screen().text(), line));
        // ^X closes the viewer and ^C cancels the prompt that was waiting under it. Without both,
        // the next row would type its keys into a prompt left open.
        editor.press("^X ^C");
        EXPECT_EQ(editor.text_rows(), Lines{"a"});
        EXPECT_EQ(editor.title(), own_title);
        EXPECT_TRUE(editor.screen().contains("^X Exit"));
    }
}

TEST(HelpText, ListsTheKeysInForce)
{
    // The config rebinds keys before the help text is built. F4 comes ahead of the default ^K
    // because the user bound it, and a function that lost its key, as with M-D and M-X, is still
    // listed, with 17 blanks where its keys would stand.
    run_cases({
        {.name = "the first two keys of each function, the user's first, and the toggles",
         .config = "bind f4 cut main\nunbind M-D main\nbind F12 softwrap main\nunbind M-X main\n",
         .size = tall,
         .keys = "^G",
         .shows = {"\nF4     (^K)      Cut current line",
                   "\n                 Count the number of lines",
                   "\n^▸     (^Space)  Go forward one word\n",
                   "Save file without prompting\n\n"
                   "M-Z              Hidden interface enable/disable\n"
                   "                 Help mode enable/disable\n",
                   "\nF12              Soft wrapping of overlong lines enable/disable\n",
                   "highlighting enable/disable\n\nM-H              Smart home key"}},
        {.name = "a prompt has no toggles",
         .size = tall,
         .keys = "^W ^G",
         .hides = {"enable/disable"}},
    });
}

TEST(HelpText, IsFlowedToTheScreen)
{
    // On the 120-column screen the first sentence row is exactly 74 columns wide, its leading
    // blank included; adding " fewer" would make it 80. At 42 columns the key part takes 17 and
    // "Go to the first line of" 23, so " the" would end at 44 and moves to a second row, indented
    // by 19. With --emptyline the sentence still stands in row 2, where a doubled empty row would
    // push it to row 3.
    run_cases({
        {.name = "the introduction at 74 columns at most",
         .size = {24, 120},
         .keys = "M-G ^G",
         .rows = {"", " Enter the line number that you wish to go to and hit Enter.  If there are",
                  " fewer lines of text than the number you entered, you will be brought to",
                  " the last line of the file.", "",
                  " The following function keys are available in Go To Line mode:", "",
                  "^G     (F1)      Display this help text"}},
        {.name = "the sentences beside the keys",
         .size = {24, 42},
         .keys = "M-G ^G",
         .shows = {"^Y               Go to the first line of\n                   the file\n"}},
        {.name = "an empty row under the title is not doubled",
         .args = {"--emptyline"},
         .keys = "M-G ^G",
         .check = [](Editor& editor) { EXPECT_TRUE(editor.row(2).starts_with(" Enter the")); }},
    });
}

TEST(HelpViewer, ScrollsAndPagesWithinTheText)
{
    Editor editor;
    editor.press("^G");
    const Lines first_page = editor.text_rows();
    EXPECT_FALSE(editor.screen().cursor_visible());
    editor.press("Up");
    EXPECT_EQ(editor.text_rows(), first_page);
    editor.press("Down");
    // Row 0 is the title, so row 1 is the first row of text and now holds what was second on the
    // first page.
    EXPECT_EQ(editor.row(1), first_page[1]);

    // The first entry begins with Up to take back the Down above. Each entry has to end at the
    // top, because the next one starts from there.
    for (const char* there_and_back : {"Up Space -", "PgDn B", "End Home"}) {
        editor.press(there_and_back);
        EXPECT_EQ(editor.text_rows(), first_page) << there_and_back;
    }
    editor.press("End");
    const Lines last_page = editor.text_rows();
    EXPECT_TRUE(contains(last_page.back(), "Conversion of typed tabs to spaces"));
    editor.press("Down");
    EXPECT_EQ(editor.text_rows(), last_page);
}

TEST(HelpViewer, ScrollsToTheLastRowOfWrappedLines)
{
    // The key list is flowed at 40 columns, so each of its lines takes two rows.
    Editor editor{{.args = {"--softwrap"}, .size = {20, 30}}};
    // Far more Downs than the text has rows, so the view must stop by itself at the end.
    editor.press("^G Down*400");
    const Lines last_page = editor.text_rows();
    ASSERT_EQ(last_page.size(), 16U);
    // The last item takes six rows: three flowed lines, each broken at column 30. In the last of
    // them 19 blanks leave 11 columns for "enable/disa", and "ble" falls to a row of its own.
    EXPECT_EQ(last_page.end()[-6], "M-O              Conversion of");
    EXPECT_EQ(last_page.back(), "ble");
    for (const char* to_the_end : {"Down", "Home End", "Home M-/", "Home PgDn*60"}) {
        editor.press(to_the_end);
        EXPECT_EQ(editor.text_rows(), last_page) << to_the_end;
    }
}

TEST(HelpViewer, Keys)
{
    // With --showcursor two Downs take the cursor from row 1 to row 3 instead of scrolling. The
    // search case switches on regexp and casesensitive, yet 'LINE' must match lowercase text and
    // '(f1)' must match its parentheses literally: it lands on "(F1)" in row 8, column 7, the
    // place that the flowed rows of the Go To Line help give it.
    run_cases({
        {.name = "the arrows move a cursor that is asked for",
         .args = {"--showcursor"},
         .keys = "^G Down Down Right",
         .cursor = Position{3, 1}},
        {.name = "a search is plain and caseless, and can be repeated both ways",
         .config = "set regexp\nset casesensitive\n",
         .keys = "M-G ^G / 'LINE' Enter n n N ^W '(f1)' Enter N",
         .status = "This is the only occurrence",
         .cursor = Position{8, 7}},
        {.name = "other keys are reported",
         .keys = "^G ^K",
         .status = "Unbound key: ^K",
         .title = "Main vesk help text"},
        {.name = "a bound string is typed",
         .config = "bind F4 \"q\" help\n",
         .text = "a\n",
         .keys = "^G F4",
         .rows = {"a"}},
        {.name = "pasted text is not taken for keys",
         .keys = "^G",
         .check =
             [](Editor& editor) {
                 // A typed q would close the viewer, as the bound string in the case above does,
                 // so the unchanged title proves that the paste was refused.
                 editor.paste("q");
                 EXPECT_EQ(editor.title(), "Main vesk help text");
                 EXPECT_GT(editor.screen().bells(), 0);
             }},
    });
}

TEST(HelpViewer, SetsAsideTheSettingsAndLeavesAllAsItWas)
{
    Editor editor{{.args = {"-l", "-x", "-T3", "-J5", "other", "last"},
                   .files = {{"other", "\ta b\n"}, {"last", ""}}}};
    // The viewer is opened over a marked region and a half-typed search with the cursor inside the
    // answer, so that a setting or position that is not put back shows up in the comparison below.
    editor.press("M-P Right M-A End ^W M-C 'ans' Left");
    const std::string before = editor.screen().text();
    const Position cursor = editor.cursor();

    editor.press("^G");
    // The sentence starts at the left edge although -l asks for line numbers, and the key rows
    // show although -x hides them.
    EXPECT_TRUE(editor.row(2).starts_with(" Enter the words"));
    EXPECT_EQ(editor.screen().highlighted(2), "");
    EXPECT_TRUE(editor.screen().contains("^X Close"));

    // A search is begun and cancelled inside the viewer first, so its 'typed' must not turn up in
    // the prompt underneath.
    editor.press("/ 'typed' ^C x");
    EXPECT_EQ(editor.screen().text(), before);
    EXPECT_EQ(editor.cursor(), cursor);
}

TEST(HelpViewer, ASearchInItDoesNotChangeWhatTheWaitingPromptIsAbout)
{
    // Both cases search the help for 'the' while a replace is waiting for input. If that word
    // leaked into the replace, "the" would become "dog" and the row would read "cat dog" instead
    // of "dog the".
    run_cases({
        {.name = "an empty answer stands for the text in brackets",
         .text = "cat the\n",
         .keys = "^W 'cat' Enter ^\\ ^G / 'the' Enter ^X Enter 'dog' Enter a",
         .rows = {"dog the"}},
        {.name = "the text to be replaced stays",
         .text = "cat the\n",
         .keys = "^\\ 'cat' Enter ^G / 'the' Enter ^X 'dog' Enter a",
         .rows = {"dog the"}},
    });
}

TEST(HelpViewer, KeepsItsPlaceThroughAResize)
{
    Editor editor;
    editor.press("^G");
    // The limit makes a missing M-U line fail the checks below instead of looping forever.
    for (int i = 0; i < 100 && !editor.row(1).starts_with("M-U"); ++i)
        editor.press("Down");
    editor.resize({24, 100});
    // The two top rows are joined because the reflowed text may put the line in either of them.
    EXPECT_TRUE(contains(editor.row(1) + editor.row(2), "Undo the last operation"));
    EXPECT_EQ(editor.title(), "Main vesk help text");
}

TEST(HelpViewer, ASearchOutlivesAResize)
{
    Editor editor;
    editor.press("^G PgDn / 'smart'");
    // The screen changes while the search string is half typed; the two parts must still join into
    // "smart home".
    editor.resize({20, 50});
    editor.press("' home' Enter");
    EXPECT_EQ(editor.screen().highlighted(editor.cursor().row), "Smart home");

    for (const Size size : {Size{3, 10}, Size{30, 90}}) {
        editor.resize(size);
        editor.press("n");
    }
    EXPECT_EQ(editor.screen().highlighted(editor.cursor().row), "Smart home");
}

TEST(HelpViewer, TheTextBehindItIsWrappedAnewAfterAResize)
{
    std::string text;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        text += std::string(10, letter);
    // The line is 260 characters long, so it wraps into rows of 40. Six Downs put the cursor at
    // column 240 in the fourth text row, which makes the row that starts at 120 the top one.
    Editor editor{{.args = {"--softwrap"}, .text = text + '\n', .size = {8, 40}}};
    editor.press("Down*6");
    ASSERT_EQ(editor.row(1), text.substr(120, 40));
    editor.press("^G");
    editor.resize({8, 50});
    editor.press("^X");
    // At 50 columns a row can no longer start at 120, so the top falls back to 100. The cursor is
    // still at column 240, which is now 40 columns into the row that starts at 200, the third on
    // the screen.
    EXPECT_EQ(editor.row(1), text.substr(100, 50));
    EXPECT_EQ(editor.cursor(), (Position{3, 40}));
}

} // namespace
} // namespace vesk::test
