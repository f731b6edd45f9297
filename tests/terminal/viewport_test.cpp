/*
 * Checks which part of the text is in view after the cursor moves, wrapping is switched off or a
 * question is asked. Each case opens a text in a very low terminal, so that a few keys are enough
 * to scroll, and compares the rows and mostly the cursor too.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

// The title bar and the three rows at the bottom leave 7 - 4 = 3 rows for text.
constexpr Size three_text_rows{7, 10};
const std::string digits = "1\n2\n3\n4\n5\n6\n7\n8\n9\n";
// At 10 columns the second line has 22 characters and wraps into rows of 10, 10 and 2, so the view
// can start in the middle of it.
const std::string wrapped = "a\nbbbbbbbbbbccccccccccdd\ne\nf\n";

TEST(Viewport, FollowsTheCursor)
{
    run_cases({
        {.name = "a row at a time",
         .text = digits,
         .size = three_text_rows,
         .keys = "Down*5 Up*3",
         .cursor = Position{1, 0},
         .rows = {"3", "4", "5"}},
        {.name = "or by jumping to the middle",
         .args = {"-j"},
         .text = digits,
         .size = three_text_rows,
         .keys = "Down*3",
         .cursor = Position{2, 0},
         .rows = {"3", "4", "5"}},
        {.name = "a distant line is centred",
         .args = {"+7"},
         .text = digits,
         .size = three_text_rows,
         .rows = {"6", "7", "8"}},
        {.name = "down into the middle of a wrapped line",
         .args = {"-S"},
         .text = wrapped,
         .size = three_text_rows,
         .keys = "Down*4",
         .cursor = Position{3, 0},
         .rows = {"cccccccccc", "dd", "e"}},
        {.name = "up into the end of a wrapped line",
         .args = {"-S"},
         .text = wrapped,
         .size = three_text_rows,
         .keys = "^End Up*3",
         .cursor = Position{1, 0},
         .rows = {"dd", "e", "f"}},
        {.name = "the top row is whole again without wrapping",
         .args = {"-S"},
         .text = wrapped,
         .size = three_text_rows,
         .keys = "Down*4 M-S",
         .rows = {"bbbbbbbbb>", "e", "f"}},
        {.name = "a line that scrolls off sideways is put back as the view moves",
         .text = "1\n2\n3456789abcdef\n4\n",
         .size = three_text_rows,
         .keys = "Down Down End Down",
         .rows = {"2", "3456789ab>", "4"}},
        {.name = "in zero mode a match stays clear of the question about it",
         .args = {"--zero"},
         .text = digits,
         .size = {3, 30},
         .keys = "^\\ 3 Enter Enter",
         .status = "Replace this instance?",
         .shows = {"2\n3\n"}},
    });
}

} // namespace
} // namespace vesk::test
