/*
 * Compares the editor's title bar, mini bar, help rows and position report with exact texts,
 * mostly at several widths or for several starting states. Tests either drive an Editor and read
 * its rows, 0 being the top and -1 the bottom, or hand a table to run_cases().
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

// A row with each text at its column.
std::string placed(std::initializer_list<std::pair<std::size_t, const char*>> pieces)
{
    // {{2, "v8.0"}, {33, "notes.txt"}} gives two blanks, the version, and blanks up to column 33.
    // Pieces must come in rising order without overlap, since resize() would also cut a longer
    // row. Columns are counted in bytes, so the texts must be ASCII.
    std::string row;
    for (const auto& [column, text] : pieces) {
        row.resize(column, ' ');
        row += text;
    }
    return row;
}

TEST(TitleBar, NameStaysPutWhenTheStateChanges)
{
    Editor editor{{.file = "notes.txt", .text = ""}};
    EXPECT_EQ(editor.row(0), placed({{2, "v8.0"}, {33, "notes.txt"}}));
    editor.press("x");
    EXPECT_EQ(editor.row(0), placed({{2, "v8.0"}, {33, "notes.txt"}, {70, "Modified"}}));
}

TEST(TitleBar, DropsPiecesAsTheScreenNarrows)
{
    Editor editor{{.file = "notes.txt", .text = ""}};
    const auto expect_at_width = [&](int columns, const char* row) {
        editor.resize({10, columns});
        EXPECT_EQ(editor.row(0), row) << columns;
    };
    // The version goes first, at 26 columns. At 21 the name stands in the middle, 6 + 9 + 6, and
    // at 8 it keeps only its end.
    expect_at_width(27, "  v8.0 notes.txt");
    expect_at_width(26, "    notes.txt");
    expect_at_width(21, "      notes.txt");
    expect_at_width(12, "notes.txt");
    expect_at_width(8, "...s.txt");
    editor.press("x");
    // The shortened name, a blank and the state fill the row: 8 + 1 + 8 = 17. Any narrower and the
    // name gives way to the state, which is itself cut in the end.
    expect_at_width(17, "...s.txt Modified");
    expect_at_width(12, "    Modified");
    expect_at_width(5, "Modif");
}

TEST(TitleBar, TellsOfTheBuffer)
{
    run_cases({
        {.name = "no name", .args = {"-R"}, .title = "v8.0 New Buffer Restricted"},
        {.name = "several", .args = {"a", "b", "c"}, .keys = "M->", .title = "[2/3] b"},
        {.name = "an odd name", .args = {"a\nb\x1b"}, .keys = "x", .title = "a^Jb^[ Modified"},
        {.name = "view mode outranks flags", .args = {"-v%i"}, .text = "", .title = "txt View"},
        {.name = "flags",
         .args = {"-%ibS", "name"},
         .keys = "x M-A M-: M-L",
         .check =
             [](Editor& editor) {
                 // The flags end at column 78, as "Modified" does from column 70. The star marks
                 // the change, as the flags stand where the state would.
                 EXPECT_EQ(editor.row(0), placed({{2, "v8.0"}, {36, "name *"}, {73, "IM RS"}}));
             }},
    });
}

TEST(MiniBar, ShowsWhatFits)
{
    Editor editor{{.args = {"-_xc%i"}}};
    EXPECT_EQ(editor.row(-1),
              placed({{2, "(nameless)"}, {50, "1,1"}, {59, "----"}, {67, "I"}, {74, "100%"}}));

    editor.press("Enter Enter 'abcdA' Left");
    // As the width falls, the position goes first, then the character code, the flags together
    // with the left margin, and the percentage. The name is then shortened from its beginning, and
    // at 4 columns nothing is shown.
    const std::pair<int, std::string> rows[] = {
        {80, placed({{2, "(nameless) *"}, {50, "3,5"}, {57, "U+0041"}, {67, "I"}, {75, "75%"}})},
        {45, placed({{2, "(nameless) *"}, {22, "U+0041"}, {32, "I"}, {40, "75%"}})},
        {38, placed({{2, "(nameless) *"}, {25, "I"}, {33, "75%"}})},
        {24, placed({{0, "(nameless) *"}, {21, "75%"}})},
        {16, "(nameless) *"},
        {11, "...eless) *"},
        {4, ""},
    };
    for (const auto& [columns, wanted] : rows) {
        editor.resize({10, columns});
        EXPECT_EQ(editor.row(-1), wanted) << columns;
    }
}

TEST(MiniBar, NamesTheCharacterUnderTheCursor)
{
    const auto expect_codes = [](const Start& start, std::initializer_list<const char*> codes) {
        Editor editor{start};
        for (const char* code : codes) {
            EXPECT_TRUE(contains(editor.row(-1), code));
            // Moves on after each code, so the codes must follow the text character by character.
            editor.press("Right");
        }
    };
    using namespace std::string_literals;
    // The s suffix keeps what follows the null byte, and the split literal keeps the "e" from
    // joining the escape \xff. Of the three combining marks only two are named, yet one Right
    // passes them all.
    expect_codes({.args = {"-_xc"}, .text = "漢\0\xff"s + "e\u0301\u0302\u0303\n"},
                 {"U+6F22 ", " 0x00 ", " 0xFF ", "U+0065|0301|0302 ", "U+000A ", " ---- "});
    // In the C locale the two bytes of "é" are two characters.
    expect_codes({.args = {"-_xc"}, .text = "Aé\n", .environment = {{"LC_ALL", "C"}}},
                 {" 0x41 ", " 0xC3 ", " 0xA9 ", " 0x0A "});
}

TEST(MiniBar, LineCountShowsOnceAndThenThePlaceAmongBuffers)
{
    Editor editor{
        {.args = {"-_x", "dos", "unix"}, .files = {{"dos", "a\r\n"}, {"unix", "a\nb\n"}}}};
    editor.press("M->");
    EXPECT_TRUE(contains(editor.row(-1), "unix   (2 lines) "));
    editor.press("M->");
    EXPECT_TRUE(contains(editor.row(-1), "dos   (1 line, DOS) "));
    // One key after the switch, the line count has given way to the place among the buffers.
    editor.press("x");
    EXPECT_TRUE(contains(editor.row(-1), "dos * [1/2] "));
}

TEST(HelpRows, CellsFillTheWidthColumnByColumn)
{
    Editor editor{{.size = {10, 41}}};
    // Four cells of 10 columns each; longer labels are cut.
    EXPECT_EQ(editor.row(-2), "^G Help   ^O Write O^F Where I^K Cut");
    EXPECT_EQ(editor.row(-1), "^X Exit   ^R Read Fi^\\ Replace^U Paste");
    EXPECT_EQ(editor.screen().highlighted(-2), "^G^O^F^K");

    // With five items, the last of the lower row has two cells.
    editor.press("^R");
    // Three cells now: two of 13 columns, and the last gets the remaining 15.
    EXPECT_EQ(editor.row(-2), "^G Help      M-F New Buffe^X Execute Comm");
    EXPECT_EQ(editor.row(-1), "^C Cancel    M-N No Conversion");
}

TEST(HelpRows, FollowTheBindings)
{
    run_cases({
        {.name = "a function without a key gives up its cell",
         .config = "unbind ^O main\nunbind F3 main\nbind M-J cut main\n",
         .shows = {"^G Help      ^R Read File", "M-J Cut"},
         .hides = {"Write Out"}},
    });
}

TEST(PositionReport, CountsLinesColumnsAndCharacters)
{
    // In the second case 2 + 117 newlines make 120 lines. The cursor is on "x": the tab reaches
    // column 8 and the wide character takes two more, so it is at column 11, with 4 characters
    // before it. Percentages are rounded down: 11/12 is 91.
    run_cases({
        {.name = "an empty buffer",
         .keys = "^C",
         .status = "line  1/1 (100%), col  1/ 1 (100%), char  0/0 ( 0%)"},
        {.name = "columns are not characters",
         .text = "é\n\t漢x\n" + std::string(117, '\n'),
         .keys = "Down End Left ^C",
         .status = "line   2/120 ( 1%), col 11/12 ( 91%), char   4/123 ( 3%)"},
        {.name = "constantly, also near the end",
         .args = {"-c"},
         .text = "é\né\néé\n",
         .keys = "Down Down Right",
         .status = "line  3/4 (75%), col  2/ 3 ( 66%), char  5/7 (71%)"},
    });
}

} // namespace
} // namespace vesk::test
