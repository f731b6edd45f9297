/*
 * Checks how lines of text are drawn: the width of characters, sideways scrolling, soft wrapping,
 * highlighting and the position indicator in the last column. Most cases give keys to press and
 * then compare the cursor and the leading rows below the title bar. Highlighting is compared
 * through the function that highlights returns, and the indicator through indicator_of, which
 * turns the last column into a string.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

using Rows = std::vector<std::string>;

const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";

// The highlighted characters of the rows below the title bar.
std::function<void(Editor&)> highlights(const Rows& wanted)
{
    // The lambda keeps its own copy of the rows, since it runs after highlights has returned and
    // the braced list at the call is gone. Only as many rows are read as are wanted, so highlights
    // further down go unnoticed.
    return [wanted](Editor& editor) {
        Rows rows;
        while (rows.size() < wanted.size())
            rows.push_back(editor.screen().highlighted(static_cast<int>(rows.size()) + 1));
        EXPECT_EQ(rows, wanted);
    };
}

TEST(TextRows, TheCursorStandsWhereTheCharacterIsDrawn)
{
    // The columns of the first case add up to the cursor's: the wide character takes 2, e with its
    // accent 1, ^A 2 and the invalid byte 1, which makes 6, and the tab fills up to 8.
    run_cases({
        {.name = "wide, combining, control, invalid and tab",
         .text = "漢e\u0301\x01\xff\t|\n",
         .keys = "End Left",
         .cursor = Position{1, 8},
         .rows = {"漢e\u0301^A\uFFFD  |"}},
        {.name = "a character of unknown width takes one column",
         .text = "\uFFFF|\n",
         .keys = "End Left",
         .cursor = Position{1, 1},
         .check = [](Editor& editor) { EXPECT_EQ(editor.row(1).find('|'), 1U); }},
        {.name = "in the C locale a high byte takes one column, and a high control two",
         .text = "\xa0\xc3\xa9\xff\x81|\n",
         .environment = {{"LC_ALL", "C"}},
         .keys = "End Left",
         .cursor = Position{1, 6},
         .check = [](Editor& editor) { EXPECT_EQ(editor.row(1).find("^a|"), 4U); }},
        {.name = "whitespace marks",
         .args = {"-T4"},
         .text = "a\tb c\n",
         .keys = "M-P End",
         .cursor = Position{1, 7},
         .rows = {"a»  b·c"}},
    });
}

TEST(TextRows, OnlyTheCursorLineScrollsSideways)
{
    const std::string text = alphabet + "0123456789\n" + alphabet + "\n";
    // At the 18th Right the row scrolls to start at column 12, which puts the cursor at 18 - 12 =
    // 6. In the last case the margin takes 3 columns and the indicator 1, so 16 are left for text
    // and scrolling sets in at 14 already; the row then starts at column 8, and the cursor is at 3
    // + 14 - 8 = 9.
    run_cases({
        {.name = "not yet",
         .text = text,
         .size = {10, 20},
         .keys = "Right*17",
         .cursor = Position{1, 17},
         .rows = {"abcdefghijklmnopqrs>"}},
        {.name = "two columns from the edge",
         .text = text,
         .size = {10, 20},
         .keys = "Right*18",
         .cursor = Position{1, 6},
         .rows = {"<nopqrstuvwxyz01234>", "abcdefghijklmnopqrs>"},
         .check = highlights({"<>", ">"})},
        {.name = "between margin and indicator, and back when the cursor leaves",
         .args = {"-l", "-q"},
         .text = text,
         .size = {10, 20},
         .keys = "M-Ins Right*14 Down",
         .cursor = Position{2, 9},
         .rows = {" 1⬥abcdefghijklmno>", " 2 <jklmnopqrstuvw>"}},
    });
}

TEST(TextRows, SoftWrappedRows)
{
    // The margin leaves 10 of the 13 columns, so 20 letters fill two rows exactly and an empty
    // third one follows, where the cursor lands. In the second case the line grows to 4 + 4 + 3 =
    // 11 columns, one too many, and breaks after its blank.
    run_cases({
        {.name = "only the first has a number and an anchor",
         .args = {"-S", "-l"},
         .text = "abcdefghijklmnopqrst\nz\n",
         .size = {12, 13},
         .environment = {{"LC_ALL", "C"}},
         .keys = "M-Ins Down Down",
         .cursor = Position{3, 3},
         .rows = {" 1+abcdefghij", "   klmnopqrst", "", " 2 z"}},
        {.name = "typing pushes a word and the lines below it down",
         .args = {"-S", "-a"},
         .text = "one 漢字\nz\n",
         .size = {12, 10},
         .keys = "End a b c",
         .cursor = Position{2, 7},
         .rows = {"one", "漢字abc", "z"}},
    });
}

TEST(TextRows, MarkedRegionAndGuideStripe)
{
    // In the wrapped case the mark is set before z, at column 25. Two rows up is column 5 and one
    // down again is 15, so p to y stay lit and the first row has to lose its highlight.
    run_cases({
        {.name = "a region over several lines",
         .text = "one\n\n\t漢\nfour\nfive\n",
         .keys = "Right M-A Down*3 Right",
         .check = highlights({"ne", "", "        漢", "fo", ""})},
        {.name = "a region over wrapped rows, as it shrinks",
         .args = {"-S"},
         .text = alphabet,
         .size = {12, 10},
         .keys = "^End Left Left M-A Up Up Down",
         .check = highlights({"", "pqrst", "uvwxy"})},
        {.name = "the stripe takes a whole character, or a blank",
         .args = {"-J3"},
         .text = "abcd\na漢\na\n",
         .check = highlights({"c", "漢", " "})},
        {.name = "the stripe is in the one row that holds its column",
         .args = {"-S", "-J12"},
         .text = alphabet,
         .size = {12, 10},
         .check = highlights({"", "l", "", ""})},
    });
}

// A match that waits for a reply does not fade.
TEST(TextRows, FoundMatchIsLit)
{
    // The keys stop at the question whether to replace, because the match is lit while that is
    // open. At 20 columns without wrapping the last cell holds the > sign, which is lit in place
    // of the rest of the match.
    run_cases({
        {.name = "up to the edge",
         .text = alphabet,
         .size = {12, 20},
         .keys = "^\\ 'pqrstuv' Enter Enter",
         .check = highlights({"pqrs>"})},
        {.name = "across wrapped rows",
         .args = {"-S"},
         .text = alphabet,
         .size = {12, 20},
         .keys = "^\\ 'pqrstuv' Enter Enter",
         .check = highlights({"pqrst", "uv"})},
        {.name = "as a blank when it is empty",
         .text = "ab\n",
         .keys = "^\\ M-R $ Enter Enter",
         .check = highlights({" "})},
    });
}

std::string indicator_of(const Screen& screen)
{
    std::string cells;
    // Leaves out the title bar and the three rows at the bottom, so a terminal of 14 rows gives 10
    // cells.
    for (int row = 1; row < screen.size().rows - 3; ++row)
        cells += screen.style({row, screen.size().columns - 1}).reverse ? '#' : '.';
    return cells;
}

TEST(PositionIndicator, ShowsThePartInView)
{
    std::string text;
    for (int line = 1; line < 50; ++line)
        text += alphabet + "\n";
    Editor editor{{.args = {"-q"}, .text = text, .size = {14, 20}}};
    EXPECT_EQ(indicator_of(editor.screen()), "###.......");
    editor.press("Down*14");
    EXPECT_EQ(indicator_of(editor.screen()), ".###......");
    editor.press("M-S");
    // The indicator leaves 19 columns for text, so each line of 26 letters now takes two rows.
    // Fewer lines fit in the view, and the lit part shrinks.
    EXPECT_EQ(indicator_of(editor.screen()), ".##.......");
    editor.press("^Home M-T");
    EXPECT_EQ(indicator_of(editor.screen()), "##########");
    editor.resize({14, 9});
    EXPECT_EQ(indicator_of(editor.screen()), "..........");
}

} // namespace
} // namespace vesk::test
