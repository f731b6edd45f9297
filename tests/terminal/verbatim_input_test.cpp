/*
 * Checks M-V, which inserts the next key as its raw bytes, or a code point from hex digits. The
 * first test covers valid input, in the text and at a prompt, and the second codes that are
 * refused. The last one watches the terminal modes, which change while the key is awaited and have
 * to come back after it or after a resize.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

using namespace std::string_literals;

TEST(VerbatimInput, InsertsTheBytesOfAKeyOrACodePoint)
{
    // A code point is complete at six digits, so the seventh in '10ffff0' is plain text; a shorter
    // one needs Space or Enter. The s suffix keeps the NUL, at which a plain literal would end,
    // and the split literal keeps the 0 out of the hex escape before it.
    const std::pair<std::string, std::string> rows[] = {
        {"Tab", "\t"},
        {"^X", "\x18"},
        {"Bsp", "\x7f"},
        {"^Space", "\0"s},
        {"Del", "\x1b[3~"},
        {"é", "é"},
        {"e 9 Space", "é"},
        {"'20AC' Enter", "€"},
        {"'01f600'", "😀"},
        {"'10ffff0'", "\xF4\x8F\xBF\xBF"
                      "0"},
    };
    for (const auto& [keys, bytes] : rows)
        run_case({.name = keys,
                  .args = {"--tabstospaces"},
                  .text = ".\n",
                  .keys = "M-V " + keys,
                  .saved = bytes + ".\n"});

    run_cases({
        {.name = "without UTF-8 a digit is itself",
         .environment = {{"LC_ALL", "C"}},
         .keys = "M-V e",
         .rows = {"e"}},
        {.name = "the digits so far are shown",
         .keys = "M-V 0 e 9",
         .status = "Unicode Input:    0E9"},
        {.name = "a file name takes a line feed",
         .keys = "^O M-V ^J",
         .status = "File Name to Write: ^J"},
        {.name = "but no NUL",
         .keys = "^O M-V ^Space",
         .status = "File Name to Write:",
         .bells = 1},
    });
}

TEST(VerbatimInput, AnInvalidCodeInsertsNothing)
{
    Editor editor{{.text = ".\n"}};
    for (const std::string keys :
         {"^J", "'\x1b\n'", "a Space", "'110000'", "'d800 '", "1 g", "1 ^Left", "1 €"}) {
        editor.press("M-V " + keys);
        EXPECT_EQ(editor.status(), "Invalid code") << keys;
    }
    // Shows that nothing of a refused key, such as the rest of the bytes of ^Left or €, got into
    // the text.
    EXPECT_EQ(editor.saved(), ".\n");

    // A prompt does not drop the keys typed ahead, so there the rest of a key would show.
    editor.press("^W M-V 1 ^Left M-V 1 € x");
    EXPECT_EQ(editor.status(), "Search: x");
}

TEST(VerbatimInput, TheTerminalsOwnHandlingIsOffForJustThatKey)
{
    // With --preserve IXON is normally on, so the test can see it go off and come back. While it
    // is on, the terminal itself would take ^S and the editor would not get it.
    Editor editor{{.args = {"--preserve"}}};
    const auto handling = [&] {
        return std::tuple{(editor.terminal_modes().c_iflag & IXON) != 0,
                          editor.screen().brackets_pastes(),
                          editor.screen().cursor_keys() == CursorKeys::application};
    };
    editor.press("M-V");
    EXPECT_EQ(handling(), std::tuple(false, false, false));
    editor.press("^S");
    EXPECT_EQ(handling(), std::tuple(true, true, true));

    for (const char* keys : {"M-V", "M-V 4"}) {
        editor.press(keys);
        // One row less each time makes every resize a real change. It also abandons the pending
        // input: the 4 is lost, and the 1 pressed afterwards is inserted as an ordinary character.
        editor.resize({editor.screen().size().rows - 1, 80});
        EXPECT_EQ(handling(), std::tuple(true, true, true));
    }
    editor.press("1");
    EXPECT_EQ(editor.text_rows(), std::vector<std::string>{"^S1"});
}

} // namespace
} // namespace vesk::test
