/*
 * Checks how the go-to-line prompt and the start-up argument +line,column read a position, and
 * where the view ends up. Typed lines and columns count from 1, and negative ones count back from
 * the end. The expected cursor is a place on the screen, with rows from 1 and columns from 0. It
 * therefore equals the text line only while the view starts at the first line.
 */
#include "support/cases.hpp"
#include "support/sample_text.hpp"

namespace vesk::test {
namespace {

TEST(GoToLine, ReadsAndClampsThePosition)
{
    // The answer doubles as the name of the case.
    struct Row {
        const char* answer;
        Position cursor;
        const char* status = "";
    };
    const char* const invalid = "Invalid line or column number";
    const Row rows[] = {
        {"3", {3, 1}},
        {"3,4", {3, 3}},
        {" 1:3", {1, 2}},
        {".4", {2, 2}}, // the second column of a wide character
        {"0,0", {1, 0}},
        {"-1", {4, 0}},
        {"-2,-1", {3, 5}},
        {"-2,-2", {3, 4}},
        {"3,99", {3, 5}},
        {"9223372036854775807", {4, 0}},
        {"1,9223372036854775807", {1, 3}},
        {"-9223372036854775808,-9223372036854775808", {1, 0}},
        {"3,", {2, 1}, invalid},
        {"3x", {2, 1}, invalid},
        {"3,x", {2, 1}, invalid},
        {"9223372036854775808", {2, 1}, invalid},
    };
    // Down and Right move off the start of the text first, so that staying put can be told from a
    // jump to the first line.
    for (const Row& row : rows)
        run_case({.name = row.answer,
                  .text = "one\nab漢\nthree\n",
                  .keys = std::string{"Down Right M-G '"} + row.answer + "' Enter",
                  .status = row.status,
                  .cursor = row.cursor});
}

TEST(GoToLine, PlacesTheView)
{
    const std::string text = numbered_lines(100);
    run_cases({
        {.name = "a line is centred",
         .text = text,
         .keys = "M-G '50' Enter",
         .cursor = Position{11, 0},
         .rows = {"line 40"}},
        {.name = "a comma and a column keep the row",
         .text = text,
         .keys = "Down*15 M-G ',5' Enter",
         .cursor = Position{16, 4}},
        {.name = "another separator centres",
         .text = text,
         .keys = "Down*15 M-G ':5' Enter",
         .cursor = Position{11, 4}},
        {.name = "at start-up too", .args = {"+50,3"}, .text = text, .cursor = Position{11, 2}},
        {.name = "but near the end the window is filled",
         .args = {"+98"},
         .text = text,
         .cursor = Position{17, 0}},
        {.name = "a column far beyond a wrapped line does not stick",
         .args = {"--softwrap"},
         .text = "ab\nabcdef\n",
         .keys = "M-G '1,9223372036854775807' Enter Down",
         .cursor = Position{2, 2}},
        {.name = "no answer", .text = text, .keys = "M-G Enter", .status = "Cancelled"},
        {.name = "on to a forward search",
         .text = text,
         .keys = "^Q ^T '50' ^T",
         .status = "Search: 50"},
    });
}

} // namespace
} // namespace vesk::test
