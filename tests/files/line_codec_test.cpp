/*
 * Feeds bytes to the line decoder in blocks of various sizes and checks the lines and the format
 * it finds, then sends decoded text back through the encoder. The result must not depend on where
 * a block happens to end, as a line end of two bytes may be split between blocks.
 */
#include "files/line_codec.hpp"

#include "core/base/options.hpp"
#include "core/base/set_aside.hpp"

#include <gtest/gtest.h>

namespace vesk::test {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// The block size must not be zero, or the loop would not advance. Empty input feeds no block at
// all, and finish() still has to give one empty line.
DecodedText decode(std::string_view bytes, std::size_t block_size)
{
    LineDecoder decoder;
    for (std::size_t start = 0; start < bytes.size(); start += block_size)
        decoder.feed(bytes.substr(start, block_size));
    return std::move(decoder).finish();
}

// A text that ends in a line end has an empty last line here, so "a\r" gives "a" and "".
Lines lines_of(const DecodedText& text)
{
    Lines lines;
    for (const TextLine* line = text.lines.first(); line; line = line->next)
        lines.push_back(line->text);
    return lines;
}

TEST(LineDecoder, RecognisesLineEndsHoweverTheBytesArrive)
{
    // The first line end decides the format. After a DOS or Unix start a lone carriage return
    // inside a line stays text, as in "b\rc", but one at the end of a line is dropped. A zero byte
    // is kept in the line as a newline, which no line could otherwise contain.
    const struct {
        std::string bytes;
        Lines lines;
        LineFormat format;
    } rows[] = {
        {"", {""}, FORMAT_UNIX},
        {"x", {"x"}, FORMAT_UNIX},
        {"a\r\nb\r\n", {"a", "b", ""}, FORMAT_DOS},
        {"a\r\nb\rc\n", {"a", "b\rc", ""}, FORMAT_DOS},
        {"a\nb\r\n", {"a", "b", ""}, FORMAT_UNIX},
        {"a\nb\rc\n", {"a", "b\rc", ""}, FORMAT_UNIX},
        {"a\nb\r", {"a", "b", ""}, FORMAT_UNIX},
        {"a\rb\rc", {"a", "b", "c"}, FORMAT_MAC},
        {"\r\ra\r\nb\nc\r", {"", "", "a", "b", "c", ""}, FORMAT_MAC},
        {"a\r", {"a", ""}, FORMAT_MAC},
        {"a\0b\n\0"s, {"a\nb", "\n"}, FORMAT_UNIX},
    };
    for (const auto& row : rows) {
        // Blocks of one byte split each \r\n in two, while 100 takes each input whole.
        for (const std::size_t block_size : {1, 2, 3, 100}) {
            SCOPED_TRACE(testing::PrintToString(row.bytes) + " by " + std::to_string(block_size));
            const DecodedText text = decode(row.bytes, block_size);
            EXPECT_EQ(lines_of(text), row.lines);
            EXPECT_EQ(text.format, row.format);
        }
    }
}

TEST(LineDecoder, LeavesCarriageReturnsAloneOnRequest)
{
    // The flags are global, so their state is set aside before this test changes them.
    const SetAside kept{option_flags, option_flags};
    option_flags.set(FLAG_NOCONVERT);
    const DecodedText text = decode("a\rb\r\nc\r", 100);
    EXPECT_EQ(lines_of(text), (Lines{"a\rb\r", "c\r"}));
    EXPECT_EQ(text.format, FORMAT_UNIX);
}

TEST(LineEncoder, LosesNothingAtTheEndOfABlock)
{
    // The lengths shift the block's edge across the tail: at five below the block size it falls
    // just before the last \r, at one below it splits the first \r\n. The zero bytes, held as
    // newlines in the line, must also come back as zeros.
    for (std::size_t length = io_block_size - 5; length <= io_block_size + 1; ++length) {
        const std::string bytes = std::string(length, '\0') + "\r\n\r\nb\r\n";
        const DecodedText text = decode(bytes, io_block_size);
        LineEncoder encoder{text.lines.whole(), text.format};
        std::string written;
        for (auto block = encoder.next_block(); !block.empty(); block = encoder.next_block())
            written += block;
        // On failure this prints the length and not a whole block of bytes.
        EXPECT_TRUE(written == bytes) << length;
    }
}

} // namespace
} // namespace vesk::test
