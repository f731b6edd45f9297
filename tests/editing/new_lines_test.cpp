/*
 * Checks what Enter does to a line and how typing breaks a line that grows past a set width. Both
 * have to deal with indentation and trailing blanks, and keep the cursor, and for Enter the mark,
 * on the right text. The cases type on after the break, or cut up to the mark, to show where these
 * ended up.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(Enter, SplitsTheLine)
{
    const std::vector<std::string> indenting{"--autoindent"};
    // In the case with a mark after the cursor, the mark is before d, two characters beyond the
    // cursor. Enter moves bcd down behind one copied blank, and the mark goes along, so ^K takes
    // bc. In the next case the blanks before the cursor are removed from the upper line, so the
    // mark at column 3 has to move back to column 0.
    run_cases({
        {.name = "plainly", .text = "  ab\n", .keys = "Right*3 Enter x", .saved = "  a\nxb\n"},
        {.name = "copying the indentation",
         .args = indenting,
         .text = " \tab\n",
         .keys = "Right*3 Enter x",
         .saved = " \ta\n \txb\n"},
        {.name = "from inside it, only what precedes the cursor",
         .args = indenting,
         .text = "    a\n",
         .keys = "Right*2 Enter x",
         .saved = "  \n  x  a\n"},
        {.name = "right after it, no line of blanks is left behind",
         .args = indenting,
         .text = "  a\n",
         .keys = "End Enter*2 x",
         .saved = "  a\n\n  x\n"},
        {.name = "a mark after the cursor goes down with its text",
         .args = indenting,
         .text = " abcd\n",
         .keys = "Right*4 M-A Left*2 Enter ^K",
         .saved = " a\n d\n"},
        {.name = "a mark in a line that is emptied stays inside it",
         .args = indenting,
         .text = "    a\n",
         .keys = "Right*3 M-A Right Enter ^K",
         .saved = "a\n"},
        {.name = "on the bottom row the view moves by one row",
         .text = std::string(40, '\n'),
         .keys = "Down*19 Enter",
         .cursor = Position{20, 0}},
    });
}

TEST(HardWrap, BreaksALineThatGrowsTooLong)
{
    struct Row {
        const char* name;
        const char* text;
        const char* keys;
        const char* saved;
        const char* config = "";
    };
    // The limit is ten columns, and a line of exactly ten is left whole. Four x typed before aa bb
    // c dd first push dd onto a line of its own, and later c joins it there instead of getting
    // another line. When that overflow line has been cut, c must not be joined to z, which was a
    // separate line from the start.
    const Row rows[] = {
        {"a full line fits", "aaaa bbbb\n", "End b", "aaaa bbbbb\n"},
        {"typing goes on in the overflow", "aaaa bbbbb\n", "End b c", "aaaa \nbbbbbbc\n"},
        {"wide characters count double", "漢漢 字字\n", "End 字", "漢漢 \n字字字\n"},
        {"a word that is too long breaks after its end", "aaaaaaaaaaa b\n", "a",
         "aaaaaaaaaaaa \nb\n"},
        {"blanks at the edges are no place to break", "  aaaaaaaaa \n", "End Space",
         "  aaaaaaaaa  \n"},
        {"the next overflow joins the first", "aa bb c dd\nz\n", "x x x x",
         "xxxxaa bb \nc dd\nz\n"},
        {"unless that would be too long", "a bb ccccccccc\n", "x 'xxxxxxx'",
         "xxxxxxxxa \nbb \nccccccccc\n"},
        {"or that line has been cut", "aa bb c dd\nz\n", "x Down ^K Up x x x",
         "xxxxaa bb \nc \nz\n"},
        {"indentation is carried on", "  aa bb cc\n", "Right*2 x x x x", "  xxxxaa \n  bb cc\n",
         "set autoindent"},
        {"blanks at the break are trimmed", "aaa bb   c\n", "End c", "aaa bb\ncc\n",
         "set trimblanks"},
        {"but not those before the cursor", "aaa bb  cc\n", "Right*6 Space x", "aaa bb x\ncc\n",
         "set trimblanks"},
        {"a paste of several lines is left alone", "aaaa bbbb\n", "M-6 Up End ^U",
         "aaaa bbbbaaaa bbbb\n\n"},
    };
    // The same width applies to each row; only the configuration varies.
    for (const Row& row : rows)
        run_case({.name = row.name,
                  .args = {"--breaklonglines", "--fill=10"},
                  .config = row.config,
                  .text = row.text,
                  .keys = row.keys,
                  .saved = row.saved});
}

} // namespace
} // namespace vesk::test
