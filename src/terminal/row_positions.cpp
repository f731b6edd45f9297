/*
 * Converts between columns and screen rows by running a ChunkScanner over a line. Nothing is
 * cached: a lookup scans its line afresh from column 0. A scanner runs only forward, so
 * retreat_rows first counts its way up line by line and then lets advance_rows step down to the
 * row wanted.
 */
#include "terminal/row_positions.hpp"

#include "core/base/options.hpp"
#include "terminal/layout.hpp"

#include <algorithm>

namespace vesk {

ChunkScanner scan_to_column(const TextLine* line, std::size_t column)
{
    ChunkScanner scanner{line->text,
                         {is_set(FLAG_SOFTWRAP) ? text_columns : 0, is_set(FLAG_ATBLANKS)}};
    scanner.advance_to_column(column);
    return scanner;
}

Chunk find_chunk_of_column(const TextLine* line, std::size_t column)
{
    return scan_to_column(line, column).chunk();
}

std::size_t count_extra_rows(const TextLine* line)
{
    // The last chunk's index equals the number of rows before it.
    return find_chunk_of_column(line, beyond_any_column).index;
}

std::size_t clamp_column_to_chunk(RowPosition row, std::size_t offset)
{
    const Chunk chunk = find_chunk_of_column(row.line, row.left_edge);
    // The right edge belongs to the next row, except in the last chunk, where the cursor may stand
    // after the text. For a middle row from 20 to 40, an offset of 30 gives 39.
    return std::min(row.left_edge + offset, chunk.right_edge - (chunk.at_end ? 0 : 1));
}

RowStep advance_rows(RowPosition from, int count)
{
    TextLine* line = from.line;
    ChunkScanner scanner = scan_to_column(line, from.left_edge);
    for (; count > 0; --count) {
        if (!scanner.chunk().at_end) {
            scanner.advance();
        } else if (line->next) {
            line = line->next;
            scanner = scan_to_column(line, 0);
        } else {
            break;
        }
    }
    // Whatever is left of `count` is the shortfall.
    return {{line, scanner.chunk().left_edge}, count};
}

RowStep retreat_rows(RowPosition from, int count)
{
    // The row to reach, counted from the first row of `line`.
    TextLine* line = from.line;
    // From a line's second row, going back 3 gives -2; a previous line of three rows makes that 1,
    // its second row.
    auto row = static_cast<int>(find_chunk_of_column(line, from.left_edge).index) - count;
    while (row < 0 && line->previous) {
        line = line->previous;
        row += static_cast<int>(count_extra_rows(line)) + 1;
    }
    // At the buffer's top `row` may still be negative; advance_rows then stays put, and the
    // negated value is the shortfall.
    return {advance_rows({line, 0}, row).reached, std::max(-row, 0)};
}

} // namespace vesk
