/*
 * Covers keys that arrive faster than they are handled, and screen changes that must come about
 * without a further key. The first test sends one large burst; the others wait for a highlight or
 * a message to go away by itself.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(KeyQueue, ABurstIsHandedOutWholeAndInOrder)
{
    std::string burst, wanted;
    // Each round types the number and "]", goes Home for "[" and End for Enter, so 7 becomes
    // "[7]". A lost or misplaced byte spoils a line, as text and escape sequences are mixed.
    for (int number = 0; number < 500; ++number) {
        burst += std::to_string(number) + "]\x1b[H[\x1b[F\r";
        wanted += "[" + std::to_string(number) + "]\n";
    }
    Editor editor{{.text = ""}};
    editor.type(burst);
    EXPECT_EQ(editor.saved(), wanted + "\n");
}

TEST(KeyQueue, FoundMatchHidesTheCursorUntilItFades)
{
    Editor editor{{.args = {"--quickblank"}, .text = "one two\n"}};
    editor.press("^W 'two' Enter");
    EXPECT_TRUE(contains(editor.screen().raw_output(), "\x1b[103mtwo"));

    editor.wait_until([&] { return editor.screen().cursor_visible(); });
    EXPECT_EQ(editor.screen().highlighted(1), "");
    EXPECT_EQ(editor.cursor(), (Position{1, 4}));
}

TEST(KeyQueue, MessageGivesASharedRowBackByItself)
{
    const struct {
        const char* option;
        int rows;
        const char* last_row;
    } screens[] = {{"--minibar", 3, "file.txt"}, {"--zero", 3, "three"}, {"-w", 1, "one"}};
    for (const auto& [option, rows, last_row] : screens) {
        Editor editor{{.args = {option, "-U"}, .text = "one\ntwo\nthree\n", .size = {rows, 40}}};
        editor.press("M-U");
        EXPECT_TRUE(contains(editor.screen().raw_output(), "Nothing to undo"));
        editor.wait_for_text(last_row);
        EXPECT_FALSE(editor.screen().contains("undo"));
    }
}

} // namespace
} // namespace vesk::test
