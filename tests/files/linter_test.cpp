/*
 * Replaces the linter by a small shell script and follows its messages from the output to the
 * cursor and the status bar. printing and browsing set up a script that repeats a prepared output,
 * so a test needs to state just that output, the keys and what should be seen. Other tests give
 * the script work of its own, to learn which file it was handed, or how its exit status is taken.
 * Between them they cover stepping, files other than the current one, saving beforehand and runs
 * without a usable message.
 */
#include "support/cases.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vesk::test {
namespace {

// The two spaces in the command are kept on purpose: the message about a run without parsable
// lines must repeat them.
const std::string config = "syntax text \"\\.txt$\"\ncolor red \"#\"\nlinter sh  tool\n";
const std::string text = "one\n\ttwo\nthree\n";
// With a space on either side, this can stand between other keys.
const std::string lint = " ^T ^Y ";

// The script ignores its arguments and writes to standard error, so messages must be picked up
// there too. Exit status 2 does not void them. The file other is a second place for messages to
// point to.
Files printing(const std::string& output)
{
    return {{"tool", "cat output >&2; exit 2"}, {"output", output}, {"other", "1\n2\n"}};
}

// Overwrites the row's configuration, text and files, and puts the keys that start the linter
// before the row's own. A row passed in can therefore set its keys and expectations, but not those
// three.
Case browsing(const std::string& output, Case row)
{
    row.config = config;
    row.text = text;
    row.files = printing(output);
    row.keys = lint + row.keys;
    return row;
}

TEST(Linter, StepsThroughTheMessages)
{
    // Columns count from 1 and a tab is one of them, so 2:3 is the w, which the tab of eight puts
    // at screen column 9. Column 99 stops at the end of "one", and the huge numbers stop at the
    // empty line after the last newline. The noise line yields no message.
    const std::string output = "file.txt:2:3: 100%s\nnoise\nfile.txt:1:99: second\n"
                               "gone:99999999999999999999:9223372036854775807: third\n";
    const auto row = [&](const char* keys, const char* message, Position cursor, int bells = 0) {
        return browsing(output, {.name = keys,
                                 .keys = keys,
                                 .status = message,
                                 .cursor = cursor,
                                 .title = "Linting -- file.txt",
                                 .shows = {"Next Linter message"},
                                 .bells = bells});
    };
    // Keys that have no meaning here ring the bell and leave text and message alone. Going to the
    // help and back returns to the same message.
    run_cases({
        row("", "100%s", {2, 9}),
        row("PgDn", "second", {1, 3}),
        row("^Down PgDn", "third", {4, 0}),
        row("PgDn PgDn ^Up PgUp", "100%s", {2, 9}),
        row("x", "100%s", {2, 9}, 1),
        row("PgDn ^G ^X", "second", {1, 3}),
        browsing(output, {.name = "Enter leaves the cursor there",
                          .keys = "Enter x",
                          .saved = "one\n\ttxwo\nthree\n",
                          .status = "",
                          .shows = {"Write Out"},
                          .hides = {"Linting"}}),
    });
}

TEST(Linter, SaysBrieflyThatThereIsNoFurtherMessage)
{
    for (const auto& [key, notice] :
         {std::pair{"PgUp", "At first message"}, std::pair{"PgDn", "At last message"}})
        run_case(browsing("file.txt:1:1: only\n",
                          {.name = key,
                           .keys = key,
                           .status = "only",
                           .bells = 1,
                           .check = [notice = notice](Editor& editor) {
                               // The notice gives way to the message again, so it has to be sought
                               // in all that was sent to the terminal, not on the final screen.
                               EXPECT_TRUE(contains(editor.screen().raw_output(), notice));
                           }}));
}

TEST(Linter, ShowsItsKeysEvenWithoutHelpRowsAndAfterAResize)
{
    Editor editor{
        {.args = {"-x"}, .config = config, .text = text, .files = printing("file.txt:3:2: here")}};
    editor.press(lint);
    // The resize makes the screen be drawn anew, which must keep the message, the cursor and the
    // key rows that -x would otherwise hide.
    editor.resize({12, 70});
    EXPECT_TRUE(editor.screen().contains("Next Linter message"));
    EXPECT_EQ(editor.status(), "here");
    EXPECT_EQ(editor.cursor(), (Position{3, 1}));

    editor.press("^C");
    EXPECT_EQ(editor.text_rows(), (std::vector<std::string>{"one", "        two", "three"}));
    // Key names start with ^, so their absence shows that the help rows are hidden again.
    EXPECT_FALSE(editor.screen().contains("^"));
}

TEST(Linter, GoesToTheFileThatAMessageNames)
{
    // The first and last messages belong to the same other file, and ./file.txt has to be
    // recognised as the file that is already open. Answering n therefore drops two messages and
    // leaves "here" as the sole one, even after PgDn.
    const std::string output = "other:2:1: there\n./file.txt:3:1: here\nother:1:1: again\n";
    run_cases({
        browsing(output,
                 {.name = "it asks before opening one",
                  .status = "This message is for unopened file other, open it in a new buffer?"}),
        browsing(output, {.name = "Yes",
                          .keys = "y",
                          .status = "there",
                          .cursor = Position{2, 0},
                          .rows = {"1", "2"},
                          .title = "Linting -- other",
                          .shows = {"Next Linter message"}}),
        browsing(output, {.name = "an open one is switched to, and stays",
                          .keys = "y PgDn PgDn ^C",
                          .cursor = Position{1, 0},
                          .title = "[2/2] other"}),
        browsing(output, {.name = "No drops all its messages",
                          .keys = "n PgDn",
                          .status = "here",
                          .title = "Linting -- file.txt"}),
        browsing("other:1:1: there\n",
                 {.name = "which may be all", .keys = "n", .status = "No messages for this file"}),
        browsing(output,
                 {.name = "Cancel", .keys = "^C", .status = "Cancelled", .hides = {"Linting"}}),
    });
}

// Fresh file systems in memory number their files alike.
void mount_twin_files()
{
    // A mount namespace of its own, made private, keeps these mounts from reaching the rest of the
    // system. Where this is not permitted the function returns quietly, and the test finds out
    // from the missing twins.
    if (unshare(CLONE_NEWNS) != 0 || mount("", "/", "", MS_REC | MS_PRIVATE, nullptr) != 0)
        return;
    for (const std::string directory : {"a", "b"})
        if (mkdir(directory.c_str(), 0755) == 0 &&
            mount("", directory.c_str(), "tmpfs", 0, nullptr) == 0)
            close(creat((directory + "/twin.txt").c_str(), 0644));
}

TEST(Linter, TellsFilesOnDifferentDevicesApart)
{
    // The script runs inside the editor's namespace, where both twins can be seen. uniq -d prints
    // a number just when the two inode numbers are equal, so an empty file shared means there is
    // nothing to test.
    Editor editor{{.args = {"a/twin.txt"},
                   .config = config,
                   .files = {{"tool", "stat -c %i ?/twin.txt | uniq -d >shared\n"
                                      "echo b/twin.txt:1:1: there"}},
                   .in_child = mount_twin_files}};
    editor.press(lint);
    if (editor.disk().read("shared").empty())
        GTEST_SKIP() << "Cannot make two files with one inode number here";
    // Equal inode numbers alone must not make b/twin.txt pass for the open a/twin.txt.
    EXPECT_TRUE(contains(editor.status(), "unopened file b/twin.txt"));
}

TEST(Linter, ReadsTheFileOnDisk)
{
    // The message quotes the content of the file that the script was given, and so tells which
    // version was linted: "xa" after saving, "a" when the save was declined.
    const Files quoting = {{"tool", "echo \"$1:1:1: $(cat \"$1\") in $1\""}};
    const auto row = [&](const std::string& keys, const char* status) {
        return Case{.name = keys,
                    .config = config,
                    .text = "a\n",
                    .files = quoting,
                    .keys = "x" + lint + keys,
                    .status = status};
    };
    // A name with a leading dash reaches the script as ./-n.txt, so that programs do not read it
    // as an option. If the save fails, its error stays in view and the linter is not started.
    run_cases({
        row("", "Save modified buffer before linting?"),
        row("y", "xa in file.txt"),
        row("n", "a in file.txt"),
        row("^C", "Cancelled"),
        {.name = "a name is not taken for an option",
         .args = {"--"},
         .config = config,
         .file = "-n.txt",
         .text = "a\n",
         .files = quoting,
         .keys = lint,
         .status = "a in ./-n.txt"},
        {.name = "not after a failed save",
         .config = config,
         .text = "a\n",
         .files = quoting,
         .prepare = [](auto& disk) { disk.set_mode("file.txt", 0444); },
         .keys = "x" + lint + "y",
         .status = "Error writing file.txt: Permission denied",
         .hides = {"Linting"}},
    });
}

TEST(Linter, SaysWhyThereIsNothingToStepThrough)
{
    const auto row = [](const char* script, const char* message) {
        return Case{.name = script,
                    .config = config,
                    .text = text,
                    .files = {{"tool", script}},
                    .keys = lint,
                    .status = message,
                    .shows = {"Write Out"},
                    .hides = {"Linting"}};
    };
    // The long output must be read to its end though no line of it parses. Exit status 3 and death
    // by a signal discard even a message that could be parsed.
    run_cases({
        row("seq 100000", "Got 0 parsable lines from command: sh  tool"),
        row("echo file.txt:1:1: a; exit 3", "Error invoking 'sh  tool'"),
        row("echo file.txt:1:1: a; kill $$", "Error invoking 'sh  tool'"),
        {.name = "no syntax", .keys = lint, .status = "No linter is defined for this type of file"},
    });
}

} // namespace
} // namespace vesk::test
