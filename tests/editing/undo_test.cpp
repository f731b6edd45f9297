/*
 * Checks undo and redo through short tables of key strings and through two longer sessions. Most
 * tables go through check_one_step, which undoes and redoes a change and compares pictures of the
 * text that include the cursor. Another table holds edits that look alike but must remain separate
 * steps. The longer sessions follow the Modified flag around a save, and take a long mix of edits
 * back to the original and forth again.
 */
#include "support/cases.hpp"
#include "support/sample_text.hpp"

namespace vesk::test {
namespace {

// The rows on the screen joined by slashes, with a bar where the cursor is.
std::string picture_of(const Editor& editor)
{
    // Text starts in screen row 1, hence the subtraction. The cursor may stand below the last row
    // returned or beyond the end of its row, so both are extended first: a cursor on the empty
    // line after "ef" gives "ab/cd/ef/|". The column serves as an index into the string, which
    // suits only text with one byte to a cell.
    std::vector<std::string> rows = editor.text_rows();
    const auto row = static_cast<std::size_t>(editor.cursor().row - 1);
    const auto column = static_cast<std::size_t>(editor.cursor().column);
    rows.resize(std::max(rows.size(), row + 1));
    rows[row].resize(std::max(rows[row].size(), column), ' ');
    rows[row].insert(column, "|");

    std::string picture = rows[0];
    for (std::size_t i = 1; i < rows.size(); ++i)
        picture += "/" + rows[i];
    return picture;
}

// Holds the keys of one change, the word its messages use, and the pictures expected after undoing
// and after redoing.
struct Step {
    const char* keys;
    const char* word;
    const char* undone;
    const char* redone;
    std::vector<std::string> args{};
    // The default repeats the word given above, which is already set because members are
    // initialized in order. A row fills it in only where redoing is reported under another word.
    const char* redo_word = word;
};

// The keys make one step, which is undone and redone from elsewhere in the text.
void check_one_step(const char* text, const Step& step)
{
    SCOPED_TRACE(step.keys);
    Editor editor{{.args = step.args, .text = text}};
    editor.press(step.keys);

    // Moving to the far end first, and to the start before redoing, makes sure that the cursor
    // position comes from the step and not from where the cursor happened to be.
    editor.press("^End M-U");
    EXPECT_EQ(editor.status(), std::string{"Undid "} + step.word);
    EXPECT_EQ(picture_of(editor), step.undone);
    // One undo must bring back the unmodified state; keys that made two steps would fail here.
    EXPECT_FALSE(contains(editor.title(), "Modified"));

    editor.press("^Home M-E");
    EXPECT_EQ(editor.status(), std::string{"Redid "} + step.redo_word);
    EXPECT_EQ(picture_of(editor), step.redone);

    editor.press("M-U");
    EXPECT_EQ(editor.saved(), text);
}

TEST(Undo, TypingAndDeleting)
{
    // Moving away and straight back does not split typing, so "x y Left Right Tab" is one
    // addition; the tab fills up to column 4 with a single space. Breaking a line right after its
    // indentation leaves an empty line behind, hence the two slashes in "abc//  |de".
    const Step steps[] = {
        {"Right x y Left Right Tab", "addition", "a|bc/  de", "axy |bc/  de", {"-E", "-T4"}},
        {"^End x y", "addition", "abc/  de/|", "abc/  de/xy|"},
        {"End Bsp*2", "deletion", "abc|/  de", "a|/  de"},
        {"Right Del*2", "deletion", "a|bc/  de", "a|/  de"},
        {"Right Del Left Del", "deletion", "a|bc/  de", "|c/  de"},
        {"End Del", "line join", "abc|/  de", "abc|  de"},
        {"Down Bsp", "line join", "abc/|  de", "abc|  de"},
        {"Right Enter", "line break", "a|bc/  de", "a/|bc/  de"},
        {"Down Right*3 Enter", "line break", "abc/  d|e", "abc/  d/  |e", {"--autoindent"}},
        {"Down Right*2 Enter", "line break", "abc/  |de", "abc//  |de", {"--autoindent"}},
    };
    for (const Step& step : steps)
        check_one_step("abc\n  de\n", step);
}

TEST(Undo, CuttingAndPasting)
{
    const Step steps[] = {
        {"Right ^K*2", "cut", "a|b/cd/ef", "|ef"},
        {"Right ^K*3", "cut", "a|b/cd/ef", "a|/ef", {"--cutfromcursor"}},
        {"Right M-A Down ^K", "cut", "ab/c|d/ef", "a|d/ef"},
        {"Down Right M-A Up ^K", "cut", "a|b/cd/ef", "a|d/ef"},
        {"Right M-A ^End ^K", "cut", "ab/cd/ef/|", "a|"},
        {"Down Right M-T", "cut", "ab/c|d/ef", "ab/c|"},
        {"End M-Bsp", "cut", "ab|/cd/ef", "|/cd/ef"},
        {"Down Right M-Del*2", "erasure", "ab/c|d/ef", "ab/|"},
        {"M-6 Right ^U", "paste", "ab/c|d/ef", "ab/cab/|d/ef"},
        {"M-A Right M-6 ^End ^U", "paste", "ab/cd/ef/|", "ab/cd/ef/a|"},
        {"Right ^R 'file.txt' Enter", "insertion", "a|b/cd/ef", "aab/cd/ef/|b/cd/ef"},
    };
    for (const Step& step : steps)
        check_one_step("ab\ncd\nef\n", step);
}

TEST(Undo, ChangesToWholeLines)
{
    const Step steps[] = {
        {"M-A Down Right*2 M-}", "indent", "  ab/  |cd", "    ab/    |cd", {"-E", "-T2"}},
        {"M-A Down Right*3 M-{", "unindent", "  ab/  c|d", "ab/c|d"},
        {"M-A Down End M-3", "comment", "  ab/  cd|", "#  ab/#  cd|"},
        {"M-R d Enter 'xyz' Enter y", "replacement", "  ab/  c|d", "  ab/  c|xyz"},
    };
    for (const Step& step : steps)
        check_one_step("  ab\n  cd\n", step);
    check_one_step("#a\n", {"End M-3", "uncomment", "#a|", "a|"});
}

TEST(Undo, AHardWrapGoesWithWhatCausedIt)
{
    // The limit of 9 is passed by the second c, which makes "aaa bbb cc" ten columns wide. The
    // break that follows belongs to the typing, so one undo removes both.
    const std::vector<std::string> wrapping{"--breaklonglines", "--fill=9"};
    const Step steps[] = {
        {"End Space c c", "addition", "aaa bbb|", "aaa bbb/cc|", wrapping},
        {"'cccc '", "addition", "|aaa bbb", "cccc |aaa/bbb", wrapping},
        {"M-A ^Right M-6 ^U", "paste", "aaa |bbb", "aaa aaa/|bbb", wrapping, "addition"},
    };
    for (const Step& step : steps)
        check_one_step("aaa bbb\n", step);
}

TEST(Undo, EditsThatDoNotShareAStep)
{
    // Only the last edit is undone, and the text shown is what the earlier one left. "Right*2 Del
    // Bsp" goes from "abcd" to "abd" to "ad", and back to "abd". Two cuts with a move there and
    // back between them stay apart, unlike typing. Replacing all occurrences makes one step for
    // each of them.
    const std::pair<const char*, const char*> rows[] = {
        {"x Right y", "xabcd\nef\ngh\n"},     {"x ^S y", "xabcd\nef\ngh\n"},
        {"x M-U M-E y", "xabcd\nef\ngh\n"},   {"x M-6 Up Right y", "xabcd\nef\ngh\n"},
        {"Right*2 Del Bsp", "abd\nef\ngh\n"}, {"Del Right Del", "bcd\nef\ngh\n"},
        {"End Del Del", "abcdef\ngh\n"},      {"Enter Enter", "\nabcd\nef\ngh\n"},
        {"^K Right Left ^K", "ef\ngh\n"},     {"^K M-Del", "ef\ngh\n"},
        {"^Del ^Del", "\nef\ngh\n"},          {"M-R M-R '[eg]' Enter Enter a", "abcd\nf\ngh\n"},
    };
    for (const auto& [keys, after_one_undo] : rows)
        run_case({.name = keys,
                  .text = "abcd\nef\ngh\n",
                  .keys = std::string{keys} + " M-U",
                  .saved = after_one_undo});
}

TEST(Undo, LimitsAndSideEffects)
{
    run_cases({
        {.name = "a refusal leaves the mark",
         .text = "ab\n",
         .keys = "M-A Right M-U",
         .status = "Nothing to undo",
         .check = [](Editor& editor) { EXPECT_EQ(editor.screen().highlighted(1), "a"); }},
        {.name = "a step drops the mark",
         .text = "ab\n",
         .keys = "x End M-A M-U M-A",
         .status = "Mark Set"},
        {.name = "a new edit ends the redoing",
         .text = "a\n",
         .keys = "x M-U y M-E",
         .saved = "ya\n",
         .status = "Nothing to redo"},
        {.name = "the cut buffer is not touched",
         .text = "a\nb\nc\n",
         .keys = "^K Down ^K M-U*2 M-E ^U",
         .saved = "c\nb\nc\n"},
        {.name = "zero mode reports nothing",
         .args = {"--zero"},
         .text = "a\n",
         .keys = "x M-U M-E",
         .rows = {"xa"},
         .hides = {"did"}},
        {.name = "each buffer has its own history",
         .args = {"other"},
         .text = "a\n",
         .keys = "x M-. M-U",
         .status = "Nothing to undo"},
        {.name = "when the lines in view go, the cursor keeps its row",
         .text = numbered_lines(50),
         .keys = "M-A ^End M-6 ^U Up*5 M-U",
         .cursor = Position{6, 0},
         .rows = {"line 46"}},
    });
}

TEST(Undo, ModifiedFollowsTheSavedPosition)
{
    // The calls build on each other. The file is saved as "xa", so undoing y reaches the saved
    // state, undoing x leaves it, and redoing x returns to it.
    Editor editor{{.text = "a\n"}};
    const auto modified_after = [&](const char* keys) {
        editor.press(keys);
        return editor.title().find("Modified") != std::string::npos;
    };
    EXPECT_TRUE(modified_after("x ^S y"));
    EXPECT_FALSE(modified_after("M-U"));
    EXPECT_TRUE(modified_after("M-U"));
    EXPECT_FALSE(modified_after("M-E"));

    // The saved state is on a branch that this edit discards.
    EXPECT_TRUE(modified_after("M-U z"));
    // Going back to "a" does not clear the flag, because what was saved is "xa", and no redo leads
    // there any more.
    EXPECT_TRUE(modified_after("M-U"));
    EXPECT_TRUE(modified_after("M-E"));
}

TEST(Undo, AllTheWayBackAndForth)
{
    // The NUL is added as a character, since it would end a literal. With the byte that is no
    // valid UTF-8 counted as one, the three lines have 13, 1 and 12 characters, which makes the 26
    // expected below.
    const std::string original = std::string{"  one 漢字\ttwo\n\nnul"} + '\0' + "\xFF three\n";
    Editor editor{{.args = {"--autoindent", "--breaklonglines", "--fill=20"},
                   .config = "set trimblanks",
                   .text = original}};
    editor.press("Right*2 'first words ' 'and then more ' 'th' ^] Enter Down ^K*2 Up ^U*2 Bsp*3 "
                 "M-A ^Home M-} M-3 M-A End Del*2 M-R e Enter 'é' Enter a ^End 'x' M-Bsp "
                 "Up M-Del Up Right*3 M-T M-D");
    const std::string edited_count = editor.status();
    const std::vector<std::string> edited_rows = editor.text_rows();

    // Forty is meant to exceed the number of steps made above, and the message proves that it
    // does. If the keys grow, this count and the one for redoing may have to grow too.
    editor.press("M-U*40");
    EXPECT_EQ(editor.status(), "Nothing to undo");
    EXPECT_FALSE(contains(editor.title(), "Modified"));
    editor.press("M-D");
    EXPECT_EQ(editor.status(), "3 lines,  5 words,  26 characters");
    EXPECT_EQ(editor.saved(), original);

    editor.press("M-E*40 M-D");
    EXPECT_EQ(editor.status(), edited_count);
    EXPECT_EQ(editor.text_rows(), edited_rows);
}

} // namespace
} // namespace vesk::test
