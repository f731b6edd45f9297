/*
 * Opens several files in one editor and checks that stepping, inserting and closing keep the ring
 * of buffers in order. The first test is a single run in which each step starts from the state the
 * previous one left. The second leaves a buffer and comes back, to see that its selection or
 * start-up error was kept with it.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(BufferRing, IsSteppedThroughAndClosedInOrder)
{
    // A new buffer goes in right after the current one, so dos at 2 of 3 is followed by New Buffer
    // at 3 of 4. Closing moves on to the next buffer, and from the last one round to the first.
    const struct {
        const char *keys, *status, *title, *exit_label;
    } steps[] = {
        {"", "unix -- 2 lines", "[1/3] sub/unix", "^X Close"},
        {"M->", "dos -- 1 line (DOS)", "[2/3] dos", "^X Close"},
        {"^R Enter", "", "[3/4] New Buffer", "^X Close"},
        {"M->", "mac -- 2 lines (Mac)", "[4/4] mac", "^X Close"},
        {"M-> M-< M-<", "New Buffer -- 0 lines", "[3/4] New Buffer", "^X Close"},
        {"^X", "mac -- 2 lines (Mac)", "[3/3] mac", "^X Close"},
        {"^X", "unix -- 2 lines", "[1/2] sub/unix", "^X Close"},
        {"^X", "dos -- 1 line (DOS)", "[1/1] dos", "^X Exit"},
        {"M->", "No more open file buffers", "[1/1] dos", "^X Exit"},
    };
    Editor editor{{.args = {"-F", "-G", "sub/unix", "dos", "mac"},
                   .files = {{"sub/unix", "a\nb\n"}, {"dos", "a\r\n"}, {"mac", "a\rb"}}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.title);
        editor.press(step.keys);
        EXPECT_EQ(editor.status(), step.status);
        EXPECT_EQ(editor.title(), step.title);
        EXPECT_TRUE(contains(editor.row(-1), step.exit_label));
    }
    // Just the lock of dos is left, as that is the one buffer still open; .mac.swp went when mac
    // was closed.
    EXPECT_EQ(editor.disk().list(), (std::vector<std::string>{".dos.swp", "dos", "mac", "sub"}));
}

TEST(BufferRing, KeepsEachBuffersOwnState)
{
    run_cases({
        {.name = "a selection made with Shift",
         .args = {"other"},
         .text = "abc\n",
         .keys = "M-> Sh-Right Sh-Right M-> M-> ^K",
         .saved = "c\n"},
        {.name = "an error from start-up, told literally and once",
         .args = {"first", "100%s/f"},
         .keys = "x M->",
         .status = "Directory '100%s' does not exist",
         .check =
             [](Editor& editor) {
                 // Two steps lead round the ring of two and back to f, which now shows its
                 // ordinary message instead of the error.
                 editor.press("M-> M->");
                 EXPECT_EQ(editor.status(), "f -- 0 lines");
             }},
    });
}

} // namespace
} // namespace vesk::test
