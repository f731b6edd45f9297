/*
 * Answers the editor's yes-or-no questions and checks which keys count, which ones beep, and how
 * the choices are drawn.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(Question, WhichKeysAnswer)
{
    // Each "a" of "aaaa" is asked about in turn, so the saved text records the answers: "n a"
    // skips the first and replaces the rest, giving "abbb". A paste counts as one answer at most:
    // "yyy" replaces one letter, while "xy" and an empty paste beep.
    const struct {
        const char* option;
        const char* keys;
        const char* saved;
        int bells = 0;
    } rows[] = {
        {"-w", "y Y n N", "bbaa"},
        {"-w", "^N ^Y ^Q ^C", "abaa"},
        {"-w", "n a", "abbb"},
        {"-w", "A", "bbbb"},
        {"-w", "x ^X F5 Enter ^L y ^C", "baaa", 4},
        {"-/", "^Q ^X y ^C", "abaa", 1},
        {"-w", "'\x1b[200~yyy\x1b[201~' '\x1b[200~xy\x1b[201~' '\x1b[200~\x1b[201~' ^C", "baaa", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        Editor editor{{.args = {row.option}, .text = "aaaa\n"}};
        editor.press("M-R a Enter b Enter");
        editor.press(row.keys);
        EXPECT_EQ(editor.screen().bells(), row.bells);
        EXPECT_EQ(editor.saved(), row.saved + std::string{"\n"});
    }
}

TEST(Question, ShowsOnlyTheAnswersThatItTakes)
{
    Editor editor{{.args = {"--nohelp"}, .text = "a\n"}};
    // There is no All for this question, so the a is refused with a beep.
    editor.press("x ^X a");
    EXPECT_EQ(editor.row(-1), "Save modified buffer?");
    EXPECT_EQ(editor.screen().bells(), 1);

    editor.press("M-X");
    EXPECT_EQ(editor.row(-2), " Y Yes");
    EXPECT_EQ(editor.row(-1), " N No           ^C Cancel");
    EXPECT_EQ(editor.row(1), "xa");

    editor.resize({10, 20});
    EXPECT_EQ(editor.row(-3), "Save modified buffe");
    EXPECT_EQ(editor.row(-1), " N No     ^C Cancel");
    editor.resize({10, 40});
    EXPECT_EQ(editor.row(-1), " N No     ^C Cancel");

    editor.press("^C M-R a Enter Enter");
    EXPECT_EQ(editor.row(-2), " Y Yes           A All");
    EXPECT_FALSE(editor.screen().cursor_visible());
}

} // namespace
} // namespace vesk::test
