/*
 * Checks what the editor shows and where the cursor stands after starting with various options,
 * file arguments, positions, searches and standard input. Most tests are tables for run_case or
 * run_cases, and those that must act during start-up drive an Editor with .settle = false. A
 * cursor is a screen position counted from 0, and the title bar normally takes row 0, so the first
 * line of text is on row 1.
 */
#include "support/cases.hpp"

#include <sys/ioctl.h>

#include <csignal>

namespace vesk::test {
namespace {

const std::string welcome = "Welcome to vesk.  For basic help, type Ctrl+G.";
const std::string sample = "foo one\ntwo Foo\nthree foo\n";

TEST(StartUp, FirstBufferAndFirstMessage)
{
    run_cases({
        {.name = "no file", .status = welcome, .title = "New Buffer"},
        {.name = "no welcome without help rows", .args = {"-x"}, .status = ""},
        {.name = "nor when help is on another key", .config = "bind ^B help main\n", .status = ""},
        {.name = "view mode needs a file", .args = {"-v"}, .keys = "x", .rows = {"x"}},
        {.name = "the first of several files is shown",
         .args = {"a", "b", "c"},
         .files = {{"a", "1\n2\n"}, {"b", "3\n"}},
         .status = "a -- 2 lines",
         .rows = {"1", "2"},
         .shows = {"^X Close"}},
        {.name = "not reading is for the arguments only",
         .args = {"-n"},
         .text = "old\n",
         .files = {{"other", "new\n"}},
         .keys = "^R 'other' Enter",
         .saved = "new\n"},
        {.name = "view mode reads other files into their own buffers",
         .args = {"-v"},
         .text = "a\n",
         .files = {{"other", "b\n"}},
         .keys = "^R 'other' Enter",
         .rows = {"b", ""}},
        {.name = "no terminal type", .text = "a\n", .environment = {{"TERM", {}}}, .rows = {"a"}},
        {.name = "keys must come from a terminal",
         .piped = "x",
         .exit_status = 1,
         .printed = "Standard input is not a terminal\n"},
    });
}

TEST(FileArguments, APlusSignGivesAPositionOrASearch)
{
    struct Row {
        std::string argument;
        Position cursor;
        std::optional<std::string> status{};
    };
    const Row rows[] = {
        {"+2", {2, 0}},
        {"+2,5", {2, 4}},
        {"+,7", {1, 6}},
        {"+", {4, 0}},
        {"+-2,-2", {3, 8}},
        {"+9223372036854775807,9223372036854775807", {4, 0}},
        {"+-9223372036854775808,-9223372036854775808", {1, 0}},
        {"+2,x", {2, 0}, "Invalid line or column number"},
        {"+/foo", {1, 0}, ""},
        {"+?foo", {3, 6}},
        {"+c/Foo", {2, 4}},
        {"+cC/Foo", {1, 0}},
        {"+r/t.r", {3, 0}},
        {"+rR/t.r", {1, 0}, "\"t.r\" not found"},
        {"+x/two", {2, 0}, "Invalid search modifier 'x'"},
        {"+/", {1, 0}, "Empty search string"},
    };
    for (const auto& [argument, cursor, status] : rows)
        run_case({.name = argument,
                  .args = {argument},
                  .text = sample,
                  .status = status,
                  .cursor = cursor});
}

TEST(FileArguments, EachSearchOrPositionGoesWithItsOwnFile)
{
    run_cases({
        {.name = "a search can be repeated, with its modifiers",
         .args = {"+cr/fo+"},
         .text = sample,
         .keys = "M-W",
         .cursor = Position{3, 6}},
        {.name = "a bad expression",
         .args = {"+r/("},
         .text = sample,
         .cursor = Position{1, 0},
         .shows = {"Bad regex \"(\""}},
        {.name = "a slash searches forward after a question mark too",
         .args = {"+?foo", "first", "+/foo"},
         .text = sample,
         .files = {{"first", sample}},
         .keys = "M-.",
         .cursor = Position{1, 0}},
        {.name = "a position is dropped with a file that does not open",
         .args = {"+3", "."},
         .text = sample,
         .cursor = Position{1, 0}},
        {.name = "what follows a position is a name",
         .args = {"+3", "+4", "+5"},
         .files = {{"+4", sample}, {"+5", ""}},
         .cursor = Position{3, 0},
         .title = "[1/2] +4"},
    });
}

TEST(FileArguments, ASearchCanBeCancelled)
{
    // The one look into this line takes seconds.
    Editor editor{{.args = {"+r/a.*q"}, .text = std::string(20'000, 'a') + "\n", .settle = false}};
    // After this much processor time the search is under way, so ^C reaches the search and not the
    // start-up before it.
    editor.wait_until([&] { return editor.processor_time() > std::chrono::milliseconds{300}; });
    editor.press("^C");
    EXPECT_EQ(editor.status(), "Cancelled");
    EXPECT_EQ(editor.cursor(), (Position{1, 0}));
}

TEST(FileArguments, AColonGivesAPositionOnlyWhenNumbersFollow)
{
    const std::tuple<std::string, std::string, Position> rows[] = {
        {"f:2:3", "f", {2, 2}},     {"a:b:3", "a:b", {3, 0}}, {"x\\:2", "x:2", {1, 0}},
        {"x\\:2:3", "x:2", {3, 0}}, {":2", ":2", {1, 0}},     {"f:2:x", "f:2:x", {1, 0}},
        {"f:x,3", "f:x,3", {1, 0}}, {"f:x:2", "f:x", {2, 0}}, {"f:", "f:", {1, 0}},
    };
    for (const auto& [argument, name, cursor] : rows)
        run_case({.name = argument,
                  .args = {argument},
                  .files = {{name, sample}},
                  .cursor = cursor,
                  .rows = {"foo one"}});
}

TEST(FileArguments, ADashReadsStandardInput)
{
    // Piped text exists nowhere on disk, so undoing back to it still leaves it unsaved and ^X
    // asks. After ^O, the same undo returns to the saved state and the editor leaves at once.
    run_cases({
        {.name = "the keyboard takes over after the pipe",
         .args = {"+2", "-"},
         .piped = "a\nb\n",
         .keys = "x ^X y 'kept' Enter",
         .on_disk = {{"kept", "a\nxb\n"}},
         .exit_status = 0},
        {.name = "no undo makes the only copy count as saved",
         .args = {"-"},
         .piped = "a\n",
         .keys = "x M-U ^X",
         .status = "Save modified buffer?"},
        {.name = "once saved it is like any other",
         .args = {"-"},
         .piped = "a\n",
         .keys = "^O 'kept' Enter x M-U ^X",
         .exit_status = 0},
        {.name = "nothing came", .args = {"-"}, .piped = "", .keys = "^X", .exit_status = 0},
        {.name = "only viewed",
         .args = {"-v", "-"},
         .piped = "a\n",
         .keys = "^X",
         .exit_status = 0},
    });
}

TEST(FileArguments, PipedTextIsRescuedWhenTheKeyboardCannotBeHadAgain)
{
    const auto lose_terminal = [] {
        // Letting go of it hangs up on the process itself.
        std::signal(SIGHUP, SIG_IGN);
        ioctl(STDOUT_FILENO, TIOCNOTTY);
        // An ignored signal stays ignored in a program that is then executed, so the default has
        // to be put back for the editor.
        std::signal(SIGHUP, SIG_DFL);
    };
    Editor editor{
        {.args = {"-"}, .piped = "only copy\n", .in_child = lose_terminal, .settle = false}};
    EXPECT_EQ(editor.wait_for_exit(), 1);
    EXPECT_TRUE(contains(editor.screen().printed(), "Could not reconnect stdin to keyboard"));
    EXPECT_EQ(editor.disk().read("vesk." + std::to_string(editor.pid()) + ".save"), "only copy\n");
}

TEST(FileArguments, ADashOnATerminalReadsUpToEndOfFile)
{
    Editor editor{{.args = {"-"}, .settle = false}};
    editor.wait_for_text("Reading data from keyboard; type ^D or ^D^D to finish.");
    // Ctrl+D at the start of a line is the end of file for a terminal that reads by lines. The
    // cursor ends up below the typed line, hence the Up.
    editor.send_bytes("typed\n\x04");
    editor.wait_for_text("Modified");
    editor.press("Up 'now '");
    EXPECT_EQ(editor.text_rows(), std::vector<std::string>{"now typed"});
}

TEST(KeystrokeLoop, MessagesShareARowWithTheText)
{
    // In the last case the text has all three rows and the cursor is on the lowest, which the
    // message takes. The text moves up by one, so "b" and "c" remain and the cursor is on row 1,
    // there being no title bar.
    run_cases({
        {.name = "on one row the text shows",
         .text = "abc\n",
         .size = {1, 40},
         .keys = "Right",
         .shows = {"abc"}},
        {.name = "unless there is a message",
         .text = "abc\n",
         .size = {1, 40},
         .keys = "^C",
         .shows = {"line"},
         .hides = {"abc"}},
        {.name = "in zero mode the cursor's line moves up for a message",
         .args = {"-0"},
         .text = "a\nb\nc\nd\n",
         .size = {3, 80},
         .keys = "Down Down ^C",
         .cursor = Position{1, 0},
         .rows = {"b", "c"}},
    });
}

} // namespace
} // namespace vesk::test
