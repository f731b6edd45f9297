/*
 * Checks which configuration file is read, how its lines are parsed, and how mistakes are
 * reported, both in the status row at the start and as a list on leaving. Files are laid out in a
 * sandbox whose `../home` and `../xdg` stand in for the user's directories. A later group covers
 * `include`, where syntax files are scanned at the start but a syntax's rules are read only once
 * it is used, which shows in the order of the complaints.
 */
#include "support/cases.hpp"
#include "support/configuration.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>

namespace vesk::test {
namespace {

// A configuration that shows, on F4, that it has been read.
std::string typing(const std::string& text)
{
    return "bind F4 \"" + text + "\" main\n";
}

TEST(RcFiles, OnlyTheFirstUsableFileOfTheUserIsRead)
{
    // The paths are relative to the editor's working directory, which lies beside `home` and
    // `xdg`. Each file types its own name on F4, so the row shows which one was read.
    const Files::value_type dotfile{"../home/.veskrc", typing("dotfile")};
    const Files::value_type xdg{"../xdg/vesk/veskrc", typing("xdg")};
    const Files::value_type dotconfig{"../home/.config/vesk/veskrc", typing("dotconfig")};
    // The first three cases drop one file at a time from the front, so each time the next in line
    // has to take over.
    run_cases({
        {.name = "the home directory comes first",
         .files = {dotfile, xdg, dotconfig},
         .keys = "F4",
         .rows = {"dotfile"}},
        {.name = "then XDG_CONFIG_HOME", .files = {xdg, dotconfig}, .keys = "F4", .rows = {"xdg"}},
        {.name = "then ~/.config", .files = {dotconfig}, .keys = "F4", .rows = {"dotconfig"}},
        {.name = "an unreadable file is passed over in silence",
         .files = {dotfile, xdg},
         .prepare = [](const Sandbox& disk) { disk.set_mode("../home/.veskrc", 0); },
         .keys = "F4",
         .rows = {"xdg"},
         .hides = {"Mistakes"}},
        {.name = "a directory is reported and passed over",
         .files = {{"../home/.veskrc/inside", ""}, xdg},
         .keys = "F4 ^X n",
         .exit_status = 0,
         .printed = "/home/.veskrc\" is a directory"},
        {.name = "-f reads its file alone",
         .args = {"-f", "mine"},
         .files = {dotfile, {"mine", "set linenumbers\n"}},
         .keys = "x F4",
         .status = "Unbound key: F4",
         .rows = {" 1 x"}},
        {.name = "-I reads nothing",
         .args = {"-I"},
         .files = {dotfile},
         .keys = "F4",
         .status = "Unbound key: F4"},
    });
}

TEST(RcFiles, TheFileGivenOnTheCommandLineMustExist)
{
    run_cases({
        {.name = "missing",
         .args = {"-f", "missing"},
         .exit_status = 1,
         .printed = "Specified rcfile does not exist\n"},
        {.name = "a device does not keep the editor from starting",
         .args = {"-f", "/dev/null"},
         .keys = "^X",
         .exit_status = 0,
         .printed = "\"/dev/null\" is a device file\n"},
    });
}

// The stream is a temporary and closes at the end of its statement, so the contents are on disk
// before the file is bound over the target.
bool mount_over(const char* target, const char* name, std::string_view contents)
{
    std::ofstream{name} << contents;
    return mount(name, target, "", MS_BIND, nullptr) == 0;
}

// Leaves the file "unlisted" when it has hidden the test user's account, which takes root.
void hide_accounts()
{
    // The chain stops at the first failure, so nothing is mounted unless the process has a mount
    // namespace of its own, made private so that mounts do not spread to the rest of the system.
    // Lookups are then confined to files and the account file is emptied. The final `getpwuid`
    // confirms that the account is really gone before the marker is made.
    if (unshare(CLONE_NEWNS) == 0 && mount("", "/", "", MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount_over("/etc/nsswitch.conf", "sources", "passwd: files\n") &&
        mount_over("/etc/passwd", "accounts", "") && !getpwuid(test_user().uid))
        close(creat("unlisted", 0644));
}

TEST(RcFiles, WithoutAHomeTheComplaintIsItsOwnSummary)
{
    // With both variables unset, the account database is the one place left to find a home, hence
    // the need to hide the account.
    Editor editor{{.environment = {{"HOME", std::nullopt}, {"XDG_CONFIG_HOME", std::nullopt}},
                   .in_child = hide_accounts}};
    if (!editor.disk().exists("unlisted"))
        GTEST_SKIP() << "Cannot hide the user's account here";
    const std::string complaint = "I can't find my home directory!  Wah!";
    // Elsewhere the status names the file that holds mistakes; here there is no file, so the
    // complaint itself is shown.
    EXPECT_EQ(editor.status(), complaint);
    EXPECT_EQ(mistakes_on_leaving(editor), Lines{complaint});
}

TEST(RcFiles, LinesAreReadLeniently)
{
    using namespace std::string_literals;
    // The `s` suffix keeps the text after the NUL, where a plain literal would be cut short. The
    // NUL ends its own line, so `nohelp` still works. In the row, three columns of number margin
    // are followed by a tab of three.
    run_case({.name = "blanks, comments, DOS line ends, a NUL and no final line feed",
              .config = " \t\r\n  # set nonsense\r\n\tset  tabsize\t3\r\nset nohelp\0x\n"
                        "set linenumbers\r"s,
              .text = "\tx\n",
              .status = "Read 1 line",
              .rows = {" 1    x"},
              .hides = {"^G Help"}});
}

TEST(RcFiles, MistakesAreAnnouncedAndTheRestTakesEffect)
{
    // The wide screen leaves room for the sandbox's path in the status. Commands are
    // case-sensitive, so `Set` is unknown, and only the command is quoted, not the escape sequence
    // after it.
    Editor editor{{.config = "sett nohelp\n\n# fine\nset linenumbers\nSet \033[31m\n",
                   .text = "a\n",
                   .size = {24, 200}}};
    EXPECT_EQ(editor.status(), "Mistakes in '" + editor.disk().path("../home/.veskrc") + "'");
    EXPECT_EQ(editor.row(1), " 1 a");
    EXPECT_EQ(mistakes_on_leaving(editor),
              (Lines{"Error in ~/.veskrc on line 1: Command \"sett\" not understood",
                     "Error in ~/.veskrc on line 5: Command \"Set\" not understood"}));
}

TEST(RcFiles, IncludedFilesAreReadInSortedOrderAndHoldOnlySyntaxes)
{
    // Both syntaxes fit the file and the later one wins, so blue shows that `b.rc` was read after
    // `a.rc`, although it is listed first here. A `color` line after the include does not extend
    // an included syntax.
    Editor editor{{.config = "include \"~/my syntaxes/*.rc\"\n"
                             "color red \"x\"\n",
                   .text = "x\n",
                   .files = {{"../home/my syntaxes/b.rc", "syntax b \"txt\"\n"
                                                          "color blue \"x\"\n"
                                                          "color nothing \"x\"\n"},
                             {"../home/my syntaxes/a.rc", "set linenumbers\n"
                                                          "include other\n"
                                                          "syntax a \"txt\"\n"
                                                          "color green \"x\"\n"}}}};
    EXPECT_EQ(colours_of_text(editor), Lines{"b"});

    const std::string in_a = "Error in ~/my syntaxes/a.rc on line ";
    // The complaint about `b.rc` comes last, after a later line of the main file, because the
    // rules of `b` are read only when the text is coloured.
    EXPECT_EQ(
        mistakes_on_leaving(editor),
        (Lines{
            in_a + "1: Command \"set\" not allowed in included file",
            in_a + "2: Command \"include\" not allowed in included file",
            "Error in ~/.veskrc on line 2: A 'color' command requires a preceding 'syntax' command",
            "Error in ~/my syntaxes/b.rc on line 3: Color \"nothing\" not understood"}));
}

TEST(RcFiles, MistakesOfInclude)
{
    // An entry without a message must cause no complaint. A pattern that matches nothing is told
    // apart from one whose directory is missing, and words after the path are ignored.
    expect_mistakes(
        {
            {"include *.none", "Error reading *.none: No such file or directory"},
            {"include missing/*", "Error expanding missing/*: No such file or directory"},
            {"include .", "\".\" is a directory"},
            {"include /dev/null", "\"/dev/null\" is a device file"},
            {"include " + std::string(4097, 'x'), "Path is too long"},
            {"include \"empty", "Argument '\"empty' has an unterminated \""},
            {"include empty and more"},
        },
        {.files = {{"empty", ""}}});
}

TEST(RcFiles, ASyntaxWhoseFileHasGoneColoursNothing)
{
    Editor editor{{.config = "include c.rc\n",
                   .files = {{"c.rc", "syntax c \"\\.c$\"\ncolor red \"x\"\n"}, {"a.c", "x\n"}}}};
    // The file was there when the include was read, but its rules are needed only once `a.c` is
    // opened.
    editor.disk().remove("c.rc");
    editor.press("^R M-F 'a.c' Enter");
    EXPECT_EQ(colours_of_text(editor), Lines{"."});
    // Two buffers are open by now, so leaving takes two `^X`.
    EXPECT_EQ(mistakes_on_leaving(editor, "^X ^X"),
              Lines{"Error reading c.rc: No such file or directory"});
}

} // namespace
} // namespace vesk::test
