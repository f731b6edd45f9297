/*
 * Exercises the prompt that ^R opens for files and ^T for commands. The first test walks through
 * its toggles in one editor, and the others compare what an answer does to the current buffer or
 * to a new one. Run through most tables is the question of what counts as a change, seen in the
 * title's Modified mark and in undo and redo. The last tests leave the prompt by way of a tool and
 * check what restricted mode refuses.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(InsertPrompt, TogglesChangeTheQuestionAndKeepTheAnswer)
{
    const std::pair<const char*, const char*> steps[] = {
        {"^R 'sort'", "File to insert [from ./]: sort"},
        {"M-N", "File to insert unconverted [from ./]: sort"},
        {"M-F", "File to read unconverted into new buffer [from ./]: sort"},
        {"M-N", "File to read into new buffer [from ./]: sort"},
        {"^X", "Command to execute in new buffer: sort"},
        {"M-F M-\\", "Command to execute: |sort"},
        {"M-\\", "Command to execute: sort"},
        {"^X", "File to insert [from ./]: sort"},
        {"M-F M-N ^C", "Cancelled"},
        // Of the two, only the choice not to convert outlasts the prompt.
        {"^R", "File to insert unconverted [from ./]:"},
        {"Enter", "Cancelled"},
    };
    Editor editor;
    for (const auto& [keys, status] : steps) {
        editor.press(keys);
        EXPECT_EQ(editor.status(), status) << "after " << keys;
    }
}

TEST(InsertPrompt, InsertsAtTheCursor)
{
    // Inserting "1\n2" between a and b gives the lines "a1" and "2b", with the cursor behind the
    // 2; the last line counts although no newline ends it. An empty file must not count as an
    // edit, since an edit would throw away the undone x that M-E brings back.
    run_cases({
        {.name = "inside a line",
         .text = "ab\n",
         .files = {{"../home/in", "1\n2"}},
         .keys = "Right ^R '~/in' Enter",
         .saved = "a1\n2b\n",
         .status = "Read 2 lines",
         .cursor = Position{2, 1},
         .title = "file.txt Modified"},
        {.name = "undone in one step",
         .text = "ab\n",
         .files = {{"in", "1\n2"}},
         .keys = "Right ^R 'in' Enter M-U",
         .saved = "ab\n",
         .status = "Undid insertion",
         .hides = {"Modified"}},
        {.name = "converted, and then not",
         .text = "\n",
         .files = {{"in", "1\r\n"}},
         .keys = "^R 'in' Enter ^R M-N 'in' Enter",
         .saved = "1\n1\r\n\n"},
        {.name = "an empty file changes nothing",
         .files = {{"in", ""}},
         .keys = "^R 'in' Enter",
         .status = "Read 0 lines",
         .hides = {"Modified"}},
        {.name = "not even what can be redone",
         .text = "ab\n",
         .files = {{"in", ""}},
         .keys = "x M-U ^R 'in' Enter M-E",
         .saved = "xab\n"},
        {.name = "nor does a missing one",
         .keys = "^R 'in' Enter",
         .status = "File \"in\" not found",
         .hides = {"Modified"}},
    });
}

TEST(InsertPrompt, OpensANewBuffer)
{
    // The second ^R in the first case shows that M-F was forgotten after one use. A new buffer
    // filled by a command is marked as modified, even when the command is empty, while one read
    // from a file is not. In view mode M-F and ^X are each refused with a bell, which makes the
    // two bells.
    run_cases({
        {.name = "for one use",
         .text = "a\n",
         .files = {{"in", "1\n"}},
         .keys = "^R M-F 'in' Enter ^R",
         .status = "File to insert [from ./]:",
         .rows = {"1", ""},
         .title = "[2/2] in",
         .hides = {"Modified"}},
        {.name = "an empty one for an empty name",
         .args = {"-F"},
         .keys = "^R Enter",
         .title = "[2/2] New Buffer",
         .hides = {"Modified"}},
        {.name = "a modified one for an empty command",
         .keys = "^T M-F Enter",
         .title = "[2/2] New Buffer Modified"},
        {.name = "with the cursor above a command's output",
         .text = "a\n",
         .keys = "^T M-F 'seq 2' Enter",
         .cursor = Position{1, 0},
         .rows = {"1", "2", ""},
         .title = "[2/2] New Buffer Modified"},
        {.name = "always in view mode, and never for a command",
         .args = {"-v"},
         .text = "a\n",
         .keys = "^R M-F ^X",
         .status = "File to read into new buffer [from ./]:",
         .bells = 2},
    });
}

TEST(InsertPrompt, AToolEndsItWithoutRunningTheAnswer)
{
    // ^V at this prompt cuts from the cursor to the end instead of accepting the answer. Lines b
    // and c go, x is typed in their place, and the missing file ran shows that the typed command
    // was dropped.
    run_case({.name = "cutting till the end",
              .text = "a\nb\nc\n",
              .keys = "Down ^T 'touch ran' ^V x",
              .saved = "a\nx\n",
              .on_disk = {{"ran", std::nullopt}}});
}

TEST(InsertPrompt, RestrictedModeRunsAndReadsNothing)
{
    // Binding each function to a key of its own reaches it directly, without passing through a
    // prompt.
    for (const char* function : {"insert", "execute", "formatter", "linter"})
        run_case({.name = function,
                  .args = {"-R"},
                  .config = std::string{"bind ^B "} + function + " main\n",
                  .keys = "^B",
                  .status = "This function is disabled in restricted mode"});
}

} // namespace
} // namespace vesk::test
