// Between the bytes of a file and lines, a block at a time: line ends are recognised or written,
// and NULs converted to and from the form in which lines hold them.
#pragma once

#include "core/base/heap_growth.hpp"
#include "core/model/open_buffer.hpp"

#include <array>
#include <string>
#include <string_view>

namespace vesk {

constexpr std::size_t io_block_size = std::size_t{64} * 1024;

struct DecodedText {
    LineChain lines;
    LineFormat format = FORMAT_UNIX;
};

/// The first line end decides the format. A CR before a LF is dropped on any line, but a lone CR
/// ends a line only in a Mac file or at the very end.
class LineDecoder {
public:
    /// With FLAG_NOCONVERT on, a CR is an ordinary byte.
    LineDecoder();

    void feed(std::string_view bytes);
    DecodedText finish() &&;

private:
    bool lone_cr_ends_line() const;
    void end_line(std::string_view rest, LineFormat format_if_cr);

    bool converts_;
    HeapGrowth heap_growth_;
    std::string pending_;
    DecodedText text_;
};

/// Needs no memory but its own, so that a buffer can be rescued when there is none left.
class LineEncoder {
public:
    LineEncoder(Region region, LineFormat format);

    /// Has a line end follow the region.
    void add_final_line_end() { final_line_end_ = true; }

    /// Valid until the next call; empty when all has been handed out.
    std::string_view next_block();

private:
    Region rest_;
    std::string_view line_end_;
    bool final_line_end_ = false;
    bool finished_ = false;
    std::array<char, io_block_size> block_;
};

} // namespace vesk
