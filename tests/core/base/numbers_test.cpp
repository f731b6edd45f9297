/*
 * Checks the width of number fields, the strict reading of a decimal, and the reading of a line
 * and column pair, which keeps whatever part is good.
 */
#include "core/base/numbers.hpp"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(Numbers, FieldsAreTwoToNineDigitsWide)
{
    // The count is held between 2 and 9: 99'999'999 has eight digits, 100'000'000 has nine, and
    // anything longer stays at nine. A negative number gets the minimum.
    const std::pair<std::int64_t, int> rows[] = {{-500, 2},       {99, 2},          {100, 3},
                                                 {99'999'999, 8}, {100'000'000, 9}, {INT64_MAX, 9}};
    for (const auto& [number, digits] : rows)
        EXPECT_EQ(count_digits_clamped(number), digits) << number;
}

TEST(Numbers, ADecimalIsTheWholeTextAndInRange)
{
    // Blanks may lead but not trail, and a leading zero does not mean octal.
    EXPECT_EQ(parse_decimal(" 012"), 12);
    EXPECT_EQ(parse_decimal("-9223372036854775808"), INT64_MIN);
    for (const char* text : {"", " ", "-", "12 ", "1x", "0x1", "9223372036854775808"})
        EXPECT_FALSE(parse_decimal(text)) << text;
}

TEST(Numbers, EachGoodPartOfAPositionIsKept)
{
    // A missing line number is valid, but a separator with nothing after it is not. In "1,2,3" the
    // rest after the first comma is no number, so only the 1 is kept.
    const std::pair<const char*, PositionNumbers> rows[] = {
        {"12", {12, {}, true}},    {"12,5", {12, 5, true}},   {"12.5", {12, 5, true}},
        {"-1:-2", {-1, -2, true}}, {"  ,5", {{}, 5, true}},   {"12,", {12, {}, false}},
        {"x,5", {{}, 5, false}},   {"1,2,3", {1, {}, false}}, {"", {{}, {}, false}},
    };
    for (const auto& [text, expected] : rows) {
        const auto [line, column, valid] = parse_position_numbers(text);
        EXPECT_EQ(line, expected.line) << text;
        EXPECT_EQ(column, expected.column) << text;
        EXPECT_EQ(valid, expected.valid) << text;
    }
}

} // namespace
} // namespace vesk
