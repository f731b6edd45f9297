/*
 * Drives the editor with keys and pastes and checks how they are turned into text, commands,
 * messages or refusals. The Dispatcher tests cover runs of typing, marks, cuts and keys that are
 * refused or unknown; the BracketedPaste tests send text between the paste markers, where control
 * keys must not act as commands. Many tests end with a cut, an undo or a save, because these
 * reveal a mark, a history step or a buffer that the screen alone would not show.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(Dispatcher, TypedText)
{
    // In the burst, "ab" must be in the text before ^A moves to the start; then "cd" goes in front
    // and the delete takes the d, giving "cab". The literal is split because a hex escape would
    // otherwise swallow the c and d. In the mark cases, typing "xy" before the mark moves it from
    // column 3 to 5, so the cut leaves "xyd".
    run_cases({
        {.name = "a run of typing is one step", .text = "", .keys = "a 'bc' d M-U", .saved = ""},
        {.name = "text lands before a key of the same burst",
         .text = "",
         .keys = "'ab\x01"
                 "cd\x7f'",
         .saved = "cab\n"},
        {.name = "typing on the last line makes a new one",
         .args = {"-l"},
         .keys = "x",
         .rows = {" 1 x", " 2"}},
        {.name = "unless none is wanted", .args = {"-L"}, .text = "", .keys = "x", .saved = "x"},
        {.name = "a mark further on moves along",
         .text = "abcd\n",
         .keys = "Right*3 M-A Home 'xy' ^K",
         .saved = "xyd\n"},
        {.name = "a mark at the cursor stays before the text",
         .text = "ab\n",
         .keys = "Right M-A 'xy' ^K",
         .saved = "ab\n"},
    });
}

TEST(Dispatcher, AShiftSelectionLastsUntilAnUnshiftedKeyMoves)
{
    const std::pair<std::string, std::string> selected_after[] = {
        {"Sh-Right", "abc"}, {"Right", ""},     {"x", ""},
        {"^C", "ab"},        {"M-. M-.", "ab"}, {"M-} M-{", "ab"},
    };
    for (const auto& [keys, selected] : selected_after) {
        SCOPED_TRACE(keys);
        // Two files are open so that M-. pressed twice can leave the first buffer and come back
        // with its selection intact.
        Editor editor{{.args = {"a", "b"}, .files = {{"a", "abcd\n"}}}};
        editor.press("Sh-Right*2 " + keys);
        EXPECT_EQ(editor.screen().highlighted(1), selected);
    }

    // In the first case Home finds the cursor at the start already, yet it drops the selection, so
    // ^K cuts the whole line instead of one letter.
    run_cases({
        {.name = "a movement that goes nowhere ends it too",
         .text = "abcd\nz\n",
         .keys = "Right Sh-Left Home ^K",
         .saved = "z\n"},
        {.name = "typing replaces nothing", .text = "ab\n", .keys = "Sh-Right x", .saved = "axb\n"},
        {.name = "an ordinary mark stays",
         .text = "abcd\n",
         .keys = "M-A Sh-Right Right ^K",
         .saved = "cd\n"},
    });
}

TEST(Dispatcher, OnlyAnUnbrokenRunOfCutsGathers)
{
    // What comes between leaves the text as it was, so the paste alone tells the difference: a
    // joined cut would bring back both lines and give "a" as well as "b".
    for (const std::string between : {"x Bsp", "M-K M-K", "F4", "^C"})
        run_case({.name = between,
                  .text = "a\nb\nc\n",
                  .keys = "^K " + between + " ^K ^U",
                  .saved = "b\nc\n"});
}

TEST(Dispatcher, ViewModeRefusesEveryChange)
{
    Editor editor{{.args = {"-v"}, .text = "\tone on\n"}};
    // Leaves the cursor inside the last word, with text on both sides for the deleting keys to act
    // on.
    editor.press("End Left");
    for (const char* key :
         {"x",  "^O", "^S",    "Enter", "Tab",   "M-}", "M-{", "M-3", "Del", "Bsp",
          "^K", "^U", "M-Bsp", "^Del",  "M-Del", "M-T", "^T",  "^]",  "M-V", "^\\"}) {
        // ^C first replaces the message, so a refusal left over from the previous key cannot
        // satisfy the check.
        editor.press(std::string{"^C "} + key);
        EXPECT_EQ(editor.status(), "Key is invalid in view mode") << key;
    }
    editor.press("^C");
    editor.paste("x");
    EXPECT_EQ(editor.status(), "Key is invalid in view mode");

    // Searching still works, and afterwards the text must be unchanged. Columns count from 0, so
    // the word after the tab starts at 8.
    editor.press("^W 'one' Enter");
    EXPECT_EQ(editor.cursor(), (Position{1, 8}));
    EXPECT_EQ(editor.text_rows(), std::vector<std::string>{"        one on"});
}

TEST(Dispatcher, RestrictedModeRefusesWhatReachesOutside)
{
    // The suspend, linter and formatter functions have no key by default, so they are bound here
    // to make them reachable at all.
    Editor editor{
        {.args = {"-R"},
         .config = "bind M-1 suspend main\nbind M-2 linter main\nbind M-4 formatter main\n",
         .text = "a\n"}};
    for (const char* key : {"^R", "^T", "M-1", "M-2", "M-4"}) {
        editor.press(std::string{"^C "} + key);
        EXPECT_EQ(editor.status(), "This function is disabled in restricted mode") << key;
    }
    // One beep for each of the five refused keys; the ^C presses in between add none.
    EXPECT_EQ(editor.screen().bells(), 5);
}

TEST(Dispatcher, AKeyThatMeansNothingIsNamedUntilTheNextKey)
{
    const std::pair<const char*, const char*> rows[] = {
        {"F4", "Unbound key: F4"},        {"Sh-F1", "Unbound key: F13"},
        {"^J", "Unbound key: ^J"},        {"Sh-M-J", "Unbound key: M-J"},
        {"M-^A", "Unbindable key: M-^A"}, {"Esc Esc 3", "Unbindable key: ^["},
        {"Ins", "Unbound key"},           {"'\x1b[x'", "Unknown sequence"},
        {"^Z", "To suspend, type ^T^Z"},
    };
    // The same editor serves all rows, so each message also has to displace the one before it.
    Editor editor{{.config = "unbind Ins main\n"}};
    for (const auto& [keys, message] : rows) {
        editor.press(keys);
        EXPECT_EQ(editor.status(), message);
    }
    editor.press("F4 Left");
    EXPECT_EQ(editor.status(), "");

    // As long as no binding uses Shift with Meta, Sh-M-J is reported as plain M-J; one such
    // binding is enough for Shift to appear in the name.
    run_cases({
        {.name = "Shift is named once it can matter",
         .config = "bind Sh-M-X cut main\n",
         .keys = "Sh-M-A",
         .status = "Unbound key: Sh-M-A"},
        {.name = "a hint that would be wrong is not given",
         .config = "bind ^B execute main\n",
         .keys = "^Z",
         .hides = {"To suspend"}},
    });
}

TEST(Dispatcher, TheNotationIsExplainedOnceToThoseWhoMayNeedIt)
{
    const std::string hint = "^W = Ctrl+W    M-W = Alt+W";
    run_cases({
        {.name = "at the very start", .text = "a\n", .keys = "^H", .status = hint},
        {.name = "not twice", .text = "a\n", .keys = "^H ^C ^H", .hides = {hint}},
        {.name = "not elsewhere", .text = "a\n", .keys = "End ^H", .hides = {hint}},
        {.name = "not after a Meta key", .text = "a\n", .keys = "M-\\ ^H", .hides = {hint}},
        {.name = "not without help rows", .args = {"-x"}, .keys = "^H", .hides = {hint}},
    });
}

TEST(BracketedPaste, IsTakenLiterallyAsOneStepAndSparesTheCutBuffer)
{
    Editor editor{{.args = {"--autoindent", "--tabstospaces"}, .text = "cut\n<>\n"}};
    // Cutting the first line fills the cut buffer and puts the cursor between the angle brackets.
    editor.press("^K Right");
    editor.paste("\tone\rdeux é\nthree");
    EXPECT_EQ(editor.cursor(), (Position{3, 5}));
    EXPECT_EQ(editor.saved(), "<\tone\ndeux é\nthree>\n");
    // One undo has to remove all three pasted lines, and ^U must still insert the line cut
    // earlier, not the pasted text.
    editor.press("M-U ^U");
    EXPECT_EQ(editor.saved(), "<cut\n>\n");
}

TEST(BracketedPaste, KeysInsideItAreDroppedWithABeep)
{
    Editor editor{{.text = ""}};
    // Five keys are hidden among the letters: Up, ^K, Delete, Insert and ^X. The literals are
    // split so that the hex escapes do not take in the c and d that follow.
    editor.paste("a\x1b[Ab\x0b"
                 "c\x7f"
                 "d\x1b[2~e\x18y");
    EXPECT_EQ(editor.screen().bells(), 5);
    EXPECT_EQ(editor.saved(), "abcdey\n");
}

TEST(BracketedPaste, AnEmptyOneChangesNothing)
{
    for (const std::string refused : {"", "\x01\x1b[A"}) {
        SCOPED_TRACE(refused);
        Editor editor{{.text = "hello\n"}};
        // Leaves a saved buffer with nothing to undo but one step to redo. A paste that wrongly
        // recorded an empty step would show up as modified, as undoable, or by losing the redo.
        editor.press("x ^S M-U ^S");
        editor.paste(refused);
        EXPECT_FALSE(contains(editor.title(), "Modified"));
        editor.press("M-U");
        EXPECT_EQ(editor.status(), "Nothing to undo");
        editor.press("M-E");
        EXPECT_EQ(editor.status(), "Redid addition");
    }
}

TEST(BracketedPaste, MayArriveInPieces)
{
    Editor editor{{.text = ""}};
    // The two bytes of "é" are separated by a change of window size. The first byte has to be kept
    // until the second arrives, and no beep may sound for either.
    editor.type("\x1b[200~one\r\xC3");
    editor.resize({20, 60});
    editor.type("\xA9\x1b[201~!");
    EXPECT_EQ(editor.screen().bells(), 0);
    EXPECT_EQ(editor.saved(), "one\né!\n");
}

TEST(BracketedPaste, KeepsItsMarkersWholeWhenTheyArriveCut)
{
    Editor editor{{.text = ""}};
    // Both markers are cut in the middle. Halves read on their own would leave stray characters in
    // the text or keep the paste from ending.
    editor.type("\x1b[200");
    editor.type("~one\x1b[201");
    editor.type("~!");
    EXPECT_EQ(editor.saved(), "one!\n");
}

TEST(BracketedPaste, LeavesTheKeysWorkingWhereverItFalls)
{
    for (const std::string place : {"^G", "^W", "^O", "^X", "M-V"}) {
        SCOPED_TRACE(place);
        Editor editor{{.text = ""}};
        editor.press("x " + place);
        // The paste contains ^A, Up and Enter, which must not upset a help screen, a prompt, a
        // question or verbatim input. After the two ^C presses the position report shows that keys
        // reach the main window again.
        editor.paste("z\x01\x1b[A\rz");
        editor.press("^C ^C");
        EXPECT_TRUE(editor.status().starts_with("line "));
    }
}

} // namespace
} // namespace vesk::test
