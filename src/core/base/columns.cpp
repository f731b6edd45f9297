#include "core/base/columns.hpp"

#include "core/base/characters.hpp"
#include "core/base/options.hpp"

#include <algorithm>
#include <cwchar>

namespace vesk {
namespace {

// Steps over printable ASCII in bulk, but over no more than `limit` bytes of it.
TextPoint skip_plain_bytes(std::string_view text, TextPoint at, std::size_t limit)
{
    const std::size_t plain = count_plain_bytes(text.substr(at.index, limit));
    return {at.index + plain, at.column + plain};
}

} // namespace

TextPoint advance_column(std::string_view text, TextPoint at)
{
    if (byte_at(text, at.index) == '\t')
        return {at.index + 1, (at.column / tab_width + 1) * tab_width};

    const auto decoded = decode_utf8_char(text, at.index);
    if (!decoded)
        return {at.index + 1, at.column + 1};

    int width = 1;
    if (is_control_at(text, at.index))
        width = 2;
    else if (decoded->length > 1)
        width = wcwidth(static_cast<wchar_t>(decoded->code));
    return {at.index + decoded->length, at.column + (width < 0 ? 1 : width)};
}

std::size_t measure_display_width(std::string_view text)
{
    return find_column_at_index(text, text.size());
}

std::size_t find_column_at_index(std::string_view text, std::size_t index, TextPoint from)
{
    index = std::min(index, text.size());
    while (from.index < index) {
        from = skip_plain_bytes(text, from, index - from.index);
        if (from.index < index)
            from = advance_column(text, from);
    }
    return from.column;
}

TextPoint find_char_at_column(std::string_view text, std::size_t column, TextPoint from)
{
    while (from.column <= column) {
        from = skip_plain_bytes(text, from, column - from.column);
        if (from.index == text.size())
            break;
        const TextPoint next = advance_column(text, from);
        if (next.column > column)
            break;
        from = next;
    }
    return from;
}

std::size_t find_index_at_column(std::string_view text, std::size_t column)
{
    return find_char_at_column(text, column).index;
}

std::string_view cut_to_width(std::string_view text, std::size_t columns)
{
    return text.substr(0, find_index_at_column(text, columns));
}

std::size_t compute_horizontal_scroll_start(std::size_t column, std::size_t width)
{
    if (column == 0 || column + 2 < width)
        return 0;
    // By pages, with the cursor at least six columns from the left edge and two from the right.
    if (width > 8)
        return (column - 6) - (column - 6) % (width - 8);
    return width > 2 ? column - (width - 2) : column;
}

} // namespace vesk
