/*
 * Checks what the editor makes of the bytes it reads, from plain files, unusable ones and FIFOs.
 * Ordinary files go through tables of cases that compare the report, the screen and the bytes
 * saved again. The FIFO tests drive an Editor step by step, because there the order of events
 * matters: the editor must first be waiting in the read, then a writer supplies text or ^C breaks
 * it off.
 */
#include "support/cases.hpp"
#include "support/owned_fd.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>

namespace vesk::test {
namespace {

using namespace std::string_literals;

TEST(Reading, FilesComeBackByteForByte)
{
    // Together with the tail added below this makes three lines: the empty one, bytes 0 to 10 (10
    // being the line feed), and the rest. The leading bare line feed also means that the text is
    // not in DOS or Mac format, so the lone carriage return at 13 has to survive as an ordinary
    // byte.
    std::string every_byte = "\n";
    for (int byte = 0; byte < 256; ++byte)
        every_byte += static_cast<char>(byte);

    // E2 82 begins a three-byte UTF-8 character that never gets its third byte; the line feed
    // after it must still end the line.
    const std::pair<std::string, const char*> files[] = {
        {"", "Read 0 lines"},
        {"a\r\n\r\n", "Read 2 lines (converted from DOS format)"},
        {"a\r", "Read 1 line (converted from Mac format)"},
        {every_byte + "\xE2\x82\n", "Read 3 lines"},
    };
    // The same bytes are invalid in one locale and merely non-ASCII in the other; neither may
    // alter what is saved.
    for (const char* locale : {"C.UTF-8", "C"})
        for (const auto& [bytes, report] : files)
            run_case({.name = report + " in "s + locale,
                      .text = bytes,
                      .environment = {{"LC_ALL", locale}},
                      .saved = bytes,
                      .status = report});
}

TEST(Reading, FollowsTheOptions)
{
    // When a DOS file is inserted, the buffer's own format decides: a buffer that has been read as
    // Unix saves b with a bare line feed, while a new and empty one takes over the carriage
    // returns.
    run_cases({
        {.name = "a final line end is added, which is no change",
         .text = "x",
         .saved = "x\n",
         .status = "Read 1 line",
         .hides = {"Modified"}},
        {.name = "unix", .args = {"-u"}, .text = "a\r\n", .saved = "a\n"},
        {.name = "noconvert", .args = {"-N"}, .text = "a\r\n", .saved = "a\r\n", .rows = {"a^M"}},
        {.name = "noread", .args = {"-n"}, .text = "a\n", .keys = "x", .saved = "x\n"},
        {.name = "minibar", .args = {"--minibar"}, .text = "a\n", .hides = {"Read 1"}},
        {.name = "an inserted file takes on the buffer's format",
         .text = "a\n",
         .files = {{"dos", "b\r\n"}},
         .keys = "^R 'dos' Enter",
         .saved = "b\na\n",
         .status = "Read 1 line (converted from DOS format)"},
        {.name = "unless the buffer has none yet",
         .args = {"file.txt"},
         .files = {{"dos", "b\r\n"}},
         .keys = "^R 'dos' Enter",
         .saved = "b\r\n"},
    });
}

TEST(Reading, SaysWhatIsWrongWithAFile)
{
    // The mode is captured by value, because the returned function runs after with_mode has ended.
    const auto with_mode = [](mode_t mode) {
        return [mode](const Sandbox& disk) { disk.set_mode("file.txt", mode); };
    };
    // Opening /proc/self/mem succeeds, but reading it from offset 0 fails, as nothing is mapped
    // there. That gives an error after the open.
    run_cases({
        {.name = "new", .args = {"f"}, .status = "New File", .on_disk = {{"f", {}}}},
        {.name = "directory",
         .args = {"."},
         .status = "\".\" is a directory",
         .title = "New Buffer"},
        {.name = "device", .args = {"/dev/zero"}, .status = "\"/dev/zero\" is a device file"},
        {.name = "unreadable, so the buffer must not get its name",
         .text = "a\n",
         .prepare = with_mode(0200),
         .status = "Error reading file.txt: Permission denied",
         .title = "New Buffer"},
        {.name = "unwritable",
         .text = "a\n",
         .prepare = with_mode(0444),
         .status = "File 'file.txt' is unwritable",
         .rows = {"a"}},
        {.name = "which does not matter for viewing",
         .args = {"-v"},
         .text = "a\n",
         .prepare = with_mode(0444),
         .status = "Read 1 line"},
        {.name = "missing, for inserting",
         .keys = "^R f Enter",
         .status = "File \"f\" not found",
         .hides = {"Modified"}},
        {.name = "failing in mid-read",
         .keys = "^R '/proc/self/mem' Enter",
         .status = "Input/output error"},
    });
}

// Opening a FIFO for reading waits for a writer, so the editor is still busy with the command on
// return. The caller has to supply a writer or press ^C. The FIFO must not exist beforehand.
void start_reading_fifo(Editor& editor)
{
    editor.disk().make_fifo("fifo");
    editor.send("^R 'fifo' Enter");
    editor.wait_for_text("Reading from FIFO...");
}

TEST(ReadingFifo, WaitsForAWriter)
{
    Editor editor;
    start_reading_fifo(editor);
    editor.press("^C");
    EXPECT_EQ(editor.status(), "Interrupted");

    // The helper makes the FIFO anew, which would fail if the old one were still there.
    editor.disk().remove("fifo");
    start_reading_fifo(editor);
    // The write lets the editor's open go through, and the closing after it is the end of file
    // that completes the read.
    editor.disk().write("fifo", "late\n");
    editor.wait_for_text("Read 1 line");
    editor.settle();
    EXPECT_EQ(editor.row(1), "late");
}

// Interrupts the reading once the text has been taken in.
void interrupt_reading_after(Editor& editor, std::string_view text)
{
    // This descriptor stays open past the ^C. If it were closed earlier, the editor would see the
    // end of the file and finish normally instead of being interrupted.
    const OwnedFd writer{open(editor.disk().path("fifo").c_str(), O_WRONLY)};
    // A failing ASSERT_EQ leaves this function only, not the test that called it.
    ASSERT_EQ(write(writer.get(), text.data(), text.size()), std::ssize(text));
    // FIONREAD tells how many bytes are still in the pipe. Starting from -1 keeps a failed call
    // from looking like an emptied pipe.
    editor.wait_until([&] {
        int unread = -1;
        ioctl(writer.get(), FIONREAD, &unread);
        return unread == 0;
    });
    editor.send("^C");
    editor.wait_for_text("Interrupted");
    editor.settle();
}

TEST(ReadingFifo, KeepsWhatCameBeforeAnInterrupt)
{
    Editor editor;
    start_reading_fifo(editor);
    interrupt_reading_after(editor, "so far");
    EXPECT_EQ(editor.row(1), "so far");
}

TEST(ReadingFifo, AFileReadInPartIsNotSavedOverItUnasked)
{
    Editor editor{{.args = {"-G"}}};
    editor.disk().make_fifo("fifo");
    editor.send("^R M-F 'fifo' Enter");
    editor.wait_for_text("Reading from FIFO...");
    interrupt_reading_after(editor, "part\n");
    EXPECT_TRUE(contains(editor.title(), "fifo Modified"));
    // The lock file must mark the buffer as modified too, although nothing has been typed into it.
    EXPECT_EQ(editor.disk().read(".fifo.swp").substr(1007, 1), "U");

    // Both ways of saving must ask, and the n leaves the buffer unsaved, so that the second round
    // and the ^X after it start from the same state.
    for (const char* save : {"^S", "^O Enter"}) {
        editor.press(save);
        EXPECT_EQ(editor.status(), "File was modified since you opened it; continue saving?");
        editor.press("n");
    }
    editor.press("^X");
    EXPECT_EQ(editor.status(), "Save modified buffer?");
}

} // namespace
} // namespace vesk::test
