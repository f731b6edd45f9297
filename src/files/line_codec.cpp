/*
 * Turns the bytes of a file into lines and lines back into bytes. Decoding is pushed: feed() takes
 * pieces of any size, pending_ carries an unfinished line from one piece to the next, and finish()
 * adds the last line and gives the result away. Encoding is pulled: next_block() is called until
 * it returns nothing, and moves the top of its region forward as it goes.
 */
#include "files/line_codec.hpp"

#include "core/base/options.hpp"

#include <algorithm>

namespace vesk {
namespace {

// Quicker than find_first_of(), which searches the set anew for every byte.
std::size_t find_cr_or_lf(std::string_view bytes)
{
    const auto found = std::ranges::find_if(bytes, [](char c) { return c == '\r' || c == '\n'; });
    return found == bytes.end() ? std::string_view::npos : found - bytes.begin();
}

std::string_view line_end_of(LineFormat format)
{
    return format == FORMAT_DOS ? "\r\n" : format == FORMAT_MAC ? "\r" : "\n";
}

} // namespace

LineDecoder::LineDecoder() : converts_{!is_set(FLAG_NOCONVERT)} {}

void LineDecoder::feed(std::string_view bytes)
{
    heap_growth_.note_bytes_read(bytes.size());
    while (!bytes.empty()) {
        // A CR kept from the previous round or piece is judged here. With "a\rb" the first round
        // stores "a\r"; this one sees "b", ends the line "a" and makes the format Mac. With
        // "a\r\n" the LF follows instead, and the line ends below as DOS.
        if (lone_cr_ends_line() && pending_.ends_with('\r') && !bytes.starts_with('\n'))
            end_line({}, FORMAT_MAC);

        const std::size_t stop = lone_cr_ends_line() ? find_cr_or_lf(bytes) : bytes.find('\n');
        if (stop == std::string_view::npos) {
            pending_ += bytes;
            return;
        }

        // What a CR means depends on the byte after it.
        if (bytes[stop] == '\r')
            pending_ += bytes.substr(0, stop + 1);
        else
            end_line(bytes.substr(0, stop), FORMAT_DOS);
        bytes.remove_prefix(stop + 1);
    }
}

DecodedText LineDecoder::finish() &&
{
    // No byte can follow any more, so a CR left over ends its line: "a\r" gives the line "a" and
    // an empty last line, just as "a\n" does.
    if (converts_ && pending_.ends_with('\r'))
        end_line({}, FORMAT_MAC);
    convert_nuls_to_newlines(pending_);
    text_.lines.append_line(std::move(pending_));
    return std::move(text_);
}

bool LineDecoder::lone_cr_ends_line() const
{
    return converts_ && (!text_.lines.has_lines() || text_.format == FORMAT_MAC);
}

void LineDecoder::end_line(std::string_view rest, LineFormat format_if_cr)
{
    // The view may point into pending_, which must therefore stay untouched until the line has
    // been copied into the chain.
    std::string_view line = pending_.empty() ? rest : std::string_view{pending_.append(rest)};
    if (converts_ && line.ends_with('\r')) {
        line.remove_suffix(1);
        if (!text_.lines.has_lines())
            text_.format = format_if_cr;
    }
    text_.lines.append_line(std::string{line});
    convert_nuls_to_newlines(text_.lines.last()->text);
    pending_.clear();
}

LineEncoder::LineEncoder(Region region, LineFormat format)
    : rest_{region}, line_end_{line_end_of(format)}
{}

std::string_view LineEncoder::next_block()
{
    // Text stops short of the end of the block, so that a line end always fits behind it.
    const std::size_t capacity = block_.size() - line_end_.size();
    std::size_t size = 0;

    while (!finished_ && size < capacity) {
        // These are references, so advancing the byte advances rest_ and a line that does not fit
        // is resumed by the next call. With LF line ends, a line of 100000 bytes goes out as 65535
        // bytes, then as 34465 and its line end.
        auto& [line, byte] = rest_.top;
        const bool is_last = line == rest_.bottom.line;
        const std::size_t end = is_last ? rest_.bottom.byte : line->text.size();

        const std::size_t count = std::min(end - byte, capacity - size);
        line->text.copy(&block_[size], count, byte);
        convert_newlines_to_nuls({&block_[size], count});
        size += count;
        byte += count;
        if (byte < end)
            break;

        if (!is_last || final_line_end_)
            size += line_end_.copy(&block_[size], line_end_.size());
        finished_ = is_last;
        rest_.top = start_of(line->next);
    }
    return {block_.data(), size};
}

} // namespace vesk
