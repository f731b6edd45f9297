/*
 * Runs the program with various arguments and checks what it prints, how it exits and which
 * settings win. Arguments that end the program early go through printed_by, which returns the
 * printed text for comparison. Arguments that lead into editing go through run_cases or run_case,
 * often beside a configuration that says the opposite, so the outcome on screen or on disk shows
 * which of the two was obeyed.
 */
#include "support/cases.hpp"

#include <algorithm>

namespace vesk::test {
namespace {

using Arguments = std::vector<std::string>;

// What the program prints when the arguments end it before it takes the screen.
std::string printed_by(const Arguments& args, int status, const std::string& name = "vesk")
{
    // The output must hold no escape character, which shows that the program ended without sending
    // the terminal any control sequence. args must not be empty, because its first element labels
    // a failure.
    Editor editor{{.args = args, .program_name = name}};
    EXPECT_EQ(editor.wait_for_exit(), status) << args.front();
    EXPECT_EQ(editor.screen().raw_output().find('\x1b'), std::string::npos);
    return editor.screen().printed();
}

std::string listed_letters(const std::string& usage)
{
    std::string letters;
    // Each option row begins with a line break, a blank and a dash, so its letter is three
    // characters past the match. Moving on by three lands on that letter, before the next line
    // break, so no row is skipped.
    for (std::size_t at = 0; (at = usage.find("\n -", at)) != usage.npos; at += 3)
        letters += usage[at + 3];
    return letters;
}

TEST(CommandLine, UsageListsTheOptionsInColumns)
{
    // Options act in the order given: here -h prints the list before -R is seen, and below -R
    // comes first and shortens it by B, C, F, R and Y. A program name of "rvesk" has the same
    // effect as -R.
    const std::string usage = printed_by({"-h", "-R"}, 0);
    EXPECT_TRUE(usage.starts_with("Usage: vesk [OPTIONS] [[+LINE[,COLUMN]] FILE]...\n\nTo place"));
    EXPECT_TRUE(contains(usage, "from standard input.\n\n"
                                " Option         Long option             Meaning\n"
                                " -A             --smarthome             Enable smart home key\n"));
    EXPECT_TRUE(contains(usage, "\n -J <number>    --guidestripe=<number>  Show a guiding bar"));
    EXPECT_EQ(listed_letters(usage), "ABCDEFGIJKLMNORSTUVWXYZabcdefghijklnpqrtuvwxy%_0/");

    const std::string fewer = "ADEGIJKLMNOSTUVWXZabcdefghijklnpqrtuvwxy%_0/";
    EXPECT_EQ(listed_letters(printed_by({"-R", "-h"}, 0)), fewer);
    EXPECT_EQ(listed_letters(printed_by({"--help"}, 0, "/bin/rvesk")), fewer);
}

TEST(CommandLine, VersionTakesThreeLines)
{
    const std::string version = printed_by({"--version"}, 0);
    EXPECT_TRUE(version.starts_with(" Dorv vesk from git, v8.0\n"));
    EXPECT_TRUE(contains(version, "\n Compiled options: --disable-browser "));
    EXPECT_TRUE(version.ends_with(" --disable-nls --enable-utf8\n"));
    EXPECT_EQ(std::ranges::count(version, '\n'), 3);
}

TEST(CommandLine, BadValuesAreNamed)
{
    // A value must be a number to its very end, so "4x" and "7.5" are refused. The escape row also
    // relies on the check in printed_by: the character has to come out as "^[", and the "%s" must
    // not be treated as a format.
    const std::pair<Arguments, std::string> rows[] = {
        {{"-T", "0"}, "Requested tab size \"0\" is invalid\n"},
        {{"--tabsize=4x"}, "Requested tab size \"4x\" is invalid\n"},
        {{"-T10001"}, "Requested tab size \"10001\" is invalid\n"},
        {{"-r", "7.5"}, "Requested fill size \"7.5\" is invalid\n"},
        {{"-r", "\x1b[2J%s"}, "Requested fill size \"^[[2J%s\" is invalid\n"},
        {{"-J", "-1"}, "Guide column \"-1\" is invalid\n"},
    };
    for (const auto& [args, complaint] : rows)
        EXPECT_EQ(printed_by(args, 1), complaint);
}

TEST(CommandLine, OtherMistakesPointToTheUsage)
{
    const std::string hint = "Type './vesk -h' for a list of available options.\n";
    // These letters are absent from the usage list and yield the hint alone. The ones below are
    // preceded by a complaint that starts with the program's name, whose wording is left open.
    for (const char* refused : {"-H", "--positionlog", "-s3", "-odir", "-Qx", "-m", "-!"})
        EXPECT_EQ(printed_by({refused}, 1, "./vesk"), hint);

    // "--tabs" is ambiguous, since it could be short for --tabsize or --tabstospaces, and "-T"
    // lacks its value.
    for (const char* wrong : {"-z", "--tabs=4", "-T"}) {
        const std::string printed = printed_by({wrong}, 1, "./vesk");
        EXPECT_TRUE(printed.starts_with("./vesk: ") && printed.ends_with(hint)) << printed;
    }
}

TEST(CommandLine, FollowsTheUsualConventions)
{
    // A file named "-l" would switch on line numbers if it were taken for an option, so a bare "x"
    // in the row proves that the dashes worked. For wrapping, 81 characters are one more than the
    // screen is wide.
    run_cases({
        {.name = "a shortened option after the file",
         .args = {"f", "--tabsi", "3"},
         .files = {{"f", "\tx\n"}},
         .rows = {"   x"}},
        {.name = "two dashes end the options",
         .args = {"--"},
         .file = "-l",
         .text = "x\n",
         .rows = {"x"}},
        {.name = "the old letter for soft wrapping",
         .args = {"-$"},
         .text = std::string(80, 'a') + "b\n",
         .rows = {std::string(80, 'a'), "b"}},
        {.name = "the last directory counts",
         .args = {"-C", "missing", "-C", "."},
         .text = "x\n",
         .rows = {"x"}},
    });
}

TEST(CommandLine, WinsOverTheConfiguration)
{
    // In "a-b_c d" only the dash counts as a word character, so the next word starts at the c in
    // column 4. If the underscore from the file still counted, the cursor would go on to column 6;
    // without the dash it would stop at column 2.
    run_cases({
        {.name = "tab size",
         .args = {"-T8"},
         .config = "set tabsize 4\n",
         .keys = "Tab",
         .cursor = Position{1, 8}},
        {.name = "switches add up, and a file cannot take one away",
         .args = {"-l"},
         .config = "unset linenumbers\nset tabsize 2\nset tabstospaces\n",
         .text = "",
         .keys = "Tab x",
         .saved = "  x\n",
         .rows = {" 1   x"}},
        {.name = "word characters are replaced, not added to",
         .args = {"-X", "-"},
         .config = "set wordchars \"_\"\n",
         .text = "a-b_c d\n",
         .keys = "^Right",
         .cursor = Position{1, 4}},
        {.name = "no file is read when told so",
         .args = {"-I"},
         .config = "set linenumbers\n",
         .text = "x\n",
         .rows = {"x"}},
        {.name = "restricted mode makes no backups",
         .config = "set backup\nset backupdir \"missing\"\n",
         .text = "a\n",
         .program_name = "rvesk",
         .keys = "x ^S",
         .on_disk = {{"file.txt", "xa\n"}, {"file.txt~", std::nullopt}}},
    });
}

TEST(CommandLine, TheLastWordOnHardWrappingCounts)
{
    // The typed text has seven characters, so a width of 5 breaks it after "aaa", provided
    // wrapping is on. Giving -r alone does not turn wrapping on, and of -b and -w the later one
    // decides. A width of -75 is counted back from the 80 columns and also comes to 5.
    const std::tuple<Arguments, std::string, bool> rows[] = {
        {{"-r5"}, "", false},
        {{"-r5", "-b", "-w"}, "set breaklonglines\n", false},
        {{"-r5", "-w", "-b"}, "set fill 40\n", true},
        {{"-r", "-75", "-I", "-b"}, "", true},
        {{}, "set fill 5\nunset nowrap\n", true},
        {{"-w"}, "set fill 5\nunset nowrap\n", false},
    };
    for (const auto& [args, config, wraps] : rows)
        run_case({.name = testing::PrintToString(args) + config,
                  .args = args,
                  .config = config,
                  .keys = "'aaa bbb'",
                  .rows = {wraps ? "aaa" : "aaa bbb"}});
}

} // namespace
} // namespace vesk::test
