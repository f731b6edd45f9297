/*
 * Follows the dialogue of writing a file: the prompt and its toggles, the questions before another
 * file is overwritten, restricted mode, and the warning about a file that has changed on disk.
 * Dialogues are mostly tables of keys and expected status lines played into a single editor, so a
 * step starts from the state its predecessors left. Changed files share one helper,
 * answer_for_changed_file, which sets up the conflict, gives the reply and checks the disk, the
 * status and whether the editor has ended.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

constexpr auto changed_question = "File was modified since you opened it; continue saving?";

TEST(WriteOut, PromptFollowsItsToggles)
{
    // Mac format takes the place of DOS format, as the two exclude each other. Choosing to append
    // clears the offered name, while going from there to prepending and back to writing keeps the
    // g. The DOS format set just before ^C is still on at the next ^O.
    const std::pair<const char*, const char*> steps[] = {
        {"^O", "File Name to Write: f"},
        {"M-D", "File Name to Write [DOS Format]: f"},
        {"M-M M-B", "File Name to Write [Mac Format] [Backup]: f"},
        {"M-M M-B M-A", "File Name to Append to:"},
        {"g M-P", "File Name to Prepend to: g"},
        {"M-P", "File Name to Write: g"},
        {"M-D ^C", "Cancelled"},
        {"M-A ^O", "Write Selection to File [DOS Format]:"},
        {"M-D M-A", "Append Selection to File:"},
        {"M-P", "Prepend Selection to File:"},
        {"Enter", "Cancelled"},
    };
    Editor editor{{.file = "f", .text = "a\n"}};
    for (const auto& [keys, status] : steps) {
        editor.press(keys);
        EXPECT_EQ(editor.status(), status) << "after " << keys;
    }
}

TEST(WriteOut, WritesWhatWasChosen)
{
    // In the Unix case the buffer was read as DOS, so M-D switches that format off.
    run_cases({
        {.name = "DOS", .text = "a\nb\n", .keys = "^O M-D Enter", .saved = "a\r\nb\r\n"},
        {.name = "Mac", .text = "a\nb\n", .keys = "^O M-M Enter", .saved = "a\rb\r"},
        {.name = "Unix", .text = "a\r\n", .keys = "^O M-D Enter", .saved = "a\n"},
        {.name = "a plain save takes all despite a mark",
         .text = "a\nb\n",
         .keys = "M-A Down",
         .saved = "a\nb\n"},
        {.name = "and asks for a name when there is none",
         .keys = "a Enter b M-A Left ^S f Enter",
         .hides = {"Modified"},
         .on_disk = {{"f", "a\nb\n"}}},
        {.name = "discarding closes the buffer unsaved",
         .args = {"-t"},
         .text = "a\n",
         .keys = "x ^O ^Q",
         .on_disk = {{"file.txt", "a\n"}},
         .exit_status = 0},
    });
}

TEST(WriteOut, AsksBeforeUsingAnotherName)
{
    // Consent to the different name is remembered while the prompt lasts: after ^C the next Enter
    // goes straight to the overwrite question, and f3 needs no question at all. "./f3" is the
    // buffer's own file, so it raises none either. A selection skips the question about the name,
    // but not the one about overwriting.
    const std::pair<const char*, const char*> steps[] = {
        {"^O 2 Enter", "Save file under DIFFERENT NAME?"},
        {"n", "File Name to Write: f2"},
        {"Enter y", "File \"f2\" exists; OVERWRITE?"},
        {"^C", "File Name to Write: f2"},
        {"Enter", "File \"f2\" exists; OVERWRITE?"},
        {"n Bsp 3 Enter", "Wrote 1 line"},
        {"^O Home './' Enter", "Wrote 1 line"},
        {"M-A Down ^O 'f2' Enter", "File \"f2\" exists; OVERWRITE?"},
    };
    Editor editor{{.file = "f", .text = "a\n", .files = {{"f2", "precious\n"}}}};
    for (const auto& [keys, status] : steps) {
        editor.press(keys);
        EXPECT_EQ(editor.status(), status) << "after " << keys;
    }
    EXPECT_EQ(editor.disk().read("f2"), "precious\n");
    EXPECT_EQ(editor.disk().read("f3"), "a\n");

    // With the whole name the question would take 48 columns of the 40; "...-name.txt" brings it
    // down to 38.
    run_case({.name = "a long name is shortened, so that the question shows",
              .files = {{"a-rather-long-name.txt", ""}},
              .size = {24, 40},
              .keys = "^O 'a-rather-long-name.txt' Enter",
              .status = "File \"...-name.txt\" exists; OVERWRITE?"});
}

TEST(WriteOut, InRestrictedModeWritesOnlyTheBuffersOwnFile)
{
    Editor editor{{.args = {"-R"}, .file = "f", .text = "a\nb\n"}};
    // The mark, the three toggles and the typed 2 must all be without effect: the whole buffer
    // goes to f, and no f2 or backup appears.
    editor.press("x M-A Down ^O M-A M-P M-B 2 Enter");
    EXPECT_EQ(editor.disk().list(), std::vector<std::string>{"f"});
    EXPECT_EQ(editor.disk().read("f"), "xa\nb\n");

    // The second editor works in the directory of the first, so it finds f there. Having no name
    // yet, it may choose one, but not that of an existing file.
    Editor unnamed{editor, {.args = {"-R"}}};
    unnamed.send("y ^O f Enter");
    unnamed.wait_for_text("File exists -- cannot overwrite");
    unnamed.settle();
    // The prompt has come back with the f still in it, so this makes f2.
    unnamed.press("2 Enter");
    EXPECT_EQ(editor.disk().read("f"), "xa\nb\n");
    EXPECT_EQ(editor.disk().read("f2"), "y\n");
}

// One way of saving over a file that has changed meanwhile, the reply to the question, and what
// must hold afterwards.
struct ChangedFileCase {
    std::vector<std::string> args;
    const char* saving_keys;
    const char* reply;
    // Content of file.txt after the reply: "theirs" as long as nothing has been overwritten.
    const char* on_disk;
    /// Null when the editor ends.
    const char* status;
};

void answer_for_changed_file(const ChangedFileCase& row)
{
    SCOPED_TRACE(std::string{row.saving_keys} + " then " + row.reply);
    Editor editor{{.args = row.args, .text = "a\n"}};
    // Written after the editor has opened the file, so that its record of the file is out of date.
    editor.disk().write("file.txt", "theirs\n");
    editor.press("x");
    editor.send(row.saving_keys);
    // This warning is shown before the question takes its place, so both are checked in turn.
    editor.wait_for_text("File on disk has changed");
    editor.settle();
    ASSERT_EQ(editor.status(), changed_question);

    editor.press(row.reply);
    EXPECT_EQ(editor.disk().read("file.txt"), row.on_disk);
    // An empty status is not the same as null: it stands for an editor that goes on running with
    // nothing to report. The ASSERT also keeps the lines below from querying an editor that has
    // ended.
    ASSERT_EQ(editor.has_ended(), row.status == nullptr);
    if (row.status) {
        EXPECT_EQ(editor.status(), row.status);
        // Only a y has saved the x, so after other replies the buffer still counts as modified.
        EXPECT_EQ(bool{contains(editor.title(), "Modified")}, *row.reply != 'y');
    }
}

TEST(ChangedFile, IsOverwrittenOnlyAfterYes)
{
    answer_for_changed_file({{}, "^S", "y", "xa\n", "Wrote 1 line"});
    answer_for_changed_file({{}, "^S", "n", "theirs\n", ""});
    answer_for_changed_file({{}, "^O Enter", "^C", "theirs\n", ""});
}

TEST(ChangedFile, OnLeaving)
{
    // With n the editor leaves and the x is given up; ^C goes back one step, to the prompt for the
    // name. With -t there is no such prompt, so ^C returns to the text.
    answer_for_changed_file({{}, "^X y Enter", "n", "theirs\n", nullptr});
    answer_for_changed_file({{}, "^X y Enter", "^C", "theirs\n", "File Name to Write: file.txt"});
    answer_for_changed_file({{"-t"}, "^X", "y", "xa\n", nullptr});
    answer_for_changed_file({{"-t"}, "^X", "n", "theirs\n", nullptr});
    answer_for_changed_file({{"-t"}, "^X", "^C", "theirs\n", ""});
}

TEST(ChangedFile, MayBeAnOlderOneInItsPlace)
{
    Editor editor{{.text = "a\n", .files = {{"older", "theirs\n"}}}};
    // A rename keeps the modification time, so the file that takes the place is older than the one
    // opened. Looking just for a newer time would miss it.
    editor.disk().set_age("older", 5000);
    std::filesystem::rename(editor.disk().path("older"), editor.disk().path("file.txt"));
    editor.press("^S");
    EXPECT_EQ(editor.status(), changed_question);
}

} // namespace
} // namespace vesk::test
