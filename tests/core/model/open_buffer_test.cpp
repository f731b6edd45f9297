/*
 * Checks that a buffer's text can be exchanged piece by piece while its line links, numbers,
 * character count, cursor, mark and other line pointers stay right. The tests name places by byte
 * offset in a flat string, and the fixture turns these into a line and an offset. Each exchange
 * returns a change that holds the removed lines, and feeding it back reverses the edit. The main
 * test compares thousands of random edits with the same edits on a std::string, and smaller ones
 * cover single rules.
 */
#include "core/model/open_buffer.hpp"

#include "support/utf8_locale.hpp"

#include <gtest/gtest.h>

#include <random>

namespace vesk::test {
namespace {

// Texts are written as one string, with a slash for each line break.
LineChain chain_of(std::string_view text)
{
    LineChain chain{""};
    for (const char byte : text) {
        if (byte == '/')
            chain.append_line("");
        else
            chain.last()->text += byte;
    }
    return chain;
}

std::string text_of(const LineChain& chain)
{
    std::string text;
    for (const TextLine* line = chain.first(); line; line = line->next)
        text += line->text + (line->next ? "/" : "");
    return text;
}

class BufferText : public testing::Test {
protected:
    void fill(std::string_view text) { buffer.exchange_text(buffer.lines.whole(), chain_of(text)); }

    // Each line break counts as one byte. In "ab/é/cd", offset 7 loses 3 for the first line and 3
    // for the second, which leaves offset 1 in "cd". An offset equal to the line's length stays at
    // its end. The offset must not exceed the text, or the walk runs off the chain.
    TextPosition at(std::size_t offset) const
    {
        TextLine* line = buffer.first_line();
        for (; offset > line->text.size(); line = line->next)
            offset -= line->text.size() + 1;
        return {line, offset};
    }

    TextChange exchange(std::size_t from, std::size_t to, std::string_view text)
    {
        // Both offsets are resolved against the text as it is before the exchange.
        return buffer.exchange_text({at(from), at(to)}, chain_of(text));
    }

    TextLine* line(LineNumber number) const { return buffer.find_line_by_number(number); }

    // Walks the chain once to check the back links, the numbering from 1 and the last line. Its
    // assertions end only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
    // well.
    void assert_holds(const std::string& text) const
    {
        ASSERT_EQ(text_of(buffer.lines), text);
        // The slashes stand in for line breaks, so the breaks are part of the buffer's count.
        ASSERT_EQ(buffer.char_count, count_chars(text));
        const TextLine* previous = nullptr;
        for (const TextLine* each = buffer.first_line(); each; each = each->next) {
            ASSERT_EQ(each->previous, previous);
            ASSERT_EQ(each->number, previous ? previous->number + 1 : 1);
            previous = each;
        }
        ASSERT_EQ(buffer.last_line(), previous);
        // Looking the top line up by its number must lead to the same object, so it has to be a
        // line that is still in the chain.
        ASSERT_EQ(line(buffer.top_line->number), buffer.top_line);
    }

