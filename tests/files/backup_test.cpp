/*
 * Drives a real editor in a sandbox with key presses and then looks at what lies on disk beside
 * the saved file. The tests follow a backup from its making, with the old content, mode and time,
 * through its numbered names in a backup directory to the ways it can fail. Where several short
 * set-ups differ in little, a table goes to run_cases; where messages come and go, the test sends
 * keys and waits for each text in turn. Permissions, size limits and a full disk provoke the
 * failures, each chosen so that the backup fails for one known reason.
 */
#include "support/cases.hpp"
#include "support/tiny_disk.hpp"

#include <algorithm>

namespace vesk::test {
namespace {

using Names = std::vector<std::string>;

// A failed backup ends in this question: the tests below answer n to give up the save and y to
// save without a backup.
constexpr auto question = "Cannot make backup; continue and save actual file?";

// Equal times show that the backup was given the original's time, since a fresh copy would carry
// the moment of saving. st_mtime counts whole seconds, so smaller differences go unnoticed.
void expect_same_mode_and_time(const struct stat& backup, const struct stat& original)
{
    EXPECT_EQ(backup.st_mode, original.st_mode);
    EXPECT_EQ(backup.st_mtime, original.st_mtime);
}

TEST(Backup, HoldsThePreviousVersion)
{
    Editor editor{{.args = {"-B"}, .file = "f", .text = "a\n"}};
    editor.disk().set_mode("f", 0750);
    // Taken before the save, because writing f changes its modification time.
    const struct stat original = editor.disk().status("f");
    editor.press("x ^S");
    expect_same_mode_and_time(editor.disk().status("f~"), original);
    EXPECT_EQ(editor.disk().read("f~"), "a\n");

    // The backup moves on by one version: f now holds "xya", and f~ what the first save wrote.
    editor.press("y ^S");
    EXPECT_EQ(editor.disk().read("f~"), "xa\n");
}

TEST(Backup, OfAnotherFileTakesAfterThatFile)
{
    Editor editor{{.args = {"-B"}, .file = "f", .text = "a\n", .files = {{"f2", "secret\n"}}}};
    editor.disk().set_mode("f2", 0600);
    editor.disk().set_age("f2", 5000);
    const struct stat original = editor.disk().status("f2");
    // The prompt already holds the name f, so typing 2 makes it f2. The backup must then come from
    // f2 on disk and not from the buffer's own file.
    editor.press("^O 2 Enter y y");
    expect_same_mode_and_time(editor.disk().status("f2~"), original);
    EXPECT_EQ(editor.disk().read("f2~"), "secret\n");
}

TEST(Backup, IsMadeWhenThereIsSomethingToKeep)
{
    // An on_disk entry with {} as its content demands that the file is absent. In the last case
    // the directory is read-only, so the old backup cannot be removed, but its content can still
    // be overwritten.
    run_cases({
        {.name = "not unless asked", .text = "a\n", .keys = "^S", .on_disk = {{"file.txt~", {}}}},
        {.name = "not of a new file", .args = {"-B", "f"}, .keys = "^S", .on_disk = {{"f~", {}}}},
        {.name = "not in restricted mode",
         .args = {"-B", "-R"},
         .text = "a\n",
         .keys = "^S",
         .on_disk = {{"file.txt~", {}}}},
        {.name = "before appending, switched on at the prompt",
         .text = "a\n",
         .files = {{"log", "old\n"}},
         .keys = "^O M-B M-A 'log' Enter",
         .on_disk = {{"log~", "old\n"}}},
        {.name = "in place of a link, not through it",
         .args = {"-B"},
         .text = "a\n",
         .files = {{"victim", "mine\n"}},
         .prepare = [](const Sandbox& disk) { disk.make_symlink("file.txt~", "victim"); },
         .keys = "^S",
         .on_disk = {{"file.txt~", "a\n"}, {"victim", "mine\n"}}},
        {.name = "over a file that cannot be removed, when that is allowed",
         .config = "set backup\nset allow_insecure_backup\n",
         .text = "a\n",
         .files = {{"file.txt~", "older\n"}},
         .prepare = [](const Sandbox& disk) { disk.set_mode(".", 0555); },
         .keys = "x ^S",
         .on_disk = {{"file.txt~", "a\n"}}},
    });
}

TEST(Backup, OfAFileChangedOnDiskIsMadeOnlyWithAMark)
{
    for (const bool marked : {false, true}) {
        Editor editor{{.args = {"-B"}, .text = "a\n"}};
        // Changing the time after the file was opened makes it look changed by someone else.
        editor.disk().set_age("file.txt", 5000);
        editor.press(marked ? "x M-A" : "x");
        // No ^S was pressed, so saved() has to come before the look for the backup.
        EXPECT_EQ(editor.saved(), "xa\n");
        EXPECT_EQ(editor.disk().exists("file.txt~"), marked);
    }
}

TEST(Backup, GetsANumberedNameInTheBackupDirectory)
{
    Editor editor{{.args = {"-B", "-C", "~"}, .text = "a\n"}};
    editor.press("x ^S y ^S");
    // The backup is named after the full path with each slash replaced: /d/file.txt~ becomes
    // !d!file.txt~. The second save finds that name taken and adds .1.
    std::string name = editor.disk().path("file.txt~");
    std::ranges::replace(name, '/', '!');
    EXPECT_EQ(editor.disk().read("../home/" + name), "a\n");
    EXPECT_EQ(editor.disk().read("../home/" + name + ".1"), "xa\n");

    run_case({.name = "which has to be a directory",
              .args = {"-C", "./file.txt"},
              .text = "a\n",
              .exit_status = 1,
              .printed = "Invalid backup directory: ./file.txt\n"});
}

TEST(FailedBackup, IsTriedAgainAtHome)
{
    Editor editor{{.args = {"-B"}, .file = "closed/f", .text = "a\n"}};
    // Mode 0555 forbids new names in the directory, but f itself stays writable. So the backup
    // fails there while the save still succeeds.
    editor.disk().set_mode("closed", 0555);
    editor.send("x ^S");
    // Each message is soon replaced by the next, so they are awaited one by one before the final
    // status is compared.
    editor.wait_for_text("Cannot make regular backup");
    editor.wait_for_text("Trying again in your home directory");
    editor.settle();
    EXPECT_EQ(editor.status(), "Wrote 1 line");

    const Names at_home = editor.disk().list("../home");
    ASSERT_EQ(at_home.size(), 1u);
    EXPECT_TRUE(at_home[0].starts_with("f~"));
    EXPECT_EQ(editor.disk().read("../home/" + at_home[0]), "a\n");
}

TEST(FailedBackup, StopsTheSaveAndLeavesNoPartialCopy)
{
    const std::string text(3000, 'a');
    Editor editor{{.args = {"-B"}, .text = text, .limits = {{RLIMIT_FSIZE, 2000}}}};
    // ^K empties the buffer, so the new text would fit under the limit of 2000 bytes. What breaks
    // it is the backup of the 3000 bytes on disk.
    editor.send("^K ^S");
    editor.wait_for_text("[ Cannot make backup ]");
    editor.wait_for_text("[ File too large ]");
    editor.settle();
    EXPECT_EQ(editor.status(), question);

    editor.press("n");
    EXPECT_EQ(editor.status(), "Cannot make backup: File too large");
    EXPECT_TRUE(contains(editor.title(), "Modified"));
    EXPECT_EQ(editor.disk().read("file.txt"), text);
    EXPECT_EQ(editor.disk().list(), Names{"file.txt"});
    EXPECT_EQ(editor.disk().list("../home"), Names{});
}

TEST(FailedBackup, CanBeDoneWithout)
{
    Editor editor{{.args = {"-B"}, .text = "a\n"}};
    // Write permission without read permission stops the copying but not the save.
    editor.disk().set_mode("file.txt", 0200);
    editor.send("x ^S");
    editor.wait_for_text("Cannot read original file");
    editor.settle();
    EXPECT_EQ(editor.status(), question);

    editor.press("y");
    // The test itself must be able to read the file again.
    editor.disk().set_mode("file.txt", 0600);
    EXPECT_EQ(editor.disk().read("file.txt"), "xa\n");
}

TEST(FailedBackup, OnAFullDiskLeavesTheFileAloneWithoutAsking)
{
    const TinyDisk tiny;
    if (!tiny.is_mounted())
        GTEST_SKIP() << "Mounting is not allowed here";
    tiny.write("f", "old\n");
    // Filling comes after f is written, so that f exists but no room is left for a copy of it.
    tiny.fill_with("filler");
    run_case({.name = "with no home to turn to",
              .args = {"-B", tiny.path("f")},
              .environment = {{"HOME", ""}},
              .keys = "x ^S",
              .status = "Cannot make backup: No space left on device",
              .title = "Modified"});
    EXPECT_EQ(tiny.read("f"), "old\n");
}

} // namespace
} // namespace vesk::test
