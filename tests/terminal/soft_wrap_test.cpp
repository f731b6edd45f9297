/*
 * Checks where the rows of a soft-wrapped line begin: left_edges walks a ChunkScanner over a text
 * and gathers the left edge of each row, counted in columns from the start of the line, and the
 * test compares the list with a table.
 */
#include "terminal/soft_wrap.hpp"

#include "support/utf8_locale.hpp"

#include <gtest/gtest.h>

namespace vesk::test {
namespace {

using Columns = std::vector<std::size_t>;

Columns left_edges(std::string_view text, WrapStyle style)
{
    Columns edges{0};
    // The cap of 20 edges ends the loop even if the scanner does not get to at_end, so such an
    // error shows as a failed comparison and not as a hang.
    for (ChunkScanner scanner{text, style}; !scanner.chunk().at_end && edges.size() < 20;) {
        scanner.advance();
        edges.push_back(scanner.chunk().left_edge);
    }
    return edges;
}

TEST(SoftWrap, WhereRowsBegin)
{
    const Utf8Locale utf8;
    constexpr bool anywhere = false, at_blanks = true;
    // A break at blanks falls after the last blank that fits. In "a b cc ddd" five columns reach
    // to the first c, the last blank among them is in column 3, and so the next row begins at 4.
    const struct {
        const char* name;
        std::string_view text;
        WrapStyle style;
        Columns edges;
    } rows[] = {
        {"a short line", "123456789", {10, anywhere}, {0}},
        {"a full row is followed by an empty one", "1234567890", {10, anywhere}, {0, 10}},
        {"inside a word", "aaa bbb", {5, anywhere}, {0, 5}},
        {"a tab is cut", "12345678\tx", {10, anywhere}, {0, 10}},
        {"a tab can span rows", "\tx", {3, anywhere}, {0, 3, 6, 9}},
        {"a wide character moves down whole", "1234漢567", {5, anywhere}, {0, 4, 9}},
        {"so does a control character", "1234\x01", {5, anywhere}, {0, 4}},
        {"a combining mark takes no room", "1234e\u0301xy", {5, anywhere}, {0, 5}},
        {"one column splits a wide character", "漢a", {1, anywhere}, {0, 1, 2, 3}},
        {"after the last blank", "a b cc ddd", {5, at_blanks}, {0, 4, 7}},
        {"a blank just past the edge is of no use", "aa bb cc", {5, at_blanks}, {0, 3, 8}},
        {"a word longer than a row", "a bbbbbbb", {5, at_blanks}, {0, 2, 7}},
        {"a tab across the edge is still cut", "a b\tc", {5, at_blanks}, {0, 5}},
        {"a wide blank", "a\u3000bbb", {5, at_blanks}, {0, 3}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(left_edges(row.text, row.style), row.edges) << row.name;
}

} // namespace
} // namespace vesk::test
