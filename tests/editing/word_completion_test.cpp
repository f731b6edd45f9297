/*
 * Completes word fragments with ^] and checks the offers, their order and the messages at the end
 * of a run. Repeating the key swaps one offer for the next, and any other key seen here ends the
 * run, so that a later ^] starts from the longer word.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(WordCompletion, OffersEachLongerWordOnceAndThenStartsOver)
{
    Editor editor{{.args = {"before", "file.txt", "after"},
                   .files = {{"before", "abz\n"},
                             {"file.txt", "abé.xab ABX ab\n(abq)\nabé abd\n"},
                             {"after", "abd aby\n"}}}};
    editor.press("M-. Down Right*3");
    // The offers come from this buffer, then the next, then around to the first. "xab" does not
    // begin with the fragment, "ABX" differs in case, and "ab" is no longer than it. The second
    // "abé" and "abd" are not offered again, and the q after the cursor stays in place.
    for (const char* offer : {"(abéq)", "(abdq)", "(abyq)", "(abzq)"}) {
        editor.press("^]");
        EXPECT_EQ(editor.row(2), offer);
        EXPECT_EQ(editor.status(), "");
    }
    editor.press("^]");
    EXPECT_EQ(editor.row(2), "(abq)");
    EXPECT_EQ(editor.status(), "No further matches");
    editor.press("^]");
    EXPECT_EQ(editor.row(2), "(abéq)");
}

TEST(WordCompletion, EdgesOfARun)
{
    // In the first wrapping case the limit of 20 moves "abc abde" to a line of its own while those
    // words are still being offered, and the third offer must still be found on the line below.
    run_cases({
        {.name = "after a blank", .text = "a \n", .keys = "End ^]", .status = "No word fragment"},
        {.name = "nothing longer", .text = "ab ab\n", .keys = "End ^]", .status = "No matches"},
        {.name = "taking an offer back spares the typed fragment",
         .text = "\nabc abd\n",
         .keys = "a b ^]*2",
         .saved = "abd\nabc abd\n"},
        {.name = "another key accepts the offer",
         .text = "\nabc abd abcde\n",
         .keys = "a b ^] Left Right ^]",
         .saved = "abcde\nabc abd abcde\n"},
        {.name = "an offer that is wrapped, moving the text that is being searched",
         .args = {"--breaklonglines", "--fill=20"},
         .text = "ab xxxxxxxxxxx y abc abde\nabfg\n",
         .keys = "Right*2 ^]*3",
         .saved = "abfg xxxxxxxxxxx y \nabc abde\nabfg\n"},
        {.name = "one whose wrap joins, and so releases, the line where it was found",
         .args = {"--breaklonglines", "--fill=20"},
         .text = "a xxxxxxxxxxxxxx yyy abc abd\n",
         .keys = "Right b ^]*2",
         .shows = {"abd xxxxxxxxxxxxxx", "abc abd"}},
    });
}

} // namespace
} // namespace vesk::test
