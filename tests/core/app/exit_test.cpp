/*
 * Checks how the program ends: by the exit key, by a signal, by a crash, by a lost terminal or for
 * lack of memory. Exit tests look at the question about unsaved text, and Rescue tests at the
 * copies left on disk when nobody can be asked. Most Rescue tests change a buffer, end the program
 * through terminate and then read the files, so the order counts: the disk is meaningful once the
 * process is gone. Some prepare the child with limits, signal settings or a replaced standard
 * error to make the rescue harder.
 */
#include "support/cases.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vesk::test {
namespace {

using Names = std::vector<std::string>;

// An unnamed buffer is rescued under the process id. The same name serves a named buffer whose own
// directory cannot be written.
std::string unnamed_rescue_file(const Editor& editor)
{
    return "vesk." + std::to_string(editor.pid()) + ".save";
}

// Expects an orderly end, with status 1 and the terminal restored, even for crash signals. The
// process has exited on return, so its files can be read straight away.
void terminate(Editor& editor, int signal = SIGTERM)
{
    editor.send_signal(signal);
    EXPECT_EQ(editor.wait_for_exit(), 1);
    EXPECT_TRUE(editor.terminal_is_restored());
}

TEST(Exit, AsksOnlyAboutUnsavedText)
{
    // An entry of {} in on_disk demands that the file be absent, which checks for a leftover lock
    // or rescue file. Undoing back to the saved state counts as unmodified, but piped text has no
    // saved state to return to until it has been written once.
    run_cases({
        {.name = "No drops the changes, and the lock file",
         .args = {"-G"},
         .text = "a\n",
         .keys = "x ^X n",
         .on_disk = {{"file.txt", "a\n"}, {"file.txt.save", {}}, {".file.txt.swp", {}}},
         .exit_status = 0},
        {.name = "Yes offers the buffer's name, and saves all of it despite a mark",
         .text = "a\nb\n",
         .keys = "x M-A Down ^X y Enter",
         .on_disk = {{"file.txt", "xa\nb\n"}},
         .exit_status = 0},
        {.name = "Cancel", .text = "a\n", .keys = "x ^X ^C", .status = "Cancelled"},
        {.name = "Cancel at the name", .text = "a\n", .keys = "x ^X y ^C", .status = "Cancelled"},
        {.name = "changes that were undone", .text = "a\n", .keys = "x M-U ^X", .exit_status = 0},
        {.name = "a failed save keeps the buffer",
         .keys = "x ^X y 'no/f' Enter",
         .status = "Error writing no/f: No such file or directory",
         .rows = {"x"}},
        {.name = "piped text is unsaved even after an undo",
         .args = {"-"},
         .piped = "only copy\n",
         .keys = "x M-U ^X",
         .status = "Save modified buffer?"},
        {.name = "but is saved by a save",
         .args = {"-"},
         .piped = "only copy\n",
         .keys = "^S f Enter x M-U ^X",
         .on_disk = {{"f", "only copy\n"}},
         .exit_status = 0},
        {.name = "view mode", .args = {"-v", "-"}, .piped = "a\n", .keys = "^X", .exit_status = 0},
    });
}

TEST(Exit, SavesUnaskedOnRequest)
{
    run_case({.name = "a named buffer",
              .args = {"-t"},
              .text = "a\n",
              .keys = "x ^X",
              .on_disk = {{"file.txt", "xa\n"}},
              .exit_status = 0});

    Editor unnamed{{.args = {"-t"}}};
    // The message about the missing name passes quickly, so the keys are sent without settling and
    // the text is awaited first. Once the screen settles, the question has taken its place.
    unnamed.send("x ^X");
    unnamed.wait_for_text("No file name");
    unnamed.settle();
    EXPECT_EQ(unnamed.status(), "Save modified buffer?");
}

TEST(Rescue, SavesEveryModifiedBufferAndRemovesTheLocks)
{
    Editor editor{{.args = {"-G", "-F", "dos", "untouched"},
                   .files = {{"dos", "a\r\n"}, {"untouched", "b\n"}},
                   .prepare = [](const Sandbox& disk) { disk.set_mode("dos", 0640); }}};
    // Leaves two modified buffers, "dos" and an unnamed one, and has the help screen open when the
    // signal arrives.
    editor.press("x ^R Enter y M-< ^G");
    terminate(editor, SIGHUP);

    const std::string unnamed = unnamed_rescue_file(editor);
    // The full listing also proves that the locks are gone and that the unmodified buffer got no
    // copy.
    EXPECT_EQ(editor.disk().list(), (Names{"dos", "dos.save", "untouched", unnamed}));
    EXPECT_EQ(editor.disk().read("dos"), "a\r\n");
    EXPECT_EQ(editor.disk().read("dos.save"), "xa\r\n");
    EXPECT_EQ(editor.disk().read(unnamed), "y\n");
    EXPECT_EQ(editor.disk().status("dos.save").st_mode & 0777, 0640u);
    EXPECT_TRUE(
        contains(editor.screen().printed(), "Received SIGHUP or SIGTERM\n\nBuffer written"));
    for (const std::string& name : Names{"dos.save", unnamed})
        EXPECT_TRUE(contains(editor.screen().printed(), "\nBuffer written to " + name + '\n'));
}

TEST(Rescue, TakesNoPermissionsFromOtherFiles)
{
    Editor editor{{.files = {{"public", "a\n"}}}};
    // The unnamed buffer reads from "public" and then appends to it, yet it belongs to no file, so
    // its rescue copy must be readable by the owner alone.
    editor.press("'secret' ^R 'public' Enter ^O M-A 'public' Enter");
    terminate(editor);
    EXPECT_EQ(editor.disk().status(unnamed_rescue_file(editor)).st_mode & 0777, 0600u);
}

TEST(Rescue, PassesOverNamesThatAreTaken)
{
    Editor editor{{.file = "f", .text = "a\n", .files = {{"f.save", "earlier\n"}}}};
    // The link points to nothing, so a check that follows links would find the name free. The
    // rescue has to skip it and go on to ".2", without creating the target.
    editor.disk().make_symlink("f.save.1", "nowhere");
    editor.press("x");
    terminate(editor);
    EXPECT_EQ(editor.disk().list(), (Names{"f", "f.save", "f.save.1", "f.save.2"}));
    EXPECT_EQ(editor.disk().read("f.save"), "earlier\n");
    EXPECT_EQ(editor.disk().read("f.save.2"), "xa\n");
}

TEST(Rescue, FallsBackOnTheWorkingDirectory)
{
    Editor editor{{.file = "closed/f", .text = "a\n"}};
    // The directory can no longer be written to, so no copy can be placed beside the original.
    editor.disk().set_mode("closed", 0555);
    editor.press("x");
    terminate(editor);
    EXPECT_EQ(editor.disk().read(unnamed_rescue_file(editor)), "xa\n");
    EXPECT_EQ(editor.disk().status(unnamed_rescue_file(editor)).st_mode & 0777, 0600u);
}

TEST(Rescue, ClaimsNothingThatFailedAndGoesOn)
{
    // With the added x the large buffer needs more than the 1000 bytes allowed, so its copy fails.
    // Crossing this limit also raises SIGXFSZ, which ends a process by default and must not do so
    // here.
    Editor editor{{.args = {"large", "small"},
                   .files = {{"large", std::string(2000, 'a')}},
                   .limits = {{RLIMIT_FSIZE, 1000}}}};
    editor.press("x M-> y M->");
    terminate(editor);
    // Comparing the whole output makes sure that the failed copy is not mentioned.
    EXPECT_EQ(editor.screen().printed(),
              "Received SIGHUP or SIGTERM\n\nBuffer written to small.save\n");
    EXPECT_EQ(editor.disk().read("small.save"), "y\n");
}

TEST(Rescue, WritesNothingInRestrictedMode)
{
    Editor editor{{.args = {"-R", "-G"}, .text = "a\n"}};
    editor.press("x");
    terminate(editor);
    EXPECT_EQ(editor.disk().list(), Names{"file.txt"});
}

TEST(Rescue, SurvivesAClosedPipeForItsMessages)
{
    Editor editor{{.text = "a\n", .in_child = [] {
                       int ends[2];
                       // O_CLOEXEC closes both original ends when the editor is started, while the
                       // copy made by dup2 stays open. Standard error is then a pipe without a
                       // reader, where a write raises SIGPIPE or fails.
                       if (pipe2(ends, O_CLOEXEC) == 0)
                           dup2(ends[1], STDERR_FILENO);
                   }}};
    editor.press("x");
    terminate(editor);
    EXPECT_EQ(editor.disk().read("file.txt.save"), "xa\n");
}

TEST(Rescue, NeedsNoSignalWhenTheTerminalGoesAway)
{
    Editor editor{{.text = "a\n", .in_child = [] {
                       // SIGHUP is ignored first, because giving up the controlling terminal can
                       // itself send that signal. An ignored signal stays ignored across exec, so
                       // the editor has to notice the loss by itself.
                       std::signal(SIGHUP, SIG_IGN);
                       ioctl(STDIN_FILENO, TIOCNOTTY);
                   }}};
    editor.press("x");
    editor.hang_up();
    EXPECT_EQ(editor.wait_for_exit(), 1);
    EXPECT_EQ(editor.disk().read("file.txt.save"), "xa\n");
}

TEST(Rescue, IsNotHeldUpByAStalledTerminal)
{
    Editor editor{{.args = {"--preserve"}, .text = "a\n"}};
    // With --preserve the terminal keeps flow control, so ^S halts output instead of saving.
    editor.press("x ^S");
    // Sent without waiting for a reaction, as the halted screen cannot show one; the editor then
    // hangs in its own write when the signal comes.
    editor.send("Right");
    editor.wait_until_blocked();
    terminate(editor);
    EXPECT_EQ(editor.disk().read("file.txt.save"), "xa\n");
}

// Whatever is written to standard error then blocks for ever.
void clog_standard_error()
{
    int ends[2];
    if (pipe(ends) != 0)
        return;
    // Fills the pipe to its exact capacity, so this write succeeds and the next one blocks. Both
    // ends are left open on purpose: without a reader, later writes would fail instead of waiting.
    const std::string filling(fcntl(ends[1], F_GETPIPE_SZ), '.');
    if (write(ends[1], filling.data(), filling.size()) > 0)
        dup2(ends[1], STDERR_FILENO);
}

TEST(Rescue, ComesBeforeTheMessagesAndYieldsOnlyToACrash)
{
    Editor editor{{.text = "a\n", .in_child = clog_standard_error}};
    editor.press("x");
    editor.send_signal(SIGTERM);
    // Waits for the terminal instead of the exit, since the blocked message keeps the process
    // alive. The copy must already be complete by then.
    editor.wait_until([&] { return editor.terminal_is_restored(); });
    EXPECT_EQ(editor.disk().read("file.txt.save"), "xa\n");

    // A second ordinary signal changes nothing while the message is stuck; a crash signal ends the
    // process at once, with a status of its own.
    editor.send_signal(SIGHUP);
    editor.wait_until_blocked();
    editor.send_signal(SIGABRT);
    EXPECT_EQ(editor.wait_for_exit(), 11);
}

TEST(Rescue, FollowsACrash)
{
    for (const int signal : {SIGSEGV, SIGABRT}) {
        Editor editor{{.text = "a\n"}};
        editor.press("x");
        terminate(editor, signal);
        EXPECT_TRUE(contains(editor.screen().printed(),
                             "Sorry! Vesk crashed!  Code: " + std::to_string(signal) +
                                 ".  Please report a bug.\n"));
        EXPECT_EQ(editor.disk().read("file.txt.save"), "xa\n");
    }
}

TEST(Rescue, LeavesACrashAloneOnRequest)
{
    // The sanitizer option keeps AddressSanitizer from catching the fault itself. The expected
    // status is 128 plus the signal number, the usual way to report a death by signal.
    Editor editor{
        {.text = "a\n", .environment = {{"VESK_NOCATCH", ""}, {"ASAN_OPTIONS", "handle_segv=0"}}}};
    editor.press("x");
    editor.send_signal(SIGSEGV);
    EXPECT_EQ(editor.wait_for_exit(), 128 + SIGSEGV);
    EXPECT_EQ(editor.disk().list(), Names{"file.txt"});
}

TEST(Rescue, SucceedsWithNoMemoryLeft)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer cannot work within a limit on the address space";
#endif
    // How little is left, for the heap and for the stack, depends on where the limit falls.
    const std::string name(200, 'n');
    for (rlim_t kibibytes = 16'000; kibibytes < 16'160; kibibytes += 8) {
        SCOPED_TRACE(kibibytes);
        Editor editor{{.file = name, .text = "a\n", .limits = {{RLIMIT_AS, kibibytes * 1024}}}};
        // The output of "yes" never ends, so reading it in uses up the address space. The rescued
        // text is expected to hold the typed x and none of that output.
        editor.press("x ^T 'yes' Enter");
        EXPECT_EQ(editor.wait_for_exit(), 1);
        EXPECT_TRUE(editor.terminal_is_restored());
        EXPECT_TRUE(contains(editor.screen().printed(), "Vesk is out of memory!\n"));
        EXPECT_EQ(editor.disk().read(name + ".save"), "xa\n");
    }
}

} // namespace
} // namespace vesk::test
