/*
 * Runs shell commands from the editor's ^T prompt and checks what becomes of their output, their
 * failures and the editor itself. A plain command inserts its output at the cursor; one that
 * starts with | is fed the region, or else the buffer, and its output replaces that. Much of the
 * checking concerns undo and redo, since a command that fails or yields nothing must leave no
 * trace there. The remaining tests cover large amounts of text, interruption, what the child
 * process inherits, terminal modes and exhausted limits.
 */
#include "support/cases.hpp"

#include <unistd.h>

namespace vesk::test {
namespace {

using namespace std::string_literals;

// Far more than a pipe holds.
std::string megabytes_of_text()
{
    std::string text;
    // The running number makes the lines differ, so that a lost, doubled or misplaced piece
    // changes the text.
    for (int number = 0; text.size() < 3'000'000; ++number)
        text += std::to_string(number) + " is the number of this rather ordinary line\n";
    return text;
}

TEST(ShellCommand, OutputGoesInAtTheCursor)
{
    // In the first case the cursor splits ab: the a is joined by out, err follows, and b is pushed
    // to row 3. In the redo case M-E can bring x back only if the command without output has added
    // no undo step. The script prints its first two arguments, showing that the leading | is
    // dropped and that the double blank arrives inside a single argument.
    run_cases({
        {.name = "both streams",
         .text = "ab\n",
         .keys = "Right ^T 'echo out; echo err >&2' Enter",
         .saved = "aout\nerr\nb\n",
         .status = "Read 2 lines",
         .cursor = Position{3, 0},
         .title = "Modified"},
        {.name = "no output changes nothing",
         .keys = "^T 'true' Enter",
         .status = "Read 0 lines",
         .hides = {"Modified"}},
        {.name = "not even what can be redone",
         .text = "ab\n",
         .keys = "x M-U ^T 'true' Enter M-E",
         .saved = "xab\n"},
        {.name = "the user's shell runs it",
         .prepare = [](auto& disk) { disk.write("own", "#!/bin/sh\necho \"$1,$2\"\n", 0755); },
         .environment = {{"SHELL", "./own"}},
         .keys = "^T '|a  b' Enter",
         .rows = {"-c,a  b"}},
        {.name = "or else the standard one",
         .environment = {{"SHELL", std::nullopt}},
         .keys = "^T 'echo $0' Enter",
         .rows = {"sh"}},
    });
}

TEST(ShellCommand, AFilterReplacesWhatItReads)
{
    run_cases({
        {.name = "the buffer, keeping the line number",
         .text = "cc\naa\nbb\n",
         .keys = "Down Right ^T '|sort' Enter",
         .saved = "aa\nbb\ncc\n",
         .status = "Read 3 lines",
         .cursor = Position{2, 0}},
        {.name = "undone in one step",
         .text = "cc\naa\nbb\n",
         .keys = "Down Right ^T '|sort' Enter M-U",
         .saved = "cc\naa\nbb\n",
         .status = "Undid filtering",
         .cursor = Position{2, 1},
         .hides = {"Modified"}},
        {.name = "a region, undone and redone",
         .text = "d\nc\nb\na\n",
         .keys = "Down M-A Down Down ^T '|sort' Enter M-U M-E",
         .saved = "d\nb\nc\na\n",
         .status = "Redid filtering",
         .cursor = Position{4, 0}},
        {.name = "part of a line, marked backwards",
         .text = "abcd\n",
         .keys = "Right*3 M-A Left*2 ^T '|tr a-z A-Z' Enter",
         .saved = "aBCd\n"},
        {.name = "fewer lines than the cursor had above it",
         .text = "a\nb\nc\n",
         .keys = "Down*3 ^T '|wc -l' Enter",
         .saved = "3\n",
         .cursor = Position{2, 0}},
        {.name = "NULs go as NULs, line ends as LF",
         .text = "a\0b\r\nc\r\n"s,
         .keys = "^T '|tee fed' Enter",
         .saved = "a\0b\r\nc\r\n"s,
         .on_disk = {{"fed", "a\0b\nc\n"s}}},
        {.name = "an empty buffer", .text = "", .keys = "^T '|wc -c' Enter", .saved = "0\n"},
        {.name = "an empty region",
         .text = "a\nb\n",
         .keys = "Down M-A ^T '|wc -c' Enter",
         .saved = "a\n0\nb\n"},
        {.name = "nothing through a command that gives nothing is no edit",
         .text = "ab\n",
         .keys = "x M-U M-A ^T '|cat' Enter",
         .saved = "xab\n",
         .status = "Read 0 lines",
         .hides = {"Modified"},
         .check = [](Editor& editor) { editor.press("M-E"); }},
        {.name = "nor is an empty buffer through one",
         .text = "",
         .keys = "^T '|true' Enter M-U",
         .status = "Nothing to undo",
         .hides = {"Modified"}},
        {.name = "the cut text is left alone",
         .text = "x\na\n",
         .keys = "^K ^T '|tr a b' Enter ^U",
         .saved = "x\nb\n"},
        {.name = "into a new buffer it replaces nothing, but uses up the mark",
         .text = "a\nb\n",
         .keys = "M-A Down ^T M-F '|tr a-z A-Z' Enter",
         .rows = {"A", ""},
         .check =
             [](Editor& editor) {
                 // The first command has used up the mark, so back in the old buffer the whole
                 // text is filtered and not just the first line.
                 editor.press("M-, ^T M-F '|tr a-z A-Z' Enter");
                 EXPECT_EQ(editor.text_rows(), (std::vector<std::string>{"A", "B"}));
                 editor.press("M-,");
                 // The original buffer has only been read from, so it still holds both lines in
                 // lower case.
                 EXPECT_EQ(editor.saved(), "a\nb\n");
             }},
    });
}

TEST(ShellCommand, MegabytesPassThroughAFilterOrFailCleanly)
{
    const std::string text = megabytes_of_text();
    Editor editor{{.text = text}};
    // head leaves after one line while megabytes are still to be sent, so the editor writes into a
    // pipe without a reader. It must survive that and keep the whole text.
    editor.press("^T '|head -1' Enter");
    EXPECT_EQ(editor.status(), "Piping failed");
    // Compared inside EXPECT_TRUE, so that a failure does not print megabytes.
    EXPECT_TRUE(editor.saved() == text);

    // cat returns text while more is still being fed to it. Neither pipe can hold it all, so the
    // editor has to read and write in turns, or both sides would wait for each other forever.
    editor.press("^T '|cat; echo end' Enter");
    EXPECT_TRUE(editor.saved() == text + "end\n");
}

TEST(ShellCommand, AFailureTakesBackNothingButItself)
{
    // The x typed first is the edit that must survive. Afterwards there must be nothing to redo,
    // and a single M-U must take back the x itself, which leaves the buffer unmodified.
    const auto row = [](const std::string& command, const char* message,
                        Environment environment = {}) {
        return Case{.name = command,
                    .text = "a\n",
                    .environment = std::move(environment),
                    .keys = "x ^T '" + command + "' Enter",
                    .status = message,
                    .rows = {"xa", ""},
                    .check = [](Editor& editor) {
                        editor.press("M-E");
                        EXPECT_EQ(editor.status(), "Nothing to redo");
                        editor.press("M-U");
                        EXPECT_EQ(editor.status(), "Undid addition");
                        EXPECT_FALSE(contains(editor.title(), "Modified"));
                    }};
    };
    // The message comes from the last line of output, from behind its first ": ", so "tool: it
    // broke: badly" gives "it broke: badly". Without such a line it is "---", as for a shell that
    // cannot be started. A command killed by a signal counts as cancelled.
    run_cases({
        row("false", "Error: ---"),
        row("echo a: b; echo tool: it broke: badly >&2; exit 1", "Error: it broke: badly"),
        row("|cat; exit 1", "Error: ---"),
        row("|cat; kill $$", "Cancelled"),
        row("|cat", "Error: ---", {{"SHELL", "/missing"}}),
    });
}

TEST(ShellCommand, ControlCStopsItAtOnce)
{
    // The first command sleeps in a child of the shell, so stopping the shell alone is not enough.
    // The second ignores SIGINT, which the exec'd sleep inherits, and has already given output.
    // The third closes its output, so the editor sees the end of file long before the command
    // ends.
    for (const std::string command : {"{ touch begun; sleep 900; } | cat",
                                      "|trap \"\" INT; echo out; touch begun; exec sleep 900",
                                      "exec >&- 2>&-; touch begun; exec sleep 900"}) {
        SCOPED_TRACE(command);
        Editor editor{{.text = "a\n"}};
        editor.press("^T '" + command + "'");
        // Sent separately without waiting for the editor to come to rest, as the command would run
        // for 900 seconds.
        editor.send("Enter");
        editor.wait_for_text("Executing...");
        // The file appears once the command has set its trap or closed its output; an earlier ^C
        // would test something else.
        editor.wait_until([&] { return editor.disk().exists("begun"); });
        editor.send("^C");
        editor.wait_for_text("Cancelled");
        editor.settle();
        EXPECT_EQ(editor.text_rows(), std::vector<std::string>{"a"});

        // Outside a command ^C must have its usual effect again, which is a report that speaks of
        // the line.
        editor.press("^C");
        EXPECT_TRUE(contains(editor.status(), "line"));
        editor.press("^T 'echo next' Enter");
        EXPECT_EQ(editor.saved(), "next\na\n");
    }
}

TEST(ShellCommand, TheChildInheritsNothingOfTheEditor)
{
    // dup2 makes a descriptor without the close-on-exec flag, so it would pass on to the command
    // unless the editor prevents that.
    Editor editor{{.in_child = [] { dup2(STDIN_FILENO, 77); }}};
    // $$ is the shell itself, whose descriptors are listed into a file. Blocked and ignored
    // signals are kept across exec, so grep can read from its own status what the editor handed
    // down; all zeros means none.
    editor.press(
        "^T 'ls /proc/$$/fd >open; exec grep -E \"Sig(Blk|Ign)\" /proc/self/status' Enter");
    EXPECT_FALSE(contains(editor.disk().read("open"), "77"));
    EXPECT_EQ(editor.text_rows(),
              (std::vector<std::string>{"SigBlk: 0000000000000000", "SigIgn: 0000000000000000"}));
}

TEST(ShellCommand, TheTerminalModesAreOursAgainAfterwards)
{
    Editor editor;
    const termios before = editor.terminal_modes();
    // stty sane turns on canonical input and echo, among other things, which an editor that reads
    // single keys cannot use.
    editor.press("^T 'stty sane' Enter");
    const termios after = editor.terminal_modes();
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO | ISIG), before.c_lflag & (ICANON | ECHO | ISIG));
    EXPECT_EQ(after.c_iflag & (ICRNL | IXON), before.c_iflag & (ICRNL | IXON));
    EXPECT_EQ(after.c_oflag & OPOST, before.c_oflag & OPOST);
}

TEST(ShellCommand, LackOfProcessesOrDescriptorsIsReported)
{
    // $PPID is the editor, so the first command lowers a limit of the running editor from within.
    // The filter after it then fails, and the x typed in between must still be there and can be
    // saved.
    const auto row = [](const std::string& limit, const char* message) {
        return Case{.name = limit,
                    .text = "a\n",
                    .keys = "^T 'prlimit --pid $PPID " + limit + "' Enter x ^T '|rev' Enter",
                    .saved = "xa\n",
                    .status = message};
    };
    run_cases({
        row("--nproc=1", "Could not fork: Resource temporarily unavailable"),
        row("--nofile=10", "Could not create pipe: Too many open files"),
    });
}

} // namespace
} // namespace vesk::test
