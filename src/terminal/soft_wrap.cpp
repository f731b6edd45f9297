/*
 * Cuts a line into chunks in one forward pass. find_next_chunk_start reads on until a character
 * passes the goal column, then settles the present chunk's right edge and, in next_origin_, where
 * the next one counts from. advance() steps into that chunk and searches again, so scanned_ runs
 * ahead of the chunk on offer.
 */
#include "terminal/soft_wrap.hpp"

#include "core/base/characters.hpp"

#include <optional>

namespace vesk {

ChunkScanner::ChunkScanner(std::string_view text, WrapStyle style) : text_{text}, style_{style}
{
    if (style_.width > 0) {
        find_next_chunk_start();
    } else {
        chunk_.right_edge = beyond_any_column;
        chunk_.at_end = true;
    }
}

void ChunkScanner::advance()
{
    ++chunk_.index;
    // Edge and origin have to be taken over before the search below overwrites them.
    chunk_.left_edge = chunk_.right_edge;
    chunk_.origin = next_origin_;
    find_next_chunk_start();
}

void ChunkScanner::advance_to_column(std::size_t column)
{
    // A column equal to the right edge already lies in the next chunk.
    while (!chunk_.at_end && chunk_.right_edge <= column)
        advance();
}

void ChunkScanner::find_next_chunk_start()
{
    const std::size_t goal = chunk_.left_edge + style_.width;
    std::optional<TextPoint> last_blank;
    chunk_.right_edge = goal;

    // Reading goes on at the goal itself, so that characters of no width there stay in this row.
    while (scanned_.column <= goal && scanned_.index < text_.size()) {
        const std::string_view fitting = text_.substr(scanned_.index, goal - scanned_.column);
        if (const std::size_t plain = count_plain_bytes(fitting); plain > 0) {
            // Plain bytes take one column each, so one count serves for both. When no space is
            // found, rfind gives npos, which fails the test below.
            const std::size_t space = style_.at_blanks ? fitting.rfind(' ', plain - 1) : plain;
            if (space < plain)
                last_blank = {scanned_.index + space, scanned_.column + space};
            scanned_ = {scanned_.index + plain, scanned_.column + plain};
            continue;
        }

        if (style_.at_blanks && scanned_.column < goal && is_blank_at(text_, scanned_.index))
            last_blank = scanned_;
        // In a row of one column even a wide character is cut, or no row could ever hold it.
        const bool can_be_cut = text_[scanned_.index] == '\t' || style_.width == 1;
        // In a width of 20, a wide character at column 19 ends the row at 19, but a tab there ends
        // it at 20.
        chunk_.right_edge = can_be_cut ? goal : scanned_.column;
        next_origin_ = scanned_;
        scanned_ = advance_column(text_, scanned_);
    }

    if (scanned_.column <= goal) {
        chunk_.right_edge = scanned_.column;
        // Text of exactly 20 columns in a width of 20 is not at its end yet: another chunk
        // follows, from 20 to 20.
        chunk_.at_end = scanned_.column < goal;
        next_origin_ = scanned_;
    } else if (last_blank) {
        // Breaks after the blank and goes back to read the rest again. With a width of 10, "hello
        // wonderful" breaks at column 6. A tab that reaches past the goal cannot serve as a break.
        const TextPoint after_blank = advance_column(text_, *last_blank);
        if (after_blank.column <= goal) {
            chunk_.right_edge = after_blank.column;
            next_origin_ = scanned_ = after_blank;
        }
    }
}

} // namespace vesk