    // Declared before the buffer, so the locale is in place when the buffer is built and outlives
    // it.
    const Utf8Locale utf8;
    OpenBuffer buffer;
};

// The edits fall on any byte, so they also break characters and make new ones out of the pieces.
TEST_F(BufferText, AnyExchangeDoesWhatItWouldToAStringAndCanBeReversed)
{
    constexpr const char* pieces[] = {"a", "/", "/", "é", "€", "😀", "\xF0", "\xE2", "\x9F"};
    // With its default seed the generator gives the same edits on each run, so a failing round can
    // be repeated.
    std::minstd_rand random;
    std::string text;
    const auto any_offset = [&] { return random() % (text.size() + 1); };

    for (int round = 0; round < 5000; ++round) {
        std::string added;
        for (auto count = random() % 6; count > 0; --count)
            added += pieces[random() % std::size(pieces)];
        std::size_t from = any_offset(), to = any_offset();
        if (from > to)
            std::swap(from, to);
        const std::size_t cursor = any_offset(), mark = any_offset();
        // Gives the place where an old offset should end up. Replacing 2 to 5 with four bytes
        // moves 3 to 2, and 5 to 6. With nothing removed, a position at the insertion stays before
        // the new text. It resolves offsets in the current buffer, so it may be called only after
        // the exchange.
        const auto moved = [&](std::size_t offset) {
            return at(offset <= from || offset < to ? std::min(offset, from)
                                                    : offset - to + from + added.size());
        };
        buffer.set_cursor(at(cursor));
        buffer.set_mark(at(mark));
        buffer.top_line = at(any_offset()).line;

        SCOPED_TRACE(testing::Message() << "round " << round);
        TextChange change = exchange(from, to, added);
        const std::string edited = std::string{text}.replace(from, to - from, added);
        ASSERT_NO_FATAL_FAILURE(assert_holds(edited));
        ASSERT_EQ(buffer.cursor(), moved(cursor));
        ASSERT_EQ(buffer.mark(), moved(mark));
        ASSERT_EQ(text_of(change.saved_lines), text.substr(from, to - from));

        // The first pass undoes the edit and the second redoes it, each using the change that the
        // exchange before it returned.
        for (const std::string& expected : {text, edited}) {
            // The change is turned into positions in the present lines before its saved lines are
            // moved into the buffer.
            const Region changed{buffer.position_at(change.start), buffer.position_at(change.end)};
            change = buffer.exchange_text(changed, std::move(change.saved_lines));
            ASSERT_NO_FATAL_FAILURE(assert_holds(expected));
        }
        // The second pass has left the edited text in the buffer, so the next round starts from
        // that.
        text = edited;
    }
}

TEST_F(BufferText, LinesThatGoLeaveTheirAnchorAndTheViewToTheLineThatStays)
{
    fill("a/b/c/d");
    line(3)->anchored = true;
    buffer.top_line = line(3);
    buffer.wrap_carry_line = line(2);

    exchange(1, 5, "");
    assert_holds("a/d");
    EXPECT_TRUE(line(1)->anchored);
    EXPECT_FALSE(line(2)->anchored);
    EXPECT_EQ(buffer.top_line, line(1));
    EXPECT_EQ(buffer.wrap_carry_line, nullptr);
}

TEST_F(BufferText, TheLineThatTookAWrapIsFollowedWhenLinesAboveItGo)
{
    fill("a/b/c");
    buffer.wrap_carry_line = line(2);
    exchange(0, 2, "");
    EXPECT_EQ(buffer.wrap_carry_line, line(1));
    exchange(0, 2, "");
    EXPECT_EQ(buffer.wrap_carry_line, nullptr);
}

TEST_F(BufferText, ARegionEndingAtALineStartLeavesThatLineOutUnlessItWasInBefore)
{
    fill("1/2/3/4/5/");
    const auto affected = [&] {
        const auto [top, bottom] = buffer.get_affected_lines();
        return top->text + bottom->text;
    };
    buffer.set_cursor({line(2), 0});
    EXPECT_EQ(affected(), "22");
    buffer.set_mark({line(5), 0});
    EXPECT_EQ(affected(), "24");
    buffer.set_mark({line(5), 1});
    EXPECT_EQ(affected(), "25");
    buffer.set_mark({line(5), 0});
    EXPECT_EQ(affected(), "25");
}

TEST_F(BufferText, NumbersBeyondEitherEndGiveThatEnd)
{
    fill("a/b/c");
    EXPECT_EQ(line(INT64_MIN), buffer.first_line());
    EXPECT_EQ(line(INT64_MAX), buffer.last_line());
    // An offset beyond the line is cut back to the line's end.
    EXPECT_EQ(buffer.position_at({2, 99}), end_of(line(2)));
}

TEST_F(BufferText, ACopyHoldsJustTheRegion)
{
    fill("ab/é/cd");
    EXPECT_EQ(text_of(clone_line_chain({at(1), at(7)})), "b/é/c");
    EXPECT_EQ(text_of(clone_line_chain({at(6), at(7)})), "c");
    // The five are "b", "é", "c" and the two line breaks.
    EXPECT_EQ(count_characters_between(at(1), at(7)), 5);
}

} // namespace
} // namespace vesk::test
