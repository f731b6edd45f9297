/*
 * Checks cursor movement by character, word, line, block and page, and the scrolling that goes
 * with it. Many cases type a digit or letter after a move, so that the saved text shows where the
 * cursor was. Others compare the cursor's place on the screen, with rows from 1 and columns from
 * 0, or the text on the top row. Vertical moves remember a wanted column, which the cases test by
 * passing through places too short to hold it.
 */
#include "support/cases.hpp"
#include "support/sample_text.hpp"

namespace vesk::test {
namespace {

// Six rows of text, twenty columns wide.
constexpr Size small{10, 20};

TEST(Movement, ByCharacter)
{
    // In the case of the wanted column, End sets it to 6 on the second line. Left at the start of
    // the text and Right at its end go nowhere, and the final Up must still return to column 6.
    run_cases({
        {.name = "the start of the text stops Left and Up",
         .text = "ab\n",
         .keys = "Left Up x",
         .saved = "xab\n"},
        {.name = "the end of the text stops Right and Down",
         .args = {"--nonewlines"},
         .text = "ab",
         .keys = "Right*3 Down x",
         .saved = "abx"},
        {.name = "nor do they change the wanted column there",
         .text = "\nabcdef\n",
         .keys = "Down End Up Left Down*2 Right Up",
         .cursor = Position{2, 6}},
        {.name = "line ends are crossed both ways",
         .text = "a\nb\n",
         .keys = "Right*2 x Left*2 y",
         .saved = "ay\nxb\n"},
        {.name = "a letter and its accents are one step",
         .text = "e\u0301\u0302漢z\n",
         .keys = "Right x End Left*4 y",
         .saved = "ye\u0301\u0302x漢z\n"},
    });
}

TEST(Movement, ByWord)
{
    // A typed digit joins the word next to it. In the case that goes back, the cursor is after the
    // 1 of 1two, so a plain Left is needed before ^Left; otherwise ^Left would stop at the start
    // of that same word.
    run_cases({
        {.name = "forward to the starts of words, over punctuation and empty lines",
         .text = "one, two\n\nthree\n",
         .keys = "^Right 1 ^Right 2",
         .saved = "one, 1two\n\n2three\n"},
        {.name = "forward to their ends",
         .args = {"--afterends"},
         .text = "one two\n three\n",
         .keys = "^Right 1 ^Right 2 ^Right 3",
         .saved = "one1 two2\n three3\n"},
        {.name = "back to the start of this word, then to earlier lines",
         .text = "one\n\n  two\n",
         .keys = "Down*2 End ^Left 1 Left ^Left 2",
         .saved = "2one\n\n  1two\n"},
        {.name = "an accent does not end a word",
         .text = "e\u0301e b\u0301b\n",
         .keys = "^Right 1 End ^Left 2",
         .saved = "e\u0301e 21b\u0301b\n"},
        {.name = "punctuation as part of a word",
         .args = {"--wordbounds"},
         .text = "a.b c\n",
         .keys = "^Right",
         .cursor = Position{1, 4}},
        {.name = "with no word left, to the edges of the text",
         .text = "--\nab\n--\n",
         .keys = "Down ^Left 1 Down ^Right 2",
         .saved = "1--\nab\n--\n2\n"},
    });
}

TEST(Movement, HomeAndEnd)
{
    // Fifty characters fill two rows of twenty and half of a third.
    const std::string three_rows = std::string(50, 'a') + "\n";
    // In the last case the first End stops at column 19 and the second at the end of the line,
    // where 1 is typed. Home then goes to the start of the third row, after 40 characters, for the
    // 2. Two more presses go to that row's start and on to the line's start, for the 3.
    run_cases({
        {.name = "plain Home ignores the indentation",
         .text = "    word\n",
         .keys = "End Home",
         .cursor = Position{1, 0}},
        {.name = "smart Home goes to and fro",
         .args = {"--smarthome"},
         .text = "    word\n",
         .keys = "End Home",
         .cursor = Position{1, 4},
         .check =
             [](Editor& editor) {
                 // From the indentation, Home goes to the very edge, and from there back to the
                 // indentation.
                 editor.press("Home");
                 EXPECT_EQ(editor.cursor(), (Position{1, 0}));
                 editor.press("Home");
                 EXPECT_EQ(editor.cursor(), (Position{1, 4}));
             }},
        {.name = "smart Home on a line of blanks",
         .args = {"--smarthome"},
         .text = "    \n",
         .keys = "Right*2 Home",
         .cursor = Position{1, 0}},
        {.name = "End stops first on the last character of a wrapped row",
         .args = {"--softwrap"},
         .text = three_rows,
         .size = small,
         .keys = "End",
         .cursor = Position{1, 19}},
        {.name = "then End leaves the row, and Home stops first at the row's start",
         .args = {"--softwrap"},
         .text = three_rows,
         .size = small,
         .keys = "End*2 1 Home 2 Home*2 3",
         .saved = "3" + std::string(40, 'a') + "2" + std::string(10, 'a') + "1\n"},
    });
}

TEST(Movement, UpAndDownKeepTheColumn)
{
    // The tab starts at column 18 and reaches to 24, so in a window of twenty columns its last
    // four are at the start of the second row, and b comes after them at column 4.
    const std::string straddling_tab = std::string(18, 'a') + "\tbcd\n" + "z\n";
    // For the tab cases, the place before the tab is on the row above, so a cursor aiming for
    // column 0 of the second row has to go to b instead. In the case of the wrapped line, 43
    // characters make rows of 20, 20 and 3; the short third row must not shorten the wanted column
    // 5.
    run_cases({
        {.name = "through a short line, a tab and a wide character",
         .text = "abcdef\nx\n\ty\n漢字漢字\nabcdef\n",
         .keys = "Right*5 Down*4",
         .cursor = Position{5, 5}},
        {.name = "a move that goes nowhere keeps it too",
         .text = "x\nabcdef\n",
         .keys = "Down End Up*2 Down",
         .cursor = Position{2, 6}},
        {.name = "an edit sets a new one",
         .text = "abcdef\nx\nabcdef\n",
         .keys = "End Down y Down",
         .cursor = Position{3, 2}},
        {.name = "through the rows of a wrapped line",
         .args = {"--softwrap"},
         .text = std::string(43, 'a') + "\nabcdefgh\n",
         .size = small,
         .keys = "Right*5 Down*3 Up*2",
         .cursor = Position{2, 5}},
        {.name = "down past a tab that comes from the row above",
         .args = {"--softwrap"},
         .text = straddling_tab,
         .size = small,
         .keys = "Down",
         .cursor = Position{2, 4}},
        {.name = "and up past it",
         .args = {"--softwrap"},
         .text = straddling_tab,
         .size = small,
         .keys = "Down*2 Up",
         .cursor = Position{2, 4}},
    });
}

TEST(Movement, ByBlock)
{
    // A line of spaces and tabs separates blocks just as an empty one does.
    const std::string blocks = "a\nb\n \t\nc\nd\n\n\ne\n";
    // ^Down goes to the first line of the next block, or to the end of the text when there is
    // none. ^Up goes to the start of the current block, or of the previous one if the cursor is
    // already on a first line.
    run_cases({
        {.name = "down, also from a blank line, and at last to the end",
         .text = blocks,
         .keys = "End ^Down 1 Down*2 ^Down 2 ^Down 3",
         .saved = "a\nb\n \t\n1c\nd\n\n\n2e\n3\n"},
        {.name = "up from within a block, and from its first line",
         .text = blocks,
         .keys = "Down*4 End ^Up 1 ^Up 2",
         .saved = "2a\nb\n \t\n1c\nd\n\n\ne\n"},
    });
}

TEST(Movement, ThroughTheView)
{
    struct Row {
        const char* name;
        const char* keys;
        // The number of the text line expected on the first row of the window.
        int top_line;
        Position cursor;
        std::vector<std::string> args{};
    };
    const Row rows[] = {
        {"Down on the bottom row scrolls by one", "Down*6", 2, {6, 0}},
        {"Up on the top row too", "Down*7 Up*6", 2, {1, 0}},
        {"jumpy scrolling centres instead", "Down*6", 4, {4, 0}, {"--jumpyscrolling"}},
        {"a page keeps the cursor's row and column", "Down Right PgDn*2 PgUp", 5, {2, 1}},
        {"a jumpy page starts from the top row",
         "Down Right PgDn",
         5,
         {1, 0},
         {"--jumpyscrolling"}},
        {"less than a page up is the very start", "Down*3 Right PgUp", 1, {1, 0}},
        {"less than a page down is the very end", "Right Down*3 PgDn*7", 26, {6, 0}},
        {"the last line goes on the bottom row", "^End", 26, {6, 0}},
        {"the first line", "^End ^Home", 1, {1, 0}},
        {"scrolling leaves the cursor on its line", "Down*3 M-Down*2 M-Up", 2, {3, 0}},
        {"unless that would leave at the top", "M-Down*2", 3, {1, 0}},
        {"or at the bottom", "Down*7 M-Up", 2, {6, 0}},
        {"no scrolling above the start", "Down*5 M-Up", 1, {6, 0}},
        {"centring", "Down*10 ^L", 8, {4, 0}},
        {"the bottom row", "Right M-End", 1, {6, 1}},
        {"the top row", "Right Down*8 M-Home", 4, {1, 1}},
    };
    for (const Row& row : rows)
        run_case({.name = row.name,
                  .args = row.args,
                  .text = numbered_lines(30),
                  .size = small,
                  .keys = row.keys,
                  .cursor = row.cursor,
                  .rows = {"line " + std::to_string(row.top_line)}});

    run_cases({
        {.name = "scrolling down ends with the last line on top",
         .args = {"--nonewlines"},
         .text = "a\nb",
         .keys = "M-Down*3",
         .cursor = Position{1, 0},
         .rows = {"b"}},
        {.name = "a page of a tiny window is one row",
         .text = numbered_lines(9),
         .size = {3, 20},
         .keys = "PgDn*3 PgUp x",
         .shows = {"xline 3"}},
    });
}

} // namespace
} // namespace vesk::test
