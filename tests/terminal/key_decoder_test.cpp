/*
 * Sends modified keys, hand-typed Escapes and odd sequences to an editor and judges the decoding
 * by its effect on cursor, selection, status and saved text. The same walk over the cursor keys is
 * run under several terminal types and again with -K, which reads raw sequences, so both ways of
 * decoding must agree. The remaining tests cover keys whose meaning depends on what came before
 * them or on the options, and sequences that must not end up as text.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

// Each step starts where the one before it ended, so a key that does nothing shows.
void try_modified_cursor_keys(const Start& start)
{
    // The steps count on the text "one two three", an empty line, "four" and "five", which makes
    // row 5 the empty last line. The selected text is what is highlighted in row 1 alone, so
    // Sh-^Up from row 3 gives just "one two three". A step without a third value expects the
    // selection to be gone.
    Editor editor{start};
    const struct {
        const char* keys;
        Position cursor;
        const char* selected = "";
    } steps[] = {
        {"^Right", {1, 4}},
        {"Sh-^Right", {1, 8}, "two "},
        {"^Left", {1, 4}},
        {"Sh-^Left", {1, 0}, "one "},
        {"^Down", {3, 0}},
        {"Sh-^Up", {1, 0}, "one two three"},
        {"^End", {5, 0}},
        {"^Up", {3, 0}},
        {"^Home", {1, 0}},
        {"Sh-^Down", {3, 0}, "one two three"},
        {"M-Home", {1, 0}},
        {"Sh-^End", {5, 0}, "one two three"},
        {"^Home Right", {1, 1}},
        {"Sh-^Home", {1, 0}, "o"},
        {"M-End", {5, 0}},
        {"^Home Sh-Right", {1, 1}, "o"},
        {"Sh-Down", {2, 0}, "one two three"},
        {"Down Up Sh-Up", {1, 1}, "ne two three"},
        {"Right Sh-Left", {1, 1}, "n"},
        {"Sh-End", {1, 13}, "e two three"},
        {"Sh-Home", {1, 0}, "on"},
        {"Right Sh-M-Right", {1, 13}, "ne two three"},
        {"Sh-M-Left", {1, 0}, "o"},
        {"Down Down M-Ins ^Home M-PgDn", {3, 0}},
        {"Down M-PgUp", {3, 0}},
        {"M-Down", {2, 0}},
        {"M-Up", {3, 0}},
    };
    for (const auto& step : steps) {
        editor.press(step.keys);
        // ASSERT ends the walk at the first wrong step, since the steps after it would start from
        // the wrong place.
        ASSERT_EQ(editor.cursor(), step.cursor) << step.keys;
        // M-Down scrolls the view under a cursor that stays on "four", which therefore moves from
        // row 3 to row 2. The first line is then off the screen and row 1 has no selection to
        // compare.
        if (editor.row(1).starts_with("one")) {
            ASSERT_EQ(editor.screen().highlighted(1), step.selected) << step.keys;
        }
    }

    // M-Del removes the line "five", ^Del the word "one ", Sh-^Del the "three" before the cursor,
    // and Sh-Del the blank that is left before it, so "two" remains.
    editor.press("Down M-Del ^Home ^Del End Sh-^Del Sh-Del");
    EXPECT_EQ(editor.saved(), "two\n\nfour\n");
    // With a single file open, this message is the sign that the key was taken as a switch to the
    // next buffer.
    editor.press("M-Right");
    EXPECT_EQ(editor.status(), "No more open file buffers");
}

TEST(KeyDecoder, ModifiedCursorKeysWorkWhoeverDecodesThem)
{
    const std::string text = "one two three\n\nfour\nfive\n";
    for (const char* terminal : {"xterm-256color", "tmux-256color", "screen"}) {
        SCOPED_TRACE(terminal);
        try_modified_cursor_keys({.text = text, .environment = {{"TERM", terminal}}});
    }
    SCOPED_TRACE("raw sequences");
    try_modified_cursor_keys({.args = {"-K"}, .text = text});
}

// With raw sequences, curses does not hold an Escape back to see what follows it.
TEST(KeyDecoder, EscapesTypedByHand)
{
    const std::vector<std::string> raw{"-K"};
    // Two Escapes before a letter make a control key, so k cuts the line "a". A 7 cannot begin a
    // character code and opens the line number prompt instead. Codes have three digits and end at
    // 255: 065 is "A", 234 is "ê", and in 1 6 9 7 the code is complete at 169, so the 7 is typed.
    // After 2 5 a 6 would give 256, after 2 a 7 would exceed the range too, and k is no digit;
    // each of these drops the digits before it and is typed itself, giving "67k".
    run_cases({
        {.name = "one makes a Meta key, in either case",
         .args = raw,
         .text = "",
         .keys = "a Esc u Esc E",
         .status = "Redid addition"},
        {.name = "case counts once a shifted Meta key is bound",
         .args = raw,
         .config = "bind Sh-M-C cut main\n",
         .keys = "Esc U",
         .status = "Unbound key: Sh-M-U"},
        {.name = "a control key after a lone one is itself",
         .args = raw,
         .text = "a\nb\n",
         .keys = "Esc ^K",
         .saved = "b\n"},
        {.name = "a control key that comes with one is not",
         .args = raw,
         .keys = "M-^K",
         .status = "Unbindable key: M-^K"},
        {.name = "a stray one does not spoil a Meta key",
         .args = raw,
         .keys = "Esc M-U",
         .status = "Nothing to undo"},
        {.name = "two make a control key",
         .args = raw,
         .text = "a\nb\n",
         .keys = "Esc Esc k Esc Esc 7",
         .status = "Enter line number, column number:",
         .rows = {"b"}},
        {.name = "three cancel each other",
         .args = raw,
         .text = "",
         .keys = "Esc Esc Esc u",
         .saved = "u\n"},
        {.name = "two and three digits make a character",
         .args = raw,
         .text = "",
         .keys = "Esc Esc 0 6 5 Esc Esc 2 3 4 Esc Esc 1 6 9 7",
         .saved = "Aê©7\n"},
        {.name = "which is one byte in the C locale",
         .args = raw,
         .text = "",
         .environment = {{"LC_ALL", "C"}},
         .keys = "Esc Esc 2 5 5",
         .saved = "\xff\n"},
        {.name = "a key that cannot continue the code is typed",
         .args = raw,
         .text = "",
         .keys = "Esc Esc 2 5 6 Esc Esc 2 7 Esc Esc 1 k",
         .saved = "67k\n"},
    });
}

TEST(KeyDecoder, KeysWithSeveralMeanings)
{
    // In the first case mark and cursor are on the lines "a" and "b": two Tabs indent both twice
    // and M-Tab takes one level back, while "c" is outside the region. With -d the two Bsp delete
    // forward, taking "c" and "d", and Del deletes backward, taking "b".
    run_cases({
        {.name = "Tab indents when the mark is on another line, and Meta-Tab unindents",
         .text = "a\nb\nc\n",
         .keys = "M-A Down Right Tab Tab M-Tab",
         .saved = "\ta\n\tb\nc\n"},
        {.name = "Tab is typed when the mark is on the same line",
         .text = "ab\n",
         .keys = "M-A Right Tab",
         .saved = "a\tb\n"},
        {.name = "Meta-Backspace deletes a word",
         .text = "one two\n",
         .keys = "End M-Bsp",
         .saved = "one \n"},
        {.name = "Backspace and Delete can be swapped",
         .args = {"-d"},
         .text = "abcde\n",
         .keys = "Right Right Bsp Bsp Del",
         .saved = "ae\n"},
        {.name = "an extra Escape before an arrow",
         .args = {"-K"},
         .text = "one two\n",
         .keys = "'\x1b\x1b[C' '\x1b\x1b[d'",
         .check = [](Editor& editor) { EXPECT_EQ(editor.screen().highlighted(1), "two"); }},
    });
}

TEST(KeyDecoder, UselessKeysLeaveNothingInTheText)
{
    Editor editor{{.text = ""}};
    const std::pair<const char*, const char*> rows[] = {
        {"M-é", "Unknown sequence"},        {"Sh-F12", "Unbound key: F24"},
        {"^F1", "Unknown sequence"},        {"'\x1bOE'", ""},
        {"'\x1b[16~'", "Unknown sequence"},
    };
    for (const auto& [keys, status] : rows) {
        // An ordinary key comes first so that the message of the row before is gone; the row that
        // expects an empty status depends on it.
        editor.press("Left");
        editor.press(keys);
        EXPECT_EQ(editor.status(), status) << keys;
    }
    EXPECT_EQ(editor.saved(), "");
}

} // namespace
} // namespace vesk::test
