/*
 * Checks where a line that is too wide gets broken, in ordinary text and by the looser rule for
 * help text.
 */
#include "core/base/wrap_point.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vesk {
namespace {

TEST(WrapPoint, IsTheLastBlankOfTheLastRunThatFits)
{
    struct Row {
        std::string_view text;
        std::int64_t goal;
        std::optional<std::size_t> blank;
    };
    // A text that fits gives nothing. Goal 4 falls inside the run at 3 to 5, and its last blank,
    // 5, is taken. If no run fits, the first one after the indent is used, even for a negative
    // goal.
    const Row rows[] = {
        {"aaa bbb ccc", 11, std::nullopt},
        {"aaa bbb ccc", 10, 7},
        {"aaa bbb ccc", 7, 7},
        {"aaa bbb ccc", 6, 3},
        {"aaa   bbb", 4, 5},
        {"a\tb c", 8, 1},
        {"aaaaaa  bb", 3, 7},
        {"aaaaaa", 3, std::nullopt},
        {"    aaaa bb", 5, 8},
        {"aa bb cc", -4, 2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(find_wrap_point(row.text, row.goal), row.blank) << row.text << ", " << row.goal;
}

TEST(WrapPoint, HelpTextBreaksWordsButNotItsKeyColumns)
{
    EXPECT_EQ(find_help_wrap_point("aaa bbb", 7), 7);
    EXPECT_EQ(find_help_wrap_point("aaa bbb", 6), 3);
    EXPECT_EQ(find_help_wrap_point("aaaaaa bb", 3), 3);

    const auto with_blank_at = [](std::size_t column) {
        return std::string(column, 'k') + ' ' + std::string(50, 'w');
    };
    // At a goal of 40, a blank at 17 is too early and the word is cut at 40, while one at 18 is
    // still used. At 39, 17 is enough.
    EXPECT_EQ(find_help_wrap_point(with_blank_at(17), 39), 17);
    EXPECT_EQ(find_help_wrap_point(with_blank_at(17), 40), 40);
    EXPECT_EQ(find_help_wrap_point(with_blank_at(18), 40), 18);
}

} // namespace
} // namespace vesk
