/*
 * Puts control characters, random bytes, printf directives, a huge line and extreme numbers into
 * the editor's files, configuration, names and arguments. The tests check that text and names
 * survive byte for byte, while messages show a printable form. binary_data() feeds the file and
 * configuration tests, and two tables build their cases with a local row lambda.
 * expect_no_foreign_codes searches the raw output, called directly or as the .check of a case.
 */
#include "support/cases.hpp"

#include <random>

namespace vesk::test {
namespace {

using Words = std::vector<std::string>;

// A command for the terminal in its 7-bit and 8-bit forms, a line end, and printf directives.
const std::string hostile = "\x1b]2;x\a\xc2\x9b\n%s%n";
// ESC, BEL, the two bytes of U+009B and the newline become ^[, ^G, ^{ and ^J, while the printf
// directives stay as they are.
const std::string hostile_as_shown = "^[]2;x^G^{^J%s%n";

// The editor has no reason of its own to send any of these.
void expect_no_foreign_codes(const Editor& editor)
{
    // ESC ] opens a terminal command, C2 9B is the 8-bit form of ESC [ in UTF-8, and the last two
    // are bare control characters. A failure prints the first byte as a number, which is -62 for
    // C2 where char is signed.
    for (const char* code : {"\x1b]", "\xc2\x9b", "\x01", "\x7f"})
        EXPECT_EQ(editor.screen().raw_output().find(code), std::string::npos) << int{code[0]};
    EXPECT_FALSE(contains(editor.screen().raw_output(), "report a bug"));
}

// Without CRs, which would be converted.
std::string binary_data()
{
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random{1};
    std::string bytes = hostile;
    while (bytes.size() < 20'000)
        if (const auto byte = static_cast<char>(random()); byte != '\r')
            bytes += byte;
    // The editor ends a saved text with a newline, so one is there from the start to keep the
    // comparison exact. It also lets configuration lines be appended.
    return bytes + '\n';
}

const std::string colouring = "syntax any \".\"\ncolor red \"[0-9]+\"\n"
                              "color blue start=\"<\" end=\">\"\n";

TEST(HostileInput, ABinaryFileIsEditedAndSavedExactly)
{
    const std::string bytes = binary_data();
    for (const char* locale : {"C.UTF-8", "C"})
        for (const char* option : {"--linenumbers", "--softwrap", "--minibar"}) {
            SCOPED_TRACE(std::string{locale} + ' ' + option);
            Editor editor{{.args = {option, "--constantshow"},
                           .config = colouring,
                           .text = bytes,
                           .environment = {{"LC_ALL", locale}}}};
            editor.press("Right*8 End PgDn*2 ^Right*3 M-P M-D ^F 'no such text' Enter");
            editor.press("^K ^F ^U ^C ^U M-\\ ^T '|cat' Enter x");
            EXPECT_TRUE(editor.saved() == 'x' + bytes);
            expect_no_foreign_codes(editor);
        }
}

TEST(HostileInput, ABinaryConfigurationIsOnlyFullOfMistakes)
{
    std::string config = binary_data();
    // Unlike hostile it has no newline, which would end the configuration line in the middle.
    const std::string word = "\x1b]2;x\a\x01%s%n";
    // The word lands where an option, a value, a key, a function, a file or a colour is expected.
    // The last start spans two lines, so that its color has a syntax to belong to.
    for (const char* start : {"set ", "set fill ", "set titlecolor ", "bind ", "bind ^A ",
                              "include ", "extendsyntax ", "syntax any \".\"\ncolor "})
        config += start + word + " main\n";

    Editor editor{{.config = config, .text = "a\n"}};
    EXPECT_TRUE(contains(editor.status(), "Mistakes in"));
    editor.press("x ^S ^X");
    EXPECT_EQ(editor.wait_for_exit(), 0);
    EXPECT_EQ(editor.disk().read("file.txt"), "xa\n");
    EXPECT_TRUE(contains(editor.screen().printed(), "^[]2;x^G^A%s%n"));
    expect_no_foreign_codes(editor);
}

TEST(HostileInput, ALineOfTenMegabytesIsJustALine)
{
    std::string line;
    // "end" occurs nowhere in the repeated text, so the search below has to cross the whole line
    // to the word appended after it.
    while (line.size() < 10'000'000)
        line += "some words and the number 12, <é>\t";

    for (const Words& args : {Words{}, Words{"--softwrap"}}) {
        Editor editor{{.args = args, .config = colouring, .text = line + "end\n"}};
        editor.set_deadline(std::chrono::seconds{120});
        editor.press("^F 'end' Enter '!'");
        EXPECT_TRUE(editor.screen().contains("!"));
        editor.press("Enter M-U M-\\ '?'");
        EXPECT_TRUE(editor.saved() == '?' + line + "!end\n");
    }
}

TEST(HostileInput, ANameIsShownInDisplayFormEverywhere)
{
    const auto row = [](Words args, const std::string& keys, const std::string& text) {
        return Case{.name = keys + ": " + text,
                    .args = std::move(args),
                    .files = {{hostile + "1", "a\n"}, {hostile + "2", ""}},
                    .size = {24, 120},
                    .keys = keys,
                    .shows = {text},
                    .check = expect_no_foreign_codes};
    };
    const std::string name = hostile + "1";
    const std::string shown = hostile_as_shown + "1";
    // Tab completes the part that both names share, so a typed 1 then gives an existing file and a
    // typed 3 a missing one.
    run_cases({
        row({name}, "", shown),
        row({"--minibar", name}, "", shown),
        row({name}, "^O", "File Name to Write: " + shown),
        row({"other", name}, "M-.", shown + " -- 1 line"),
        row({}, "^R Tab", shown + "  " + hostile_as_shown + "2"),
        row({}, "^O Tab 1 Enter", "File \"" + shown + "\" exists"),
        row({"-G", name, name}, "", "File " + shown + " is being edited"),
        row({name + "/x"}, "", "Path '" + shown + "' is not a directory"),
        row({hostile + "/x"}, "^S", "Error writing " + hostile_as_shown + "/x"),
        row({}, "^R Tab 3 Enter", "File \"" + hostile_as_shown + "3\" not found"),
    });
}

TEST(HostileInput, ANameIsKeptExactlyOnDisk)
{
    Editor editor{{.args = {"--backup"}, .file = hostile, .text = "a\n"}};
    editor.press("x ^O Enter y");
    editor.signal(SIGTERM);
    EXPECT_EQ(editor.wait_for_exit(), 1);
    // The ~ file is the backup made by ^O. The .save file comes from SIGTERM, which finds the y
    // unsaved, so the file itself still reads "xa".
    EXPECT_EQ(editor.disk().list(), (Words{hostile, hostile + ".save", hostile + "~"}));
    EXPECT_EQ(editor.disk().read(hostile), "xa\n");
    expect_no_foreign_codes(editor);
}

TEST(HostileInput, ARefusedArgumentIsQuotedHarmlessly)
{
    for (const char* option : {"--", "--backupdir=", "--tabsize="})
        run_case({.name = option,
                  .args = {"file", "-l", option + hostile},
                  .exit_status = 1,
                  .printed = hostile_as_shown,
                  .check = expect_no_foreign_codes});
}

TEST(HostileInput, TheLargestNumbersSimplyWork)
{
    const std::string largest = std::to_string(INT64_MAX);
    const std::string text = "\ta\tb\nsome more words\n";
    const std::string keys = "End Down Up Left*4 Down End ' and' ^C PgDn PgUp M-\\";
    const auto row = [&](const Words& args) {
        return Case{.name = args.front() + ' ' + args.back(),
                    .args = args,
                    .text = text,
                    .keys = keys,
                    .saved = "\ta\tb\nsome more words and\n",
                    .cursor = Position{1, 0},
                    .check = expect_no_foreign_codes};
    };
    // With a tab size of 10000, the a fills column 0 and the tab becomes 9999 spaces, which puts
    // the b at column 10000.
    run_cases({
        row({"--tabsize=10000"}),
        row({"--fill=" + largest, "--breaklonglines"}),
        row({"--guidestripe=" + largest}),
        row({"--guidestripe=" + largest, "--softwrap"}),
        {.name = "a tab of many screens",
         .args = {"--tabsize=10000", "--softwrap", "--atblanks"},
         .text = text,
         .keys = "Down*3 Up PgDn PgUp M-/ Up*2 PgUp M-\\ Right x",
         .saved = "\txa\tb\nsome more words\n",
         .shows = {"xa"}},
        {.name = "a tab made of spaces",
         .args = {"--tabsize=10000", "--tabstospaces"},
         .text = "",
         .keys = "a Tab b",
         .saved = 'a' + std::string(9999, ' ') + "b\n"},
        {.name = "the most negative fill leaves no room, and loses no word",
         .args = {"--fill=" + std::to_string(INT64_MIN), "--breaklonglines"},
         .text = "",
         .keys = "a Space b",
         .saved = "a \nb\n"},
    });
}

} // namespace
} // namespace vesk::test
