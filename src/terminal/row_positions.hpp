// Naming the screen rows that the buffer's text takes, and stepping through them. Without soft
// wrapping every line is one row, with its left edge at 0.
#pragma once

#include "core/model/text_line.hpp"
#include "terminal/soft_wrap.hpp"

namespace vesk {

struct RowPosition {
    TextLine* line;
    std::size_t left_edge;

    friend bool operator==(RowPosition, RowPosition) = default;
};

/// A scanner that stands on the row of the line that holds `column`.
ChunkScanner scan_to_column(const TextLine* line, std::size_t column);

Chunk find_chunk_of_column(const TextLine* line, std::size_t column);

/// The rows of the line beyond its first.
std::size_t count_extra_rows(const TextLine* line);

/// The column `offset` to the right of the row's left edge, or else the row's last column.
std::size_t clamp_column_to_chunk(RowPosition row, std::size_t offset);

struct RowStep {
    RowPosition reached;

    /// The buffer's first or last row was reached this many rows too soon.
    int shortfall;
};

RowStep advance_rows(RowPosition from, int count);
RowStep retreat_rows(RowPosition from, int count);

} // namespace vesk
