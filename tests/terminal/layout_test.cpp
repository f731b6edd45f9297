/*
 * Checks how the screen is divided between title, text, status and help rows, and how margin, soft
 * wrapping and hard wrapping follow its size. The layout test reduces the screen to one letter a
 * row, which works because the sample lines start with "#". Sizes are set both at the start and by
 * resizing, since either way must end in the same picture.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

using Rows = std::vector<std::string>;

std::string lines_up_to(int last)
{
    std::string text;
    for (int number = 1; number <= last; ++number)
        text += "#" + std::to_string(number) + "\n";
    return text;
}

// A letter for each row: Title or mini bar, teXt, Help, or a dot for an empty one.
std::string sketch(const Screen& screen)
{
    std::string letters;
    for (int number = 0; number < screen.size().rows; ++number) {
        const std::string row = screen.row(number);
        letters += row.empty() ? '.' : row[0] == '#' ? 'X' : row[0] == '^' ? 'H' : 'T';
    }
    return letters;
}

TEST(Layout, OptionsAndHeightDivideTheScreen)
{
    // The length of the sketch is also the height of the screen: "TX.HH" asks for 5 rows. It shows
    // that -e loses its extra empty row there, which it still has in the 7 rows of "T.XX.HH".
    const std::pair<Rows, std::string> layouts[] = {
        {{}, "TXXX.HH"},     {{"-e"}, "T.XX.HH"}, {{"-x"}, "TXXXXX."}, {{"-_"}, "XXXXTHH"},
        {{"-0"}, "XXXXXXX"}, {{"-e"}, "TX.HH"},   {{"-e"}, "TXX."},    {{"-_"}, "XTHH"},
        {{"-_"}, "XXT"},     {{}, "TX."},         {{}, "X."},          {{"-0"}, "XX"},
        {{}, "X"},           {{"-_"}, "X"},
    };
    for (auto [args, wanted] : layouts) {
        SCOPED_TRACE(testing::PrintToString(args));
        args.emplace_back("--quickblank");
        const Size size{static_cast<int>(wanted.size()), 40};
        Editor started{{.args = args, .text = lines_up_to(30), .size = size}};
        started.press("Right");
        EXPECT_EQ(sketch(started.screen()), wanted);

        Editor resized{{.args = args, .text = lines_up_to(30)}};
        resized.resize(size);
        EXPECT_EQ(sketch(resized.screen()), wanted);
    }
}

TEST(Layout, MarginFitsTheLastLineNumber)
{
    // Text ending in a newline has one more, empty line. The 98 lines thus count as 99, and Enter
    // makes the hundredth, moving the text from column 3 to column 4. On 6 columns a margin of 3
    // would leave 3 for text, so none is drawn.
    run_cases({
        {.name = "two digits at least", .args = {"-l"}, .text = "a\n", .rows = {" 1 a", " 2"}},
        {.name = "it widens with the hundredth line",
         .args = {"-l"},
         .text = lines_up_to(98),
         .keys = "Enter",
         .cursor = Position{2, 4},
         .rows = {"  1", "  2 #1"}},
        {.name = "it must leave four columns",
         .args = {"-l"},
         .text = "a\n",
         .size = {10, 6},
         .rows = {"a", ""}},
    });
}

TEST(Layout, ResizingWrapsAnewAndKeepsTheCursorInView)
{
    Editor editor{{.args = {"-S", "-l"}, .text = lines_up_to(9) + "0123456789abcdefghijklmno\n"}};
    editor.press("^End Left");

    editor.resize({7, 13});
    EXPECT_EQ(editor.text_rows(), (Rows{"10 0123456789", "   abcdefghij", "   klmno"}));
    EXPECT_EQ(editor.cursor(), (Position{3, 8}));

    // Five rows leave one row for text, the one from character 20 on. With 18 columns a row holds
    // 15 characters, so the top moves back to the row from 15 on.
    editor.resize({5, 13});
    editor.resize({7, 18});
    EXPECT_EQ(editor.text_rows(), (Rows{"   fghijklmno", "11"}));
    EXPECT_EQ(editor.cursor(), (Position{1, 13}));
}

TEST(Layout, EditingGoesOnWhenTheOldMarginIsWiderThanTheScreen)
{
    for (const char* wrapping : {"-S", "-w"}) {
        Editor editor{{.args = {wrapping, "-l", "-q", "-%"}, .text = "漢\tb\n" + lines_up_to(999)}};
        for (const Size size : {Size{8, 5}, {8, 2}, {2, 1}, {1, 1}, {1, 9}, {3, 3}}) {
            editor.resize(size);
            // ^Home at the end brings the cursor back so that the next size types its x at the
            // start too; six sizes make the six x below.
            editor.press("x End PgDn ^C ^W 'long answer' ^C ^X ^C ^Home");
        }
        editor.resize({});
        EXPECT_EQ(editor.row(1), "   1 xxxxxx漢        b");
        EXPECT_EQ(editor.screen().bells(), 0);
    }
}

TEST(Layout, HardWrapColumnFollowsTheWidth)
{
    Editor editor{{.args = {"-b"}, .text = ""}};
    editor.resize({24, 20});
    editor.press("'one two three' s");
    // The line is well short of 20 columns, so the break shows that wrapping sets in some way
    // before the edge.
    EXPECT_EQ(editor.saved(), "one two \nthrees\n");
}

} // namespace
} // namespace vesk::test
