/*
 * Types into the prompt at the bottom of the screen and reads the prompt back as the status.
 * Covered are editing within the answer, keys with a special meaning there, and the part of a long
 * answer that fits the width. The text behind the prompt mainly serves to fill the cut buffer or
 * to be checked for staying as it was.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(Prompt, EditingTheAnswer)
{
    // Left, Right and Del treat "e" and its combining accent as one, but Bsp takes off the accent
    // alone. ^K cuts to the end of the answer, and pressed again with nothing after the cursor it
    // clears the rest. After M-6 has copied "ab" the cursor is in front of it, so "-" and the
    // pasted "ab" come first: "-abab".
    const std::pair<const char*, const char*> rows[] = {
        {"'ac' Left b Home 0 End 9", "0abc9"},
        {"'e\u0301x' Left Left 1 Right 2", "1e\u03012x"},
        {"'e\u0301x' Home Del", "x"},
        {"'xe\u0301' Bsp Home Bsp", "xe"},
        {"'one, two.six' ^Left ^Left 1 Home ^Right 2 ^Right ^Right 3", "one, 21two.six3"},
        {"'abcdef' Left*3 ^K x", "abcx"},
        {"'abcdef' Left*3 ^K ^K x", "x"},
        {"'<>' Left ^U", "<first>"},
        {"'ab' M-6 - ^U", "-abab"},
        {"a M-V ^Space M-V ^A", "a^@^A"},
        {"a Tab ^L b", "ab"},
        {"'ab' Left ^G ^W 'other' ^C ^X x", "axb"},
    };
    for (const auto& [keys, answer] : rows) {
        Editor editor{{.args = {"--wordbounds"}, .text = "first\nsecond\n"}};
        // Cutting both lines first fills the buffer that ^U pastes from; the answer takes just
        // "first", up to the line break.
        editor.press("^K ^K ^W");
        editor.press(keys);
        EXPECT_EQ(editor.status(), std::string{"Search: "} + answer) << keys;
        EXPECT_EQ(editor.screen().bells(), 0) << keys;
    }
}

TEST(Prompt, OtherKeys)
{
    run_cases({
        {.name = "those without a meaning beep",
         .keys = "^W a M-J PgDn ^Z b",
         .status = "Search: ab",
         .bells = 3},
        {.name = "a marker keeps answer and cursor",
         .keys = "^W 'ac' Left M-C b",
         .status = "Search [Case Sensitive]: abc"},
        {.name = "a function on the key with code zero is not taken for Enter",
         .config = "bind ^Space casesens search\n",
         .keys = "^W a ^Space",
         .status = "Search [Case Sensitive]: a"},
        {.name = "a bound string is typed",
         .config = "bind M-J \"ac{left}b\" search\n",
         .keys = "^W M-J",
         .status = "Search: abc"},
        {.name = "word ends",
         .args = {"--afterends"},
         .keys = "^W 'one two' Home ^Right x",
         .status = "Search: onex two"},
        {.name = "a pasted line break does not answer",
         .keys = "^W '\x1b[200~a\rb\x1b[201~' c",
         .status = "Search: abc"},
        {.name = "the help rows can be switched off",
         .text = "text\n",
         .keys = "^W a M-X",
         .cursor = Position{23, 9},
         .rows = {"text"},
         .hides = {"Cancel"}},
        {.name = "restricted mode lets no name be changed",
         .args = {"-R"},
         .text = "a\n",
         .keys = "^K ^O x Bsp Left Del ^K ^U M-V y",
         .status = "File Name to Write: file.txt",
         .bells = 0},
    });
}

TEST(Prompt, LongAnswerScrollsAndSurvivesResizing)
{
    Editor editor{{.size = {10, 20}}};
    editor.press("^W '0123456789abcdefghijABCDEFGHIJ'");
    // The answer is shown in parts, with < and > for what is hidden on either side. Its cursor
    // sits at the end, after 8 columns of prompt and 10 letters.
    EXPECT_EQ(editor.status(), "Search:<ABCDEFGHIJ");
    EXPECT_EQ(editor.cursor(), (Position{7, 18}));

    editor.press("Left*10");
    EXPECT_EQ(editor.status(), "Search:<abcdefghijA>");
    editor.press("Home Right");
    EXPECT_EQ(editor.status(), "Search: 0123456789a>");

    editor.resize({10, 9});
    // On 9 columns the prompt itself is shortened to leave room for the answer.
    EXPECT_EQ(editor.status(), "Sear: 01>");
    editor.resize({12, 50});
    // The dash goes in after the 0, where Home and Right had put the cursor before the two
    // resizes.
    editor.press("-");
    EXPECT_EQ(editor.status(), "Search: 0-123456789abcdefghijABCDEFGHIJ");
    EXPECT_TRUE(editor.screen().contains("M-R Reg.exp."));
}

} // namespace
} // namespace vesk::test
