/*
 * Runs small shell commands as the formatter for .txt files and compares buffer, cursor, undo
 * history and leftover files. config_with builds the configuration, and the format keys start the
 * command on a temporary copy of the buffer. The tests first cover results that replace the text,
 * then the cursor's place on the screen, and then runs that must leave the buffer as it was. In
 * the last test the copy itself cannot be written, so the command must not start.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

// The command goes into the configuration unquoted, so it has to fit on one line, and its spaces
// separate the program from its arguments.
std::string config_with(const std::string& command)
{
    return "syntax text \"\\.txt$\"\ncolor red \"#\"\nformatter " + command + "\n";
}

// The leading space keeps these keys apart from the ones they are appended to. ^O is pressed at
// the prompt that ^T opens.
const std::string format = " ^T ^O";

TEST(Formatter, ItsResultReplacesTheText)
{
    // Each character is doubled, so a result shows which text was processed: "xa" becomes "xxaa"
    // though the x was not yet saved.
    const std::string doubling = config_with("sed  -i s/./&&/g");
    // Cursor places are worked out from the old line: the end of "bc" at 2 becomes the end of
    // "bbcc" at 4, and column 3 of "abcd" becomes 1 once just "a" is left. In "€d" byte 1 would
    // fall inside the three bytes of the €, where a typed x would break the character. Exit status
    // 2 counts as a complaint and the result is still used.
    run_cases({
        {.name = "unsaved text and all, whatever the mark",
         .config = doubling,
         .text = "a\nbc\n",
         .keys = "x M-A Down" + format,
         .saved = "xxaa\nbbcc\n",
         .status = "Buffer has been processed",
         .cursor = Position{2, 1},
         .check = [](Editor& editor) { EXPECT_EQ(editor.screen().highlighted(1), ""); }},
        {.name = "one step to undo",
         .config = doubling,
         .text = "a\nbc\n",
         .keys = "Down Right" + format + " M-U",
         .saved = "a\nbc\n",
         .status = "Undid formatting",
         .cursor = Position{2, 1},
         .hides = {"Modified"}},
        {.name = "the cursor keeps to the end of its line, also on redoing",
         .config = doubling,
         .text = "a\nbc\n",
         .keys = "Down End" + format + " M-U M-E",
         .cursor = Position{2, 4}},
        {.name = "or stays within a line that got shorter",
         .config = config_with("sed -i s/bcd//"),
         .text = "abcd\n",
         .keys = "Right*3" + format,
         .cursor = Position{1, 1}},
        {.name = "and never lands inside a character",
         .config = config_with("sed -i s/abc/€/"),
         .text = "abcd\n",
         .keys = "Right" + format + " x",
         .check = [](Editor& editor) { EXPECT_TRUE(contains(editor.saved(), "€")); }},
        {.name = "DOS line ends stay line ends after conversion has been switched off",
         .config = config_with("sed -i s/a/b/"),
         .text = "a\r\n",
         .keys = "^R M-N ^C" + format,
         .saved = "b\r\n"},
        {.name = "it gets a copy with the file's extension and line ends",
         .config = config_with("sh tool"),
         .text = "a\r\n",
         .files = {{"tool", "cp \"$1\" \"seen.${1##*.}\"; echo noise; echo b >\"$1\""}},
         .keys = format,
         .saved = "b\r\n",
         .hides = {"noise"},
         .on_disk = {{"seen.txt", "a\r\n"}, {"file.txt", "a\r\n"}}},
        {.name = "a complaint does not void it",
         .config = config_with("sh tool"),
         .text = "a\n",
         .files = {{"tool", "echo b >\"$1\"; exit 2"}},
         .keys = format,
         .saved = "b\n",
         .status = "Program 'sh' complained"},
    });
}

TEST(Formatter, TheCursorKeepsItsRowOnTheScreen)
{
    std::string text;
    for (int number = 1; number <= 100; ++number)
        text += std::to_string(number) + '\n';
    Editor editor{{.args = {"+50"}, .config = config_with("sed -i s/$/./"), .text = text}};
    editor.press("Up*7");
    const Position before = editor.cursor();

    editor.press(format);
    EXPECT_EQ(editor.cursor(), before);
    EXPECT_EQ(editor.row(before.row), "43.");
    editor.press("M-U");
    EXPECT_EQ(editor.cursor(), before);
    EXPECT_EQ(editor.row(before.row), "43");
}

TEST(Formatter, WithoutAResultTheBufferIsAsItWas)
{
    // The script matters just to the commands that run tool; the others ignore that file. The
    // check after each row proves that the temporary copy is gone and that no undo step was
    // recorded.
    const auto row = [](const std::string& command, const char* script, const char* message) {
        return Case{.name = command + ": " + script,
                    .config = config_with(command),
                    .text = "a\n",
                    .files = {{"tool", script}},
                    .keys = format,
                    .status = message,
                    .rows = {"a", ""},
                    .hides = {"Modified"},
                    .check = [](Editor& editor) {
                        EXPECT_TRUE(editor.disk().list("../tmp").empty());
                        editor.press("M-U");
                        EXPECT_EQ(editor.status(), "Nothing to undo");
                    }};
    };
    // Exit status 3 or death by a signal voids the result even though the script has already
    // written "b" to the copy. With "rm" the program succeeds but takes the copy away, and the
    // text must survive that too.
    run_cases({
        row("true", "", "Nothing changed"),
        row("./missing -i", "", "Error invoking './missing'"),
        row("sh tool", "echo b >\"$1\"; exit 3", "Error invoking 'sh'"),
        row("sh tool", "echo b >\"$1\"; kill $$", "Error invoking 'sh'"),
        row("\"\"", "", "No formatter is defined for this type of file"),
        {.name = "an empty buffer",
         .config = config_with("true"),
         .text = "",
         .keys = format,
         .status = "Buffer is empty"},
        {.name = "the copy is gone",
         .config = config_with("rm"),
         .text = "a\n",
         .keys = format,
         .saved = "a\n",
         .shows = {"not found"}},
    });
}

TEST(Formatter, IsNotRunOnHalfACopy)
{
    // The text of 200 bytes breaks the limit of 100 while the copy is being written. The command
    // would leave a file named ran, so its absence proves that nothing was started.
    Editor editor{{.config = config_with("touch ran"),
                   .text = std::string(200, 'a'),
                   .limits = {{RLIMIT_FSIZE, 100}}}};
    editor.press(format);
    EXPECT_EQ(editor.status(), "Error writing temp file: File too large");
    EXPECT_FALSE(editor.disk().exists("ran"));
    EXPECT_TRUE(editor.disk().list("../tmp").empty());
}

} // namespace
} // namespace vesk::test
