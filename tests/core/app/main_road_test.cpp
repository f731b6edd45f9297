/*
 * Walks the ordinary path through the editor: open, edit, save and leave, then cutting, pasting,
 * undoing, naming a new buffer and completing account names. The first test drives one Editor step
 * by step, and the others are tables for run_cases.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(MainRoad, OpenEditSaveLeave)
{
    Editor editor{{.file = "notes.txt", .text = "one\ntwo\n"}};
    EXPECT_EQ(editor.text_rows(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(editor.status(), "Read 2 lines");
    EXPECT_TRUE(contains(editor.title(), "notes.txt"));

    editor.press("Down End Enter 'three'");
    EXPECT_EQ(editor.cursor(), (Position{3, 5}));
    EXPECT_TRUE(contains(editor.title(), "Modified"));

    // saved() itself makes the editor save, as the next status shows. Without that, ^X would stop
    // at the question about unsaved text and the wait for the exit would not end.
    EXPECT_EQ(editor.saved(), "one\ntwo\nthree\n");
    EXPECT_EQ(editor.status(), "Wrote 3 lines");

    editor.press("^X");
    EXPECT_EQ(editor.wait_for_exit(), 0);
    EXPECT_TRUE(editor.terminal_is_restored());
    EXPECT_EQ(editor.disk().list(), std::vector<std::string>{"notes.txt"});
}

TEST(MainRoad, EverydayKeys)
{
    // In the modern case, ^X cuts "a", three pastes give a, a, a, b, and ^Z takes back just the
    // last paste. That leaves a, a, b with the cursor on the b.
    run_cases({
        {.name = "cuts in a row gather",
         .text = "a\nb\nc\n",
         .keys = "^K ^K Down ^U",
         .saved = "c\na\nb\n"},
        {.name = "the modern keys cut, paste and undo",
         .args = {"--modernbindings"},
         .text = "a\nb\n",
         .keys = "^X ^V*3 ^Z",
         .cursor = Position{3, 0},
         .rows = {"a", "a", "b", ""}},
        {.name = "leaving asks about unsaved text",
         .text = "a\n",
         .keys = "x ^X",
         .status = "Save modified buffer?"},
        {.name = "a new buffer gets its name on leaving",
         .keys = "'hello' ^X y 'new.txt' Enter",
         .on_disk = {{"new.txt", "hello\n"}},
         .exit_status = 0},
    });
}

TEST(MainRoad, UserAccounts)
{
    // The name of no account is looked for in every source that the system has.
    run_cases({
        {.name = "a name that no account has is left as it is",
         .keys = "^R '~nosuchuser/a' Enter",
         .status = "File \"~nosuchuser/a\" not found"},
        {.name = "the names of accounts complete",
         .keys = "^R '~nobod' Tab",
         .status = "File to insert [from ./]: ~nobody"},
    });
}

} // namespace
} // namespace vesk::test
