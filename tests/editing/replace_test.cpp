/*
 * Feeds key strings to an editor and compares the saved text, the status line and the screen after
 * interactive replacing. Two tables carry most of the cases: one for the questions, answered with
 * y, n, a or ^C, and one whose rows end in "a" for all of them. The remaining tests cover a marked
 * region, speed on long lines, and cancelling while a look is under way. A rule shared by much of
 * the second table is that a run works on the text as it stood, so what it has put in is neither
 * matched nor read as context.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(Replace, AsksAboutEachOccurrence)
{
    // From column 2 of the first row the matches are met in the order {1, 2}, {2, 0}, {2, 2} and
    // {1, 0}. Answering y, n, a therefore replaces three and leaves only the second. The cursor
    // ends at {1, 3} because the last replacement, in front of it, makes the row one longer.
    const std::string text = "a a\na a\n";
    run_cases({
        {.name = "the question lights up the match",
         .text = "x 漢a\n",
         .keys = "M-R '漢A' Enter b Enter",
         .status = "Replace this instance?",
         .check = [](Editor& editor) { EXPECT_EQ(editor.screen().highlighted(1), "漢a"); }},
        {.name = "yes, no and all, from the cursor around the end",
         .text = text,
         .keys = "Right*2 M-R a Enter 'bb' Enter y n a",
         .saved = "bb bb\na bb\n",
         .status = "Replaced 3 occurrences",
         .cursor = Position{1, 3}},
        {.name = "backward, around the start",
         .text = text,
         .keys = "Right*2 M-R M-B a Enter b Enter y y ^C",
         .saved = "b a\na b\n",
         .status = "Replaced 2 occurrences"},
        {.name = "cancelling keeps what was done",
         .text = text,
         .keys = "M-R a Enter Enter y ^C",
         .saved = " a\na a\n",
         .status = "Replaced 1 occurrence"},
        {.name = "declining them all ends after one circle",
         .text = text,
         .keys = "Down M-R a Enter b Enter n*4",
         .status = "Replaced 0 occurrences",
         .hides = {"Modified"}},
        {.name = "no replacement given",
         .text = text,
         .keys = "M-R a Enter ^C",
         .status = "Cancelled"},
        {.name = "no occurrence",
         .text = text,
         .keys = "M-R z Enter b Enter",
         .status = "\"z\" not found"},
        {.name = "a match right after a replaced one",
         .text = "bbbb\nabab\n",
         .keys = "M-R M-R '^a|b' Enter X Enter a",
         .status = "Replaced 7 occurrences"},
        {.name = "the view comes back",
         .text = "top\n" + std::string(50, '\n') + "a\n",
         .keys = "Down*15 M-R a Enter b Enter y",
         .cursor = Position{16, 0},
         .rows = {"top"}},
    });
}

// The rows leave their keys at the unfinished replacement prompt; the loop adds the Enter that
// answers it and the "a" that accepts the lot. A row that stops right after the pattern's Enter
// thus replaces with nothing.
TEST(Replace, AllOfThem)
{
    struct Row {
        const char* name;
        const char* text;
        const char* keys;
        const char* saved;
        // Zero means that the row states no expected message, only the saved text.
        std::size_t count = 0;
    };
    // Going backward through "abxxc", 'x*' matches at offsets 5, 4, 3, 2, 1 and 0. The match at 2
    // would be "xx", but its second x is already replaced, so it shrinks to one; six replacements
    // give "XaXbXXXcX". In "aaa", 'a+\>' takes the last a, and the ones before it are refused
    // because an a followed them originally, whatever stands there now. The caseless rows pair
    // letters of unequal UTF-8 length: the Kelvin sign has three bytes and matches the one-byte k.
    const Row rows[] = {
        {"what is put in is not searched", "aa\n", "Right M-R a Enter 'aa'", "aaaa\n"},
        {"nor when going backward", "aa\n", "Right M-R M-B a Enter 'aa'", "aaaa\n"},
        {"nor when the start lay inside a match", "ab\n", "Right M-R 'ab' Enter 'abab'", "abab\n"},
        {"a caseless match longer than the needle", "\u212Ab k\n", "M-R k Enter x", "xb x\n"},
        {"and a shorter one", "\u023Ab\u023A\n", "M-R '\u2C65' Enter x", "xbx\n"},
        {"a backslash in plain text", "a\n", R"(M-R a Enter '\1')", "\\1\n"},
        {"groups", "ab\n", R"(M-R M-R '(a)(b)' Enter '\2\1\3\0\')", "ba\\3\\0\\\n"},
        {"a group that took no part", "ab\n", R"(M-R M-R '(a)|(b)' Enter '<\2>')", "<><b>\n"},
        {"groups, backward", "a1 a2\n", R"(End M-R M-R M-B 'a(.)' Enter '\1')", "1 2\n"},
        {"the start of a line only once", "aaa\naa\n", "M-R M-R '^a' Enter", "aa\na\n"},
        {"and what follows it", "bbbb\nabab\n", "M-R M-R '^a|b' Enter X", "XXXX\nXXaX\n"},
        {"even when it is gone", "abab\n", "M-R M-R '^a|b' Enter", "a\n"},
        {"groups where the line no longer starts", "abab\n", R"(M-R M-R '^(ab)|(a)' Enter '\2')",
         "ab\n"},
        {"each empty match once", "a漢\n\n", "M-R M-R 'x*' Enter -", "-a-漢-\n-\n"},
        {"an empty match hides no later one", "aa\naa\n", "M-R M-R 'a|$' Enter X", "XXX\nXXX\n"},

        // Each run replaces the matches of the text as it stood, and none of them takes in what
        // the run has put in, or reads its context from it.
        {"backward, no match runs into new text", "aab\n", "M-R M-B 'ab' Enter b", "ab\n", 1},
        {"nor overlaps a replaced one", "aaaa\n", "M-R M-B 'aa' Enter a", "aa\n", 2},
        {"however it stands", "x   y\n", "M-R M-B '  ' Enter ' '", "x  y\n", 1},
        {"the new text is not matched again", "abxxc\n", "M-R M-R M-B 'x*' Enter X", "XaXbXXXcX\n",
         6},
        {"but a match that new text cuts short is", "axxxb\n", "M-R M-R M-B 'x+' Enter Q",
         "aQQQb\n", 3},
        {"the start of a line once, backward", "aaa\n", "Right M-R M-R M-B '^a' Enter", "aa\n", 1},
        {"and what follows it", "abab\n", "Right*2 M-R M-R M-B '^a|b' Enter", "a\n", 3},
        {"around the end, no match runs into new text", "aab\n", "Right M-R 'ab' Enter b", "ab\n",
         1},
        {"however it stands", "x   y\n", "Right*2 M-R '  ' Enter ' '", "x  y\n", 1},
        {"but one may straddle the start", "aab\n", "Right M-R 'aa' Enter c", "cb\n", 1},
        {"expressions alike", "x   y\n", "Right*2 M-R M-R '  ' Enter ' '", "x  y\n", 1},
        {"both ways", "aaaa\n", "M-R M-R M-B 'a{2}' Enter a", "aa\n", 2},
        {"context as it stood", "a-a\n", R"(M-R M-R '-|\<a' Enter b)", "bbb\n", 3},
        {"backward too", "a-a\n", R"(M-R M-R M-B 'a\>|-' Enter b)", "bbb\n", 3},
        {"also where a match ends", "ab\n", R"(End M-R M-R M-B 'b|a\>' Enter X)", "aX\n", 1},
        {"whichever way it goes", "ab\n", R"(End M-R M-R M-B 'b|a\B' Enter X)", "XX\n", 2},
        {"and around the end", "ab\n", R"(Right M-R M-R 'b|a\>' Enter X)", "aX\n", 1},

        // A match cut short by a replacement reads the character that followed the cut.
        {"no word ends where the text went on", "aaa\n", R"(M-R M-R M-B 'a+\>' Enter Q)", "aaQ\n",
         1},
        {"nor around the end", "123 45\n", R"(Right M-R M-R '[0-9]+\>' Enter N)", "1N N\n", 2},
        {"however it is written", "aaa b\n", R"(Right M-R M-R '[a-z]+\>' Enter X)", "aX X\n", 2},
        {"and none begins there", "aaab\n", R"(M-R M-R M-B 'a+\B' Enter Q)", "QQQb\n", 3},
        {"in whichever branch", "aab\n", R"(M-R M-R M-B 'aab|a\B' Enter X)", "XXb\n", 2},
        {"with its groups", "aaab\n", R"(M-R M-R M-B '(a+)\B' Enter '<\1>')", "<a><a><a>b\n", 3},
        {"one that cannot be asked is passed over, and no more", "b a b c\n",
         R"(M-R M-R M-B 'a.*c|b|(((((((((z)))))))))\9' Enter X)", "X a X c\n", 2},
    };
    for (const Row& row : rows) {
        std::optional<std::string> status;
        // The plural ending depends on the count, so a row with one replacement expects
        // "occurrence".
        if (row.count > 0)
            status = "Replaced " + std::to_string(row.count) + " occurrence" +
                     (row.count > 1 ? "s" : "");
        run_case({.name = row.name,
                  .text = row.text,
                  .keys = std::string{row.keys} + " Enter a",
                  .saved = row.saved,
                  .status = status});
    }
}

// The four ways set the mark before or after the cursor, and search forward or backward. They all
// enclose the stretch from {1, 2} to {2, 4}, so the result must not depend on which end is the
// mark.
TEST(Replace, StaysInsideTheRegionWhichStaysMarked)
{
    const char* const ways[] = {
        "Right*2 M-A Down Right*2 M-R",
        "Down Right*4 M-A Up Left*2 M-R",
        "Right*2 M-A Down Right*2 M-R M-B",
        "Down Right*4 M-A Up Left*2 M-R M-B",
    };
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        Editor editor{{.text = "ababab\nababab\n"}};
        editor.press(std::string{way} + " 'ab' Enter 'xyz' Enter a");
        EXPECT_EQ(editor.status(), "Replaced 4 occurrences");
        // The "ab" before the region and the one after it stay, while the two in each row inside
        // it are replaced.
        EXPECT_EQ(editor.text_rows(), (std::vector<std::string>{"abxyzxyz", "xyzxyzab"}));
        // Cutting shows where the region now ends. Its second end must have moved along with the
        // longer text, since only the two untouched "ab" remain and join into one line.
        editor.press("^K");
        EXPECT_EQ(editor.saved(), "abab\n");
    }
    // In "abab" the region is "ba", so both occurrences cross an edge. In the second case it
    // covers offsets 1 to 5: a match at 4 would reach offset 6 and must be passed over without
    // hiding the one at 3, after which the one at 1 follows.
    run_cases({
        {.name = "an occurrence that reaches outside",
         .text = "abab\n",
         .keys = "Right M-A Right*2 M-R 'ab' Enter x Enter",
         .status = "\"ab\" not found"},
        {.name = "hides none before it",
         .text = "aaaaaa\n",
         .keys = "Right M-A Right*4 M-R M-B 'aa' Enter a Enter a",
         .saved = "aaaa\n",
         .status = "Replaced 2 occurrences"},
    });
}

TEST(Replace, BackwardInOneLongLineIsAsQuickAsForward)
{
    // A look for each match that started far back from it took minutes.
    std::string line(1'000'000, 'x');
    // The matches sit at the far end of the line, behind a million characters that do not match.
    for (int i = 0; i < 5'000; ++i)
        line += "ab ";
    run_case({.name = "backward",
              .text = line + "\n",
              .keys = "^End M-R M-R M-B 'ab' Enter c Enter a",
              .status = "Replaced 5000 occurrences"});
}

TEST(Replace, AMatchCutShortInOneLongWordIsJudgedInGoodTime)
{
    // Each of the matches before the replaced one runs into it, and none can end there; trying
    // them one by one took minutes.
    run_case({.name = "backward",
              .text = std::string(3'000, 'a') + "\n",
              .keys = R"(M-R M-R M-B 'a+\>' Enter Q Enter a)",
              .status = "Replaced 1 occurrence"});
}

// The region is just the "b" of the first line. Once it is replaced, 'a.*q' is tried from one a
// after another in the second line, and only the c at its end can match. The cancel has to win
// over the message that would count the replacement.
TEST(Replace, ACancelTypedDuringTheLastLookEndsTheRun)
{
    // The next match lies past the region, at the end of a line that takes a second to look
    // through.
    Editor editor{{.text = "b\n" + std::string(10'000, 'a') + "c\n"}};
    editor.press("M-A End M-R M-R 'b|a.*q|c' Enter X Enter");
    // The mark is taken before "y" is sent, so the 200 milliseconds count only work that the
    // answer caused. Processor time, unlike time on the clock, does not pass while the editor
    // waits for its turn on a busy machine.
    const auto under_way = editor.processor_time() + std::chrono::milliseconds{200};
    editor.send("y");
    editor.wait_until([&] { return editor.processor_time() > under_way; });
    editor.press("^C");
    EXPECT_EQ(editor.status(), "Cancelled");
}

TEST(Replace, AllOfThemCanBeCancelled)
{
    // An empty match at every byte of a long line, each replacement moving the rest of it.
    Editor editor{{.text = std::string(2'000'000, 'x') + "\n"}};
    editor.press("M-R M-R 'b*' Enter y Enter");
    editor.send("a");
    // Waiting for this message makes sure that ^C meets a run in progress and not the question
    // before it.
    ASSERT_TRUE(editor.wait_for_text("Searching..."));
    editor.press("^C");
    EXPECT_EQ(editor.status(), "Cancelled");
}

} // namespace
} // namespace vesk::test
