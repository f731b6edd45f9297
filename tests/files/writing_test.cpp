/*
 * Checks what ends up on disk when the buffer or a selection is written, and above all what
 * remains when writing fails. Successful writes are tables of cases. Failures are provoked by a
 * file size limit, permissions, /dev/full and a small mounted disk that has been filled up;
 * afterwards the buffer must still count as modified and nothing may be lost without a copy. FIFOs
 * come last, with the test acting as the reader.
 */
#include "support/cases.hpp"
#include "support/tiny_disk.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace vesk::test {
namespace {

using Names = std::vector<std::string>;

const std::string long_line = std::string(3000, 'a') + '\n';
// Beyond this size a write fails with EFBIG, and SIGXFSZ would end a process that neither ignores
// nor handles it. The long line has 3001 bytes, so it cannot be written whole, while the short
// texts fit.
const std::vector<Limit> small_files{{RLIMIT_FSIZE, 2000}};

TEST(Writing, PutsTheTextWhereItIsWanted)
{
    // Appending to another file does not save the buffer: it stays modified, and file.txt keeps
    // its old text. With -L the unfinished last line is written as it is, yet counts as the
    // second.
    run_cases({
        {.name = "appending leaves the buffer its name and its changes",
         .text = "a\n",
         .files = {{"other", "old\n"}},
         .keys = "x ^O M-A 'other' Enter",
         .status = "Wrote 1 line",
         .title = "file.txt Modified",
         .on_disk = {{"other", "old\nxa\n"}, {"file.txt", "a\n"}}},
        {.name = "appending creates",
         .text = "a\n",
         .keys = "^O M-A '~/new' Enter",
         .on_disk = {{"../home/new", "a\n"}}},
        {.name = "prepending, with no temporary file left",
         .text = "a\n",
         .files = {{"other", "old\n"}},
         .keys = "^O M-P 'other' Enter",
         .on_disk = {{"other", "a\nold\n"}},
         .check = [](Editor& editor) { EXPECT_EQ(editor.disk().list("../tmp"), Names{}); }},
        {.name = "a last line without a line end counts",
         .args = {"-L"},
         .text = "a\nb",
         .keys = "^S",
         .status = "Wrote 2 lines",
         .on_disk = {{"file.txt", "a\nb"}}},
        {.name = "an emptied buffer",
         .text = "a\n",
         .keys = "^K ^S",
         .status = "Wrote 0 lines",
         .on_disk = {{"file.txt", ""}}},
        {.name = "the mini bar tells the count itself",
         .args = {"--minibar"},
         .text = "a\n",
         .keys = "Enter ^S",
         .shows = {"(2 lines)"},
         .hides = {"Wrote"}},
        {.name = "a new name takes the lock and the syntax along",
         .args = {"-G"},
         .config = "syntax c \"\\.c$\"\ncolor red \"a\"\n",
         .text = "ab\n",
         .keys = "^O '.c' Enter y",
         .title = "file.txt.c",
         .check =
             [](Editor& editor) {
                 // The lock has moved to the new name and none is left for the old one, whose file
                 // stays.
                 EXPECT_EQ(editor.disk().list(),
                           (Names{".file.txt.c.swp", "file.txt", "file.txt.c"}));
                 // The rule applies to names ending in .c, so a red first letter shows that the
                 // syntax was chosen anew.
                 EXPECT_EQ(editor.screen().style({1, 0}).foreground, 1);
             }},
    });
}

TEST(Writing, TakesJustTheSelection)
{
    // The first selection runs from the b to just behind the e. It gets a line end in the buffer's
    // DOS format, while the buffer itself keeps its text and name.
    run_cases({
        {.name = "one that ends inside a line gets a line end",
         .text = "abc\r\ndef\r\n",
         .keys = "Right M-A Down Right ^O 'part' Enter",
         .saved = "abc\r\ndef\r\n",
         .status = "Wrote 2 lines",
         .title = "file.txt",
         .on_disk = {{"part", "bc\r\nde\r\n"}}},
        {.name = "one that ends at a line's start gets none",
         .text = "abc\ndef\n",
         .keys = "Down M-A Up ^O 'part' Enter",
         .status = "Wrote 1 line",
         .on_disk = {{"part", "abc\n"}}},
        {.name = "nor does any without automatic newlines",
         .args = {"-L"},
         .text = "abc\n",
         .keys = "Right M-A ^O 'empty' Enter",
         .status = "Wrote 0 lines",
         .on_disk = {{"empty", ""}}},
    });
}

TEST(Writing, KeepsLinksAndPermissions)
{
    Editor editor{
        {.args = {"link"}, .files = {{"real", "a\n"}}, .prepare = [](const Sandbox& disk) {
             disk.set_mode("real", 0750);
             disk.make_symlink("link", "real");
         }}};
    // An unchanged inode shows that the file was rewritten in place and not replaced by a new one,
    // which could lose its owner, mode or hard links.
    const ino_t inode = editor.disk().status("real").st_ino;
    editor.press("x ^S");
    EXPECT_EQ(editor.disk().read("real"), "xa\n");
    EXPECT_EQ(editor.disk().status("real").st_ino, inode);
    EXPECT_EQ(editor.disk().status("real").st_mode & 0777, 0750u);
}

TEST(FailedWrite, SaysWhyAndKeepsTheBuffer)
{
    // Prepending first copies the old file to a temporary one. For large that copy already exceeds
    // the limit, so large itself stays untouched; for small the copy fits and the writing fails
    // later. Bsp*8 deletes the offered file.txt, and the two y's accept the different name and the
    // overwriting.
    const std::pair<const char*, const char*> attempts[] = {
        {"^S", "Error writing file.txt: File too large"},
        {"^O M-A 'small' Enter", "Error writing small: File too large"},
        {"^O M-P 'small' Enter", "Error writing small: File too large"},
        {"^O M-P 'large' Enter", "Error writing temp file: File too large"},
        {"^O Bsp*8 'locked' Enter y y", "Error writing locked: Permission denied"},
        {"^O M-A 'locked' Enter", "Error writing locked: Permission denied"},
        {"^O M-P 'locked' Enter", "Error writing locked: Permission denied"},
        {"^O M-P 'missing' Enter", "Error reading missing: No such file or directory"},
        {"^O M-P 'fifo' Enter", "Error writing fifo: FIFO"},
        {"^O M-P '/dev/zero' Enter", "Error writing /dev/zero: device file"},
    };
    for (const auto& [keys, message] : attempts) {
        SCOPED_TRACE(keys);
        // Made anew for each attempt, since a failed write can leave its target cut short.
        Editor editor{{.text = "one\n" + long_line,
                       .files = {{"small", "old\n"}, {"large", long_line}, {"locked", "old\n"}},
                       .limits = small_files}};
        editor.disk().set_mode("locked", 0444);
        editor.disk().make_fifo("fifo");
        editor.press(std::string{"x "} + keys);

        EXPECT_EQ(editor.status(), message);
        EXPECT_TRUE(contains(editor.title(), "file.txt Modified"));
        EXPECT_EQ(editor.row(1), "xone");
        EXPECT_EQ(editor.disk().read("large"), long_line);
        EXPECT_EQ(editor.disk().read("locked"), "old\n");
        EXPECT_FALSE(editor.disk().exists("missing"));

        // What a failed prepending has pushed out of the file is kept in the temporary one.
        const Names left = editor.disk().list("../tmp");
        // A failed append leaves the old text at the start of the file. Once prepending has
        // overwritten that start, the temporary copy is the only one left and has to be kept.
        const bool displaced = !editor.disk().read("small").starts_with("old\n");
        // An ASSERT, because left[0] is used below.
        ASSERT_EQ(left.size(), displaced ? 1u : 0u);
        if (displaced) {
            EXPECT_EQ(editor.disk().read("../tmp/" + left[0]), "old\n");
        }
    }
}

TEST(FailedWrite, LeavesNoStateThatCountsAsSaved)
{
    Editor editor{{.text = long_line, .limits = small_files}};
    // The undo brings back the text as it was opened, but the failed write has already cut the
    // file on disk, so leaving must still ask.
    editor.press("x ^S M-U ^X");
    EXPECT_EQ(editor.status(), "Save modified buffer?");
}

TEST(FailedWrite, IsRetriedWithoutAFalseAlarmOrTheLossOfTheBackup)
{
    Editor editor{
        {.args = {"-B"}, .text = "old\n", .files = {{"long", long_line}}, .limits = small_files}};
    // The backup is made before the write that fails, so from here on file.txt~ holds the only
    // intact copy of the old text.
    editor.press("^R 'long' Enter ^S");
    EXPECT_EQ(editor.status(), "Error writing file.txt: File too large");
    editor.press("M-U x");
    // The short text fits the limit again. The file differs from what was opened, but through the
    // editor's own attempt, so no question may come up; nor may the damaged file replace the good
    // backup.
    EXPECT_EQ(editor.saved(), "xold\n");
    EXPECT_EQ(editor.disk().read("file.txt~"), "old\n");

    // After a write that succeeded, the next save renews the backup as usual.
    editor.press("y ^S");
    EXPECT_EQ(editor.disk().read("file.txt~"), "xold\n");
}

TEST(FailedWrite, ToAFullDeviceIsNoSuccess)
{
    Editor editor{{.text = "a\n"}};
    // /dev/full accepts being opened and fails each write with ENOSPC. The write is part of
    // leaving, so its failure must also stop the editor from ending.
    editor.press("x ^X y M-A '/dev/full'");
    editor.send("Enter");
    editor.wait_for_text("Error writing /dev/full: No space left on device");
    // The signal makes the editor save what it holds to file.txt.save, which proves that the text
    // was still there and counted as unsaved.
    editor.send_signal(SIGTERM);
    EXPECT_EQ(editor.wait_for_exit(), 1);
    EXPECT_EQ(editor.disk().read("file.txt.save"), "xa\n");
}

TEST(FailedWrite, OnAFullDiskGivesAdviceThatWorks)
{
    const TinyDisk tiny;
    if (!tiny.is_mounted())
        GTEST_SKIP() << "Mounting is not allowed here";
    // Written before the disk is filled, so that f exists when saving to it runs out of room.
    tiny.write("f", "old\n");
    tiny.fill_with("filler");

    // Large enough that the space freed by cutting f cannot take it.
    const std::string text = std::string(100'000, 'a') + '\n';
    Editor editor{{.args = {tiny.path("f")}, .files = {{"long", text}}}};
    editor.press("^R 'long' Enter");
    editor.send("^S");
    // The two messages follow each other before the final advice, hence they are awaited in order.
    editor.wait_for_text("Error writing " + tiny.path("f") + ": No space left on device");
    editor.wait_for_text("File on disk has been truncated!");
    editor.settle();
    EXPECT_EQ(editor.status(), "Maybe ^T^Z, make room on disk, resume, then ^S^X");

    // From here the test follows the advice: suspend the editor, free the space, resume, then save
    // and leave.
    editor.press("^T ^Z");
    tiny.remove("filler");
    editor.signal(SIGCONT);
    editor.press("^S ^X");
    EXPECT_EQ(editor.wait_for_exit(), 0);
    // The long line was inserted at the top, so the old text follows it.
    EXPECT_EQ(tiny.read("f"), text + "old\n");
}

TEST(FailedWrite, OfTheTemporaryFileTruncatesNothing)
{
    const TinyDisk tiny;
    if (!tiny.is_mounted())
        GTEST_SKIP() << "Mounting is not allowed here";
    tiny.fill_with("filler");
    // TMPDIR puts the temporary file on the full disk while the target lies elsewhere, so the copy
    // fails before the target is touched.
    run_case({.name = "prepending",
              .text = "a\n",
              .files = {{"other", "old\n"}},
              .environment = {{"TMPDIR", tiny.path()}},
              .keys = "^O M-P 'other' Enter",
              .status = "Error writing temp file: No space left on device",
              .on_disk = {{"other", "old\n"}}});
    // The unfinished temporary file must be gone again.
    EXPECT_EQ(tiny.list(), Names{"filler"});
}

// Leaves the editor waiting for the FIFO to get a reader.
void start_writing_to_fifo(Editor& editor)
{
    editor.disk().make_fifo("fifo");
    editor.press("x ^O M-A 'fifo'");
    editor.send("Enter");
    editor.wait_for_text("Writing to FIFO...");
}

TEST(WritingToFifo, DeliversTheText)
{
    Editor editor{{.text = "a\n"}};
    start_writing_to_fifo(editor);
    // Opening the FIFO for reading releases the editor, and the read ends when the editor closes
    // its side.
    EXPECT_EQ(editor.disk().read("fifo"), "xa\n");
    editor.settle();
    EXPECT_EQ(editor.status(), "Wrote 1 line");
}

TEST(WritingToFifo, CanBeInterrupted)
{
    Editor editor{{.text = "a\n"}};
    start_writing_to_fifo(editor);
    editor.press("^C");
    EXPECT_EQ(editor.status(), "Interrupted");
}

TEST(WritingToFifo, OutlivesItsReader)
{
    // More than a pipe holds, so the editor is still writing when its reader goes away. The write
    // must then fail with EPIPE without SIGPIPE ending the editor.
    Editor editor{{.text = std::string(2'000'000, 'a')}};
    start_writing_to_fifo(editor);
    // Opens and closes at once: the reader is there just long enough to let the editor's open
    // succeed.
    close(open(editor.disk().path("fifo").c_str(), O_RDONLY));
    editor.settle();
    EXPECT_EQ(editor.status(), "Error writing fifo: Broken pipe");
}

} // namespace
} // namespace vesk::test
