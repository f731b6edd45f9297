/*
 * Feeds colour specs to parse_colour_pair() together with the terminal's number of colours, and
 * compares the foreground, background, bold and italic that come out.
 */
#include "config/color_names.hpp"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(ColorNames, ASpecIsReadForTheTerminalAtHand)
{
    // Fields left out keep their defaults, so {} means that nothing was set. "lightred" is colour
    // 9 with 16 colours but bold red with 8, while a light background on 8 colours gets no bold.
    // For #09c the cube index is 16 + 36 * 0 + 6 * 2 + 4 = 32.
    const struct {
        std::string_view spec;
        int color_count;
        ColorSpec expected;
    } rows[] = {
        {"bold,italic,red,blue", 8, {1, 4, true, true}},
        {"italic,cyan", 8, {.foreground = 6, .italic = true}},
        {"bold,,blue", 8, {.background = 4, .bold = true}},
        {"normal,black", 256, {.background = 0}},
        {"brightred", 256, {.foreground = 1, .bold = true}},
        {"lightred", 16, {.foreground = 9}},
        {"lightred", 8, {.foreground = 1, .bold = true}},
        {",brightgreen", 16, {.background = 10}},
        {",lightgreen", 8, {.background = 2}},
        {"pink,grey", 256, {204, 8}},
        {"pink,grey", 88, {}},
        {"#F00,#09c", 256, {196, 16 + 6 * 2 + 4}},
        {"#888,#eee", 256, {241, 255}},
        {"#000,#FFF", 256, {16, 231}},
        {"#F00,crimson", 1 << 24, {.background = 161}},
    };
    // A tuple compares all four fields at once, and a failure prints their values.
    const auto parts_of = [](const ColorSpec& color) {
        return std::tuple{color.foreground, color.background, color.bold, color.italic};
    };
    for (const auto& [spec, color_count, expected] : rows) {
        const auto color = parse_colour_pair(spec, color_count);
        ASSERT_TRUE(color) << spec;
        EXPECT_EQ(parts_of(color.value_or(ColorSpec{})), parts_of(expected))
            << spec << " of " << color_count;
    }
}

} // namespace
} // namespace vesk
