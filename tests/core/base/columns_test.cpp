/*
 * Checks the width of text on screen, the conversion between byte offsets and columns, and the
 * column at which a long line starts to be shown. Widths depend on the locale, on tab_width and on
 * where a tab stands.
 */
#include "core/base/columns.hpp"

#include "core/base/options.hpp"
#include "support/utf8_locale.hpp"

#include <gtest/gtest.h>

namespace vesk::test {
namespace {

TEST(Columns, EachKindOfCharacterHasItsWidth)
{
    const std::tuple<std::string_view, std::size_t, std::size_t> rows[] = {
        // The text, its width in UTF-8, and its width as bytes.
        {"1234567\t", 8, 8}, {"12345678\t", 16, 16}, {"\x01\x7F", 4, 4},
        {"é", 1, 2},         {"\xC2\x85", 2, 3},     {"\x85", 1, 2},
        {"好", 2, 3},        {"e\u0301", 1, 4},      {"\xF4\x8F\xBF\xBF", 1, 5},
    };
    for (const auto& [text, as_utf8, as_bytes] : rows) {
        EXPECT_EQ(measure_display_width(text), as_bytes) << testing::PrintToString(text);
        // The locale lasts for one pass of the loop, so the next row is measured as bytes again.
        const Utf8Locale utf8;
        EXPECT_EQ(measure_display_width(text), as_utf8) << testing::PrintToString(text);
    }
}

TEST(Columns, IndexesAndColumnsConvertBothWays)
{
    const Utf8Locale utf8;
    const SetAside tabs{tab_width, 4};
    const std::string_view text = "a\t好e\u0301z";

    // The tab covers columns 1 to 3 and the wide character 4 and 5, and each of those columns
    // gives the character's first byte. Columns past the text give its length, 9.
    const std::size_t index_by_column[] = {0, 1, 1, 1, 2, 2, 5, 8, 9, 9};
    for (std::size_t column = 0; column < std::size(index_by_column); ++column)
        EXPECT_EQ(find_index_at_column(text, column), index_by_column[column]) << column;

    // Offsets 3 and 4 lie inside the wide character and give the column after it, 6. An offset
    // past the end gives the full width.
    const std::size_t column_by_index[] = {0, 1, 4, 6, 6, 6, 7, 7, 7, 8, 8};
    for (std::size_t index = 0; index < std::size(column_by_index); ++index)
        EXPECT_EQ(find_column_at_index(text, index), column_by_index[index]) << index;
}

TEST(Columns, ALongLineScrollsByPagesAndKeepsTheCursorInView)
{
    const std::tuple<std::size_t, std::size_t, std::size_t> rows[] = {
        {80, 77, 0}, {80, 78, 72}, {80, 149, 72}, {80, 150, 144}, {8, 5, 0}, {8, 10, 4}};
    for (const auto& [width, column, start] : rows)
        EXPECT_EQ(compute_horizontal_scroll_start(column, width), start) << column;

    for (std::size_t width = 1; width < 12; ++width)
        for (std::size_t column = 0; column < 30; ++column)
            EXPECT_LT(column - compute_horizontal_scroll_start(column, width), width) << column;
}

} // namespace
} // namespace vesk::test
