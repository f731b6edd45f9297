/*
 * Checks searching by sending keys and reading back the cursor, the status line and the lit-up
 * cells. One table follows the cursor from match to match, another covers the prompt and its
 * messages, and three tests look at the highlighting. The others are about time: a backward search
 * in a long line must be quick, and ^C must end a slow one. Switches and the last pattern outlive
 * a prompt, so several key strings build on a search made earlier in the same editor.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

// Ignoring case, "cat" stands at {1, 0}, {1, 4} and {3, 3}; with case it is missing at {1, 4}.
// "dog" at {2, 0} is the only one of its kind.
const std::string three_cats = "cat Cat\ndog\n a cat\n";

std::string repeated(std::string_view text, int times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

// A match under the cursor is skipped at first, so from {1, 0} the search lands on {1, 4}. It is
// accepted only after a full circle, which then reports the only occurrence. From {1, 5}, 'Cat' at
// {1, 4} counts as wrapped instead, because the cursor was not on it.
TEST(Search, GoesFromMatchToMatch)
{
    struct Row {
        const char* name;
        const char* keys;
        Position cursor;
        // The empty default is itself an expectation: a search that neither wraps nor fails leaves
        // no message.
        const char* status = "";
    };
    const Row rows[] = {
        {"it starts after the cursor, in any case", "^W 'cat' Enter", {1, 4}},
        {"case can matter, and the answer survives the switch", "^W 'cat' M-C Enter", {3, 3}},
        {"the switch stays", "^W M-C ^C ^W 'cat' Enter", {3, 3}},
        {"an empty answer repeats", "^W 'cat' Enter ^W Enter", {3, 3}},
        {"around the end", "^W 'cat' Enter M-W*2", {1, 0}, "Search Wrapped"},
        {"backward around the start", "^Q 'cat' Enter", {3, 3}, "Search Wrapped"},
        {"backward within a line", "End ^Q 'cat' Enter M-Q", {1, 0}},
        {"forward again after backward", "^End ^Q 'cat' Enter M-Q M-W", {3, 3}},
        {"back into the first line", "Right*5 ^W M-C 'Cat' Enter", {1, 4}, "Search Wrapped"},
        {"the only one", "Down ^W 'dog' Enter", {2, 0}, "This is the only occurrence"},
        {"the only one, backward", "Down ^Q 'dog' Enter", {2, 0}, "This is the only occurrence"},
        {"an expression", "^W M-R '^ +a' Enter", {3, 0}},
        {"the final line is no line", "Down*2 ^W M-R '^' Enter", {1, 0}, "Search Wrapped"},
        {"nowhere", "Right ^W 'c.t' Enter", {1, 1}, "\"c.t\" not found"},
        {"nothing to repeat", "M-W", {1, 0}, "No current search pattern"},
        {"nothing to search for", "^W Enter", {1, 0}, "Cancelled"},
        {"a cancelled answer is forgotten", "^W 'dog' Enter ^W 'cat' ^C ^Home M-W", {2, 0}},
        {"on to a line number", "^W '3,2' ^T Enter", {3, 1}},
        {"on to the last line", "^W ^V", {4, 0}},
    };
    for (const Row& row : rows)
        run_case({.name = row.name,
                  .text = three_cats,
                  .keys = row.keys,
                  .status = row.status,
                  .cursor = row.cursor});
}

TEST(Search, PromptsAndReports)
{
    // The text has 46 characters, longer than both limits used below: 26, a third of 80 columns,
    // and 40, half of them.
    const std::string long_text = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJ";
    run_cases({
        {.name = "the switches and the previous text",
         .text = three_cats,
         .keys = "^W 'dog' Enter ^W M-B M-R M-C x",
         .status = "Search [Case Sensitive] [Regexp] [Backwards] [dog]: x"},
        {.name = "a long previous text is cut to a third of the screen",
         .keys = "^W '" + long_text + "' Enter ^W",
         .status = "Search [" + long_text.substr(0, 26) + "...]:"},
        {.name = "a long missing text to half of it",
         .keys = "^W '" + long_text + "' Enter",
         .status = '"' + long_text.substr(0, 40) + "...\" not found"},
        {.name = "and of wide characters to whole ones",
         .keys = "^W '" + repeated("日本語", 20) + "' Enter",
         .status = "\"" + repeated("日本語", 4) + "日...\" not found"},
        {.name = "on to replacing", .keys = "^W x ^R", .status = "Search (to replace): x"},
        {.name = "with a mark", .keys = "M-A M-R", .status = "Search (to replace) in selection:"},
        {.name = "but not in view mode",
         .args = {"--view"},
         .text = three_cats,
         .keys = "^W x ^R",
         .status = "Search: x"},
        {.name = "a bad expression",
         .text = three_cats,
         .keys = "Right ^W M-R '(cat' Enter",
         .cursor = Position{1, 1},
         .shows = {"Bad regex \"(cat\": "}},
        {.name = "a match far away is centred",
         .text = std::string(50, '\n') + "x\n" + std::string(50, '\n'),
         .keys = "^W x Enter",
         .cursor = Position{11, 0}},
    });
}

TEST(Search, LightsUpTheMatchUnlessThatWouldHideAMark)
{
    Editor editor{{.text = "a 漢字 b 漢字\n"}};
    editor.press("^W '漢字' Enter");
    EXPECT_EQ(editor.screen().highlighted(1), "漢字");
    editor.press("Right");
    EXPECT_EQ(editor.screen().highlighted(1), "");
    // The mark is set on the second character of the first match, where Right left the cursor. The
    // search then moves the cursor to the second match, and the region up to it stays lit in place
    // of the match.
    editor.press("M-A M-W");
    EXPECT_EQ(editor.screen().highlighted(1), "字 b ");
}

// An empty match has no cells of its own, so one character is lit for it. At the end of a line
// there is none, and a blank is lit instead.
TEST(Search, AnEmptyMatchLightsUpTheCharacterThatStandsThere)
{
    Editor editor{{.text = "abc\n日本語\n"}};
    editor.press("^W M-R '^' Enter");
    EXPECT_EQ(editor.screen().highlighted(2), "日");
    editor.press("M-W");
    EXPECT_EQ(editor.screen().highlighted(1), "a");
    EXPECT_EQ(editor.text_rows(), (std::vector<std::string>{"abc", "日本語"}));
    // No M-R is pressed here, as the switch from the first search still holds; pressing it again
    // would turn expressions off.
    editor.press("^W '$' Enter");
    EXPECT_EQ(editor.screen().highlighted(1), " ");
}

TEST(Search, AnEmptyMatchOnACombiningMarkLightsUpTheCharacterItBelongsTo)
{
    const auto lights = [](std::string cells) {
        // The cells are captured by value because the returned check is used after this parameter
        // is gone.
        return [cells](Editor& editor) { EXPECT_EQ(editor.screen().highlighted(1), cells); };
    };
    // The cursor goes to the 'e', and the search to the mark after it.
    const auto keys = [](int column) {
        return "M-G '1," + std::to_string(column) + "' Enter ^W M-R 'x*' Enter";
    };
    // The numbers put the e at a chosen place. Nine x's before it fill a row of 10 columns
    // exactly, so the mark follows the last column; thirty x's force a row of 20 columns to
    // scroll, so the e comes right after the "<".
    run_cases({
        {.name = "in the middle of a row",
         .text = "ae\u0301b\n",
         .keys = keys(2),
         .check = lights("e\u0301")},
        {.name = "at the end of a wrapped row",
         .args = {"-S"},
         .text = std::string(9, 'x') + "e\u0301b\n",
         .size = {12, 10},
         .keys = keys(10),
         // The terminal under test puts a mark that follows the last column into the row below.
         .check = lights("e")},
        {.name = "in a row scrolled sideways, after the edge mark",
         .text = std::string(30, 'x') + "e\u0301b\n",
         .size = {12, 20},
         .keys = keys(31),
         .check = lights("<e\u0301")},
    });
}

TEST(Search, ACancelTypedDuringItsLastLookEndsIt)
{
    // The one look into this line takes about a second, and no other follows it.
    Editor editor{{.text = std::string(10'000, 'a') + "\n"}};
    editor.press("End ^W M-R 'a.*q'");
    editor.send("Enter");
    // The search starts at the end of the only line, so it wraps before the slow look is over.
    // This message is therefore the sign that ^C will arrive during that look.
    ASSERT_TRUE(editor.wait_for_text("Search Wrapped"));
    editor.press("^C");
    EXPECT_EQ(editor.status(), "Cancelled");
}

TEST(Search, BackwardInOneLongLineIsAsQuickAsForward)
{
    // Every match runs to the end of the line: trying them all from its start took minutes.
    constexpr int length = 200'000;
    // Going backward, the match that starts last is wanted, which is the final a by itself. It
    // stands in column 200000 of 200001, counted from one, although a match from the start of the
    // line would cover the whole of it.
    run_case({.name = "backward",
              .text = std::string(length, 'a') + "\n",
              .keys = "^End ^W M-R M-B 'a+' Enter ^C",
              .shows = {"col " + std::to_string(length) + "/" + std::to_string(length + 1)}});
}

TEST(Search, ALongOneCanBeCancelled)
{
    // Back-references make each line slow, and there are lines enough for many minutes.
    std::string text = "first\n";
    for (int i = 0; i < 50'000; ++i)
        text += std::string(40, 'a') + "cb\n";
    const std::string slow = R"('(a*)(a*)\2\1[^a]\1x?ab')";

    Editor editor{{.text = text}};
    editor.press("Right ^W M-R " + slow);
    // The order matters: the first Enter answers the prompt left open above, and the other two
    // reuse that pattern, by repeating the search and by replacing with empty answers. A cancelled
    // search must leave the cursor at {1, 1}, which is also where the next one starts.
    for (const char* start : {"Enter", "M-W", "M-R Enter Enter"}) {
        SCOPED_TRACE(start);
        editor.send(start);
        ASSERT_TRUE(editor.wait_for_text("Searching..."));
        editor.press("^C");
        EXPECT_EQ(editor.status(), "Cancelled");
        EXPECT_EQ(editor.cursor(), (Position{1, 1}));
    }
}

} // namespace
} // namespace vesk::test
