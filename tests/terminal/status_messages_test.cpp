/*
 * Checks the row that carries status messages: how a message is laid out, styled and signalled,
 * and when it goes away. The tests drive an editor with keys and read the screen back. Within a
 * test the later checks build on the state the earlier keys left, so the order of the presses
 * counts.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(StatusMessages, CentredWithBracketsWhenThereIsRoom)
{
    // The message has 15 characters, or 19 with its brackets. At 80 columns the indent is (80 -
    // 19) / 2 = 30; at 18 the brackets go and (18 - 15) / 2 = 1 blank remains; at 9 the text
    // itself is cut.
    const std::pair<int, std::string> rows[] = {
        {80, std::string(30, ' ') + "[ Nothing to undo ]"},
        {19, "[ Nothing to undo ]"},
        {18, " Nothing to undo"},
        {9, "Nothing t"},
    };
    for (const auto& [columns, wanted] : rows) {
        Editor editor{{.args = {"-x"}, .size = {24, columns}}};
        editor.press("M-U");
        EXPECT_EQ(editor.row(-1), wanted);
    }
}

TEST(StatusMessages, LevelDecidesColourBellAndTypeAhead)
{
    constexpr Position middle{21, 40};
    constexpr Style error{.foreground = 7, .background = 1, .bold = true};
    Editor editor{{.text = ""}};

    editor.type("\x03kept");
    EXPECT_EQ(editor.screen().style(middle), Style{.reverse = true});

    // The escape is octal because a hex one would take the e and d after it as further digits. The
    // keys sent along with the failing redo are lost, while those sent along with ^C above are
    // kept.
    editor.type("\033edropped");
    EXPECT_EQ(editor.status(), "Nothing to redo");
    EXPECT_EQ(editor.screen().style(middle), error);
    EXPECT_EQ(editor.screen().bells(), 0);

    editor.press("^R '.\rdropped'");
    EXPECT_EQ(editor.screen().style(middle), error);
    EXPECT_EQ(editor.screen().bells(), 1);
    EXPECT_EQ(editor.saved(), "kept\n");
}

TEST(StatusMessages, WhatStaysOnTheRow)
{
    const auto make_directories = [](const Sandbox& disk) {
        for (const char* name : {"a", "b", "c"})
            disk.make_directory(name);
    };
    run_cases({
        {.name = "nineteen keys leave it", .text = "", .keys = "Left*19", .status = "Read 0 lines"},
        {.name = "the twentieth erases it", .text = "", .keys = "Left*20", .status = ""},
        {.name = "or the first", .args = {"-U"}, .text = "", .keys = "Left", .status = ""},
        {.name = "an error is not covered by a lesser message",
         .args = {"a"},
         .text = "x\n",
         .prepare = make_directories,
         .status = "\"a\" is a directory"},
        {.name = "further errors only add dots, once",
         .args = {"a", "b", "c"},
         .prepare = make_directories,
         .status = "[ \"a\" is a directory ]...",
         .bells = 2},
    });
}

TEST(StatusMessages, InZeroModeTheyLieOverTheLastRowOfText)
{
    // Five lines and the empty one after them make the six in the count. Without scrolling, c
    // would be on row 2, under the message, so the view moves down one line and c stands on row 1.
    Editor editor{{.args = {"--zero"}, .text = "a\nb\nc\nd\ne\n", .size = {3, 70}}};
    editor.press("Down Down ^C");
    EXPECT_EQ(editor.row(1), "c");
    EXPECT_EQ(editor.cursor(), (Position{1, 0}));
    EXPECT_TRUE(contains(editor.row(2), "line  3/6"));

    editor.press("Right");
    EXPECT_EQ(editor.screen().text(), "b\nc\nd\n");
    editor.press("^W ^C");
    EXPECT_EQ(editor.screen().text(), "b\nc\nd\n");
}

} // namespace
} // namespace vesk::test
