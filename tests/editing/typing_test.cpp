/*
 * Types keys and codes through the verbatim command and checks the message it shows, the text it
 * leaves and what the bottom of the screen returns to.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(VerbatimCommand, AnnouncesItselfAndTypesTheKey)
{
    // The NUL case needs an explicit length of 5, since the literal would otherwise end at the
    // NUL. Its cursor column is 4 because the NUL is drawn two cells wide between x and y. The
    // code 110000 is one above 10FFFF, the highest in Unicode.
    run_cases({
        {.name = "waiting", .text = "a\n", .keys = "M-V", .status = "Verbatim Input"},
        {.name = "a NUL, in one undo step with the typing around it",
         .text = "a\n",
         .keys = "x M-V ^Space y M-U M-E",
         .saved = std::string{"x\0ya\n", 5},
         .cursor = Position{1, 4}},
        {.name = "the message goes",
         .text = "a\n",
         .keys = "M-V ^K",
         .status = "",
         .rows = {"^Ka"}},
        {.name = "a code that is no character",
         .text = "a\n",
         .keys = "M-V '110000'",
         .status = "Invalid code",
         .rows = {"a"}},
        {.name = "the position report comes back",
         .args = {"--constantshow"},
         .text = "a\n",
         .keys = "M-V ^K",
         .shows = {"line"}},
        {.name = "and so does the mini bar",
         .args = {"--minibar"},
         .text = "a\n",
         .keys = "M-V ^K",
         .shows = {"file.txt"}},
    });
}

TEST(VerbatimCommand, InZeroModeKeepsTheCursorRowInSight)
{
    // With three rows and no title, "c" starts in the bottom row, which the message needs. The
    // view moves up by one, putting it in row 1, and keeps that position after the key.
    Editor editor{{.args = {"--zero"}, .text = "a\nb\nc\nd\n", .size = {3, 40}}};
    editor.press("Down*2 M-V");
    EXPECT_EQ(editor.row(1), "c");
    EXPECT_EQ(editor.cursor(), (Position{1, 0}));
    editor.press("^K");
    EXPECT_EQ(editor.screen().text(), "b\n^Kc\nd\n");
}

} // namespace
} // namespace vesk::test
