// Dividing a line into chunks: the screen rows that it takes when it is soft-wrapped.
//
// A row ends before the first character that would pass the right edge, though a tab is cut
// there. A line that exactly fills its last row gets an empty one more, for the cursor to stand in.
#pragma once

#include "core/base/columns.hpp"

#include <cstddef>
#include <limits>
#include <string_view>

namespace vesk {

struct WrapStyle {
    /// 0 for no wrapping, which makes any line a single chunk without end.
    std::size_t width;
    bool at_blanks;
};

/// A column that lies in the last chunk of any line.
constexpr std::size_t beyond_any_column = std::numeric_limits<std::size_t>::max();

struct Chunk {
    std::size_t index = 0;
    std::size_t left_edge = 0;

    /// Where the next chunk begins or, for the last one, where the text ends.
    std::size_t right_edge = 0;
    bool at_end = false;

    /// A character at or shortly before the left edge, to count columns from.
    TextPoint origin;
};

/// Walks over the chunks of a line in one pass, starting at the first.
class ChunkScanner {
public:
    ChunkScanner(std::string_view text, WrapStyle style);

    const Chunk& chunk() const { return chunk_; }

    /// The present chunk must not be the last.
    void advance();

    /// Goes on to the chunk that holds `column`.
    void advance_to_column(std::size_t column);

private:
    void find_next_chunk_start();

    std::string_view text_;
    WrapStyle style_;
    Chunk chunk_;
    TextPoint scanned_;
    TextPoint next_origin_;
};

} // namespace vesk
