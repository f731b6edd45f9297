/*
 * Checks which syntax a buffer gets. A set of small syntaxes each colours `x` differently, so one
 * cell tells which was chosen. A request on the command line goes first, then the file's name,
 * then its first line, and finally the `default` syntax. Later tests do the same for other kinds
 * of buffers and for a change of name while editing.
 */
#include "support/cases.hpp"
#include "support/configuration.hpp"

namespace vesk::test {
namespace {

// Each syntax shows by the colour that it gives to an "x".
const std::string syntaxes = R"(
syntax default
color yellow "x"
syntax old "\.c$" "\.h$" "/deep/[^/]*$"
color red "x"
syntax new "(" "\.h$"
color green "x"
syntax script
header "^#!"
color blue "x"
extendsyntax script header "^%"
)";

auto x_is(char colour)
{
    // The colour is captured by value because the check runs after `x_is` has returned. The first
    // `x` in the row is taken, which lets texts such as `#!x` be used.
    return [colour](Editor& editor) {
        const std::size_t column = editor.row(1).find('x');
        ASSERT_NE(column, std::string::npos);
        EXPECT_EQ(colours_of_row(editor, 1)[column], colour);
    };
}

TEST(SyntaxChoice, GoesByRequestThenNameThenFirstLine)
{
    // `a.h` fits both `old` and `new`, and the one defined later wins, even though its first
    // pattern is a lone parenthesis. `deep/./a` fits only once it is made a full path without the
    // dot, since the pattern wants a slash before `deep` and just a file name after it.
    const struct {
        std::string name;
        std::vector<std::string> args;
        std::string file, text;
        char colour;
    } rows[] = {
        {"by name, before the first line", {}, "a.c", "#!x", 'r'},
        {"the newest that fits", {}, "a.h", "x", 'g'},
        {"by the whole path", {}, "deep/./a", "x", 'r'},
        {"by the first line", {}, "a", "#!x", 'b'},
        {"by a header that was added", {}, "a", "%x", 'b'},
        {"not by the second line", {}, "a", "x\n#!", 'y'},
        {"by request", {"-Y", "script"}, "a.c", "x", 'b'},
        {"none by request", {"-Y", "none"}, "a.c", "x", '.'},
    };
    for (const auto& [name, args, file, text, colour] : rows)
        run_case({.name = name,
                  .args = args,
                  .config = syntaxes,
                  .file = file,
                  .text = text,
                  .check = x_is(colour)});
}

TEST(SyntaxChoice, IsMadeForEveryKindOfBuffer)
{
    // Saving under `a.h` must choose again, turning the default's yellow into green. An unknown
    // request falls back to the choice by name.
    run_cases({
        {.name = "without a name", .config = syntaxes, .keys = "x", .check = x_is('y')},
        {.name = "a new file",
         .args = {"new.c"},
         .config = syntaxes,
         .keys = "x",
         .check = x_is('r')},
        {.name = "standard input",
         .args = {"-"},
         .config = syntaxes,
         .piped = "#!x\n",
         .check = x_is('b')},
        {.name = "on being saved under a name",
         .config = syntaxes,
         .keys = "x ^S 'a.h' Enter",
         .check = x_is('g')},
        {.name = "an unknown request is passed over",
         .args = {"-Y", "cobol"},
         .config = "syntax c \"c$\"\ncolor red \"x\"\n",
         .file = "a.c",
         .text = "x\n",
         .status = "Unknown syntax name: cobol",
         .check = x_is('r')},
        {.name = "and not even mentioned when there are no syntaxes",
         .args = {"-Y", "cobol"},
         .text = "x\n",
         .status = "Read 1 line"},
    });
}

TEST(SyntaxChoice, ANamesakeWithMoreRegionRulesStartsAfresh)
{
    // Both syntaxes have the same name, but the first has one region rule and the second three, so
    // states kept for the first would not cover the second's rules.
    Editor editor{{.config = R"(syntax same "\.one$"
                                color red start="<" end=">"
                                syntax same "\.two$"
                                color green start="p" end="q"
                                color blue start="\[" end="]"
                                color cyan start="\{" end="\}")",
                   .file = "a.one",
                   .text = "<{\n" + std::string(50, '\n') + "a>b}c\n"}};
    editor.press("^End");
    EXPECT_EQ(colours_of_text(editor).back(), "rr...");
    // Renaming `a.one` to `a.two` swaps the rules. The `{` in the first line now opens a region by
    // the third rule, which reaches down to the `}` in the last line.
    editor.press("^O Bsp*3 'two' Enter y");
    EXPECT_EQ(colours_of_text(editor).back(), "cccc.");
}

} // namespace
} // namespace vesk::test
