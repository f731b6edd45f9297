/*
 * Compares the lock files that the editor keeps beside open files with records built here byte by
 * byte. make_record lays out the fields that the question about another owner shows, and record_of
 * completes them to what a running editor should have written. With these the tests follow a lock
 * through opening, saving, renaming and leaving, let two editors meet over one file, and plant
 * locks of other owners. The last tests make locks unusable, or impossible to write or delete, and
 * check that editing goes on regardless.
 */
#include "support/cases.hpp"

#include <pwd.h>
#include <unistd.h>

namespace vesk::test {
namespace {

const std::string lock = ".file.txt.swp";

// Overwrites bytes in place, so the record keeps its length as long as the field ends within it.
// An empty field changes nothing and leaves the zeros that were there.
void put(std::string& record, std::size_t offset, const std::string& bytes)
{
    record.replace(offset, bytes.size(), bytes);
}

// Fields that are not set stay zero, which also ends the shorter strings. The program's name
// starts at byte 2, behind the mark "b0".
std::string make_record(const std::string& program, std::uint32_t pid, const std::string& user)
{
    std::string record(1024, '\0');
    put(record, 0, "b0" + program);
    // The number is stored lowest byte first whatever the machine: 4000000001, which is
    // 0xEE6B2801, becomes 01 28 6B EE.
    for (int i = 0; i < 4; ++i)
        record[24 + i] = static_cast<char>(pid >> (8 * i));
    put(record, 28, user);
    return record;
}

std::string login_name()
{
    // Cut to 16 characters, the length at which the question also cuts a name: "sixteen-letters-X"
    // loses its X.
    return std::string{getpwuid(test_user().uid)->pw_name}.substr(0, 16);
}

// Adds host, file name and the U for modified text at their offsets. The file is given as the
// editor was told it, so "dir/a" keeps its directory.
std::string record_of(const Editor& editor, const std::string& file, bool modified = false)
{
    // gethostname may leave a name that is too long without an end. The array starts as zeros and
    // its last byte is held back, so the string ends in any case.
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    std::string record = make_record("vesk 8.0", editor.pid(), login_name());
    put(record, 68, std::string{host}.substr(0, 31));
    put(record, 108, file);
    put(record, 1007, modified ? "U" : "");
    return record;
}

std::string question_about(const Editor& owner)
{
    return "File file.txt is being edited by " + login_name() + " (with vesk 8.0, PID " +
           std::to_string(owner.pid()) + "); open anyway?";
}

const std::string foreign = make_record("ed 1", 7, "ann");

TEST(LockFile, FollowsTheBufferFromOpeningToLeaving)
{
    Editor editor{{.args = {"-G"}, .file = "dir/a", .text = "one\n"}};
    EXPECT_EQ(editor.disk().read("dir/.a.swp"), record_of(editor, "dir/a"));
    // ALLPERMS masks out the file type, leaving the permission bits to compare.
    EXPECT_EQ(editor.disk().status("dir/.a.swp").st_mode & ALLPERMS, 0644U);

    editor.press("x ^S");
    EXPECT_EQ(editor.disk().read("dir/.a.swp"), record_of(editor, "dir/a", true));

    // ^K clears the offered name before b is typed. Saving under a new name moves the lock along
    // with it, and the new record starts without the U.
    editor.press("^O ^K b Enter y");
    EXPECT_FALSE(editor.disk().exists("dir/.a.swp"));
    EXPECT_EQ(editor.disk().read(".b.swp"), record_of(editor, "b"));

    editor.press("^X");
    EXPECT_EQ(editor.wait_for_exit(), 0);
    EXPECT_FALSE(editor.disk().exists(".b.swp"));
}

TEST(LockFile, TwoEditorsWarnEachOther)
{
    // The question has to fit whole, or the file's name in it would be shortened.
    const Size wide{24, 120};
    Editor first{{.args = {"-G"}, .text = "one\n", .size = wide}};
    // The second editor is given the first one, so that both work in the same sandbox and meet at
    // the same lock.
    Editor second{first, {.args = {"-G", "file.txt"}, .size = wide}};
    EXPECT_EQ(second.status(), question_about(first));

    second.press("y");
    EXPECT_EQ(second.text_rows(), std::vector<std::string>{"one"});
    // The y made the second editor the owner of the lock, so the first is now asked about the
    // second, although it opened the file earlier.
    first.press("^R M-F 'file.txt' Enter");
    EXPECT_EQ(first.status(), question_about(second));

    first.press("^C");
    EXPECT_EQ(first.status(), "");
    // Declining must leave the second editor's lock untouched, and M-. then shows that no further
    // buffer was opened.
    EXPECT_EQ(first.disk().read(lock), record_of(second, "file.txt"));
    first.press("M-.");
    EXPECT_EQ(first.status(), "No more open file buffers");
}

TEST(LockFile, TheQuestionNamesTheOwner)
{
    const auto row = [](const std::string& record, int columns, const std::string& question) {
        return Case{.name = question,
                    .args = {"-G"},
                    .file = "abcdefghijk.txt",
                    .text = "",
                    .files = {{".abcdefghijk.txt.swp", record}},
                    .size = {24, columns},
                    .status = question};
    };
    // 68 bytes are enough for a record. Apart from the file name, the question about ann takes 61
    // columns: a width of 72 leaves room for ten more with one to spare, hence "...ijk.txt", while
    // 65 leaves three and the name shrinks to "_". Control characters must appear as ^[ and the
    // like, and %s as plain text.
    run_cases({
        row(make_record("0123456789X", 4'000'000'001, "sixteen-letters-X").substr(0, 68), 120,
            "File abcdefghijk.txt is being edited by sixteen-letters- (with 0123456789, "
            "PID 4000000001); open anyway?"),
        row(foreign, 72, "File ...ijk.txt is being edited by ann (with ed 1, PID 7); open anyway?"),
        row(foreign, 65, "File _ is being edited by ann (with ed 1, PID 7); open anyway?"),
        row(make_record("%s%n\a", 7, "\x1b[2J\n"), 120,
            "File abcdefghijk.txt is being edited by ^[[2J^J (with %s%n^G, PID 7); open anyway?"),
    });
}

TEST(LockFile, OnlyOurOwnLocksComeAndGo)
{
    // Where the record of another owner is expected unchanged, the editor must neither rewrite nor
    // delete it. A cancelled start still has to clean up the locks it made itself.
    run_cases({
        {.name = "none without the option", .text = "", .on_disk = {{lock, std::nullopt}}},
        {.name = "view mode neither asks nor locks",
         .args = {"-G", "-v"},
         .text = "one\n",
         .files = {{lock, foreign}},
         .rows = {"one"},
         .on_disk = {{lock, foreign}}},
        {.name = "No skips the file",
         .args = {"-G"},
         .text = "one\n",
         .files = {{lock, foreign}},
         .keys = "n",
         .title = "New Buffer",
         .on_disk = {{lock, foreign}}},
        {.name = "Cancel at start-up leaves, and unlocks the files opened before",
         .args = {"-G", "a", "b"},
         .text = "one\n",
         .files = {{lock, foreign}},
         .keys = "^C",
         .on_disk = {{lock, foreign}, {".a.swp", std::nullopt}, {".b.swp", std::nullopt}},
         .exit_status = 0},
        {.name = "closing one buffer unlocks one file",
         .args = {"-G", "a", "b"},
         .keys = "^X",
         .on_disk = {{".a.swp", std::nullopt}},
         .check = [](Editor& editor) { EXPECT_TRUE(editor.disk().exists(".b.swp")); }},
        {.name = "a lock that has vanished is no error",
         .args = {"-G", "a", "b"},
         .check =
             [](Editor& editor) {
                 editor.disk().remove(".a.swp");
                 editor.press("^X");
                 EXPECT_EQ(editor.status(), "b -- 0 lines");
             }},
        {.name = "saving under a locked name warns and takes over",
         .args = {"-G"},
         .files = {{lock, foreign}},
         .keys = "x ^O 'file.txt' Enter",
         .status = "Someone else is also editing this file",
         .on_disk = {{"file.txt", "x\n"}},
         .check =
             [](Editor& editor) {
                 // After the warning the save goes through, and the record now names this editor
                 // instead of ann.
                 EXPECT_EQ(editor.disk().read(lock), record_of(editor, "file.txt"));
             }},
    });
}

TEST(LockFile, AnUnusableLockIsLeftAloneAndCostsOnlyTheLock)
{
    const std::string ignored = "Bad lock file is ignored: ./" + lock;
    // Each row spoils the lock in its own way but expects the same afterwards: the file can be
    // edited and saved, and the lock still exists after leaving, since it is not the editor's to
    // delete.
    const auto row = [](const char* name, std::function<void(const Sandbox&)> prepare,
                        const std::string& message) {
        return Case{.name = name,
                    .args = {"-G"},
                    .text = "one\n",
                    .prepare = std::move(prepare),
                    .status = message,
                    .rows = {"one"},
                    .check = [](Editor& editor) {
                        editor.press("x ^S ^X");
                        EXPECT_EQ(editor.wait_for_exit(), 0);
                        EXPECT_EQ(editor.disk().read("file.txt"), "xone\n");
                        EXPECT_TRUE(editor.disk().exists(lock));
                    }};
    };
    // 67 bytes are one too few for a record. Opening a FIFO for reading normally waits for a
    // writer, so the editor must get past it without hanging.
    run_cases({
        row(
            "too short", [](auto& disk) { disk.write(lock, foreign.substr(0, 67)); }, ignored),
        row(
            "another kind", [](auto& disk) { disk.write(lock, "b1" + foreign); }, ignored),
        row(
            "a FIFO", [](auto& disk) { disk.make_fifo(lock); }, ignored),
        row(
            "a link", [](auto& disk) { disk.make_symlink(lock, "elsewhere"); }, ignored),
        row(
            "unreadable", [](auto& disk) { disk.write(lock, foreign, 0); },
            "Error opening lock file ./" + lock + ": Permission denied"),
    });
}

TEST(LockFile, FailuresToWriteOrDeleteAreReported)
{
    {
        // A record has 1024 bytes, so a limit of 100 breaks off the writing. The part already
        // written must be removed, or it would stay behind as a bad lock.
        Editor editor{{.args = {"-G"}, .text = "one\n", .limits = {{RLIMIT_FSIZE, 100}}}};
        EXPECT_EQ(editor.status(), "Error writing lock file ./" + lock + ": File too large");
        EXPECT_EQ(editor.text_rows(), std::vector<std::string>{"one"});
        EXPECT_FALSE(editor.disk().exists(lock));
    }
    Editor editor{{.args = {"-G"}, .text = "one\n"}};
    // A read-only directory prevents deleting the lock, while file.txt in it can still be written.
    // The first change to the text renews the lock, which is when the failure shows.
    editor.disk().set_mode(".", 0555);
    editor.press("x");
    EXPECT_EQ(editor.status(), "Error deleting lock file ./" + lock + ": Permission denied");
    EXPECT_EQ(editor.saved(), "xone\n");
}

} // namespace
} // namespace vesk::test
