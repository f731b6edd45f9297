/*
 * Feeds strings to build_screen_text and compares the piece of a line that it prepares for a given
 * first column and width. The kind of text decides how control characters, cut characters and the
 * edges are treated. Soft wrapping and whitespace marks come from the global option flags, which
 * the last test changes as it goes, so its rows depend on their order.
 */
#include "terminal/screen_text.hpp"

#include "core/base/options.hpp"
#include "core/base/set_aside.hpp"
#include "support/utf8_locale.hpp"
#include "terminal/terminal_modes.hpp"

#include <gtest/gtest.h>

namespace vesk::test {
namespace {

using enum TextKind;

// Start counts screen columns, not bytes, and continues tells whether the text goes on past the
// right edge.
struct Row {
    std::string_view text;
    std::size_t start;
    int span;
    TextKind kind;
    std::string_view shown;
    bool continues = false;
};

void expect_shown(std::initializer_list<Row> rows)
{
    const Utf8Locale utf8;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message{} << row.text << " from " << row.start);
        const ScreenText result = build_screen_text(row.text, row.start, row.span, row.kind);
        EXPECT_EQ(result.text, row.shown);
        EXPECT_EQ(result.text_continues, row.continues);
    }
}

TEST(ScreenText, NothingReachesTheTerminalRaw)
{
    // A newline in a buffer line stands for a zero byte and shows as ^@, but in a name it is a
    // real one and shows as ^J. Bytes that form no valid character become one replacement sign
    // each.
    expect_shown({
        {"a\tb", 0, 20, buffer_line, "a       b"},
        {"\x1b[2J\x7f", 0, 20, message, "^[[2J^?"},
        {"\xff\xe6\xbcz", 0, 20, name, "\uFFFD\uFFFD\uFFFDz"},
        {"a\nb", 0, 20, buffer_line, "a^@b"},
        {"a\nb", 0, 20, name, "a^Jb"},
    });

    const SetAside in_a_search_text{newline_means_nul, true};
    const SetAside console{on_linux_console, true};
    // The Linux console flag makes the combining accent disappear, leaving "ex".
    expect_shown({{"a\nb", 0, 20, answer, "a^@b"}, {"e\u0301x", 0, 20, buffer_line, "ex"}});
}

TEST(ScreenText, CharactersAtTheLeftEdge)
{
    // The tab after "a" covers columns 1 to 7, so from column 5 three blanks of it remain. A wide
    // character cut in its middle leaves "]" for its right half.
    expect_shown({
        {"a\tb", 5, 20, buffer_line, "   b"},
        {"a\x01z", 2, 20, buffer_line, "Az"},
        {"a\x01z", 1, 20, buffer_line, "^Az"},
        {"a漢z", 2, 20, buffer_line, "]z"},
        {"a漢z", 1, 20, buffer_line, " ]z"},
        {"a漢z", 1, 20, answer, "漢z"},
    });
}

TEST(ScreenText, CharactersAtTheRightEdge)
{
    // Where a buffer line or an answer goes on, the last column is kept free, so "abcde" gives
    // "abc"; a name is simply cut at "abcd".
    expect_shown({
        {"abcd", 0, 4, buffer_line, "abcd"},
        {"abcde", 0, 4, buffer_line, "abc", true},
        {"abcde", 0, 4, answer, "abc", true},
        {"abcde", 0, 4, name, "abcd"},
        {"abc漢", 0, 4, name, "abc[", true},
        {"ab漢e", 0, 4, buffer_line, "ab[", true},
        {"abc\x01", 0, 4, buffer_line, "abc^", true},
        {"a\tb", 0, 4, buffer_line, "a  ", true},
        {"abce\u0301", 0, 4, buffer_line, "abce\u0301"},
        {"abce\u0301f", 0, 4, buffer_line, "abc", true},
    });
}

TEST(ScreenText, WhitespaceMarksAndSoftWrapping)
{
    const SetAside options{option_flags};
    option_flags.set(FLAG_WHITESPACEDISPLAY);
    expect_shown({
        {"a\tb c", 0, 20, buffer_line, "a>      b.c"},
        {"a\tb c", 0, 20, message, "a       b c"},
        {"a\tb", 5, 20, buffer_line, ">  b"},
    });

    option_flags.set(FLAG_SOFTWRAP);
    // A wrapped row goes on below, so it uses the full width and reports no continuation. A tab
    // carried over from the row above shows no second mark.
    expect_shown({
        {"a\tb", 5, 20, buffer_line, "   b"},
        {"a漢z", 1, 20, buffer_line, "漢z"},
        {"abcde", 0, 4, buffer_line, "abcd"},
    });
}

} // namespace
} // namespace vesk::test
