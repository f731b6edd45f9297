/*
 * Moves the cursor from a bracket to its partner, scanning forward from an opening bracket and
 * backward from a closing one, across lines. Only brackets of that one pair are counted, so others
 * in between do not matter. If the scan runs out of lines, the cursor stays put and a message says
 * so.
 */
#include "editing/brackets.hpp"

#include "core/base/characters.hpp"
#include "core/base/options.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/movement.hpp"
#include "terminal/status_messages.hpp"

namespace vesk {
namespace {

std::string_view char_under(TextPosition position)
{
    return char_at(position.line->text, position.byte);
}

std::string_view bracket_in_place(std::size_t place)
{
    std::size_t index = 0;
    for (; place > 0; --place)
        index = find_next_char_start(bracket_pairs, index);
    return char_at(bracket_pairs, index);
}

std::optional<TextPosition> find_next_bracket(TextPosition from, std::string_view pair)
{
    // Begins past the character at `from`, or the same bracket would be found again.
    std::size_t index = find_next_char_start(from.line->text, from.byte);
    for (TextLine* line = from.line; line; line = line->next, index = 0)
        if (const auto found = find_any_char_of(line->text, pair, index))
            return TextPosition{line, *found};
    return std::nullopt;
}

std::optional<TextPosition> find_previous_bracket(TextPosition from, std::string_view pair)
{
    for (;; from = end_of(from.line->previous)) {
        if (const auto found = find_any_char_of_backward(from.line->text, pair, from.byte))
            return TextPosition{from.line, *found};
        if (!from.line->previous)
            return std::nullopt;
    }
}

} // namespace

void cmd_findbracket()
{
    const std::string_view bracket = char_under(current_buffer->cursor());
    const auto place = find_char_in(bracket_pairs, bracket);
    if (!place) {
        show_status_message(MESSAGE_MISTAKE, "Not a bracket");
        return;
    }

    // The first half holds the opening brackets, the second their partners in the same order: in
    // "([)]", half is 2 and '[' at 1 pairs with ']' at 3.
    const std::size_t half = count_chars(bracket_pairs) / 2;
    const bool is_closing = *place >= half;
    const std::string pair =
        std::string{bracket}.append(bracket_in_place(is_closing ? *place - half : *place + half));
    const auto scan_for_either_bracket = is_closing ? find_previous_bracket : find_next_bracket;

    TextPosition at = current_buffer->cursor();
    // The balance changes after `at` has moved: from the first bracket of "(a(b)c)" it goes 1, 2,
    // 1, 0 and stops at the last.
    for (std::int64_t balance = 1; balance > 0; balance += char_under(at) == bracket ? 1 : -1) {
        const auto found = scan_for_either_bracket(at, pair);
        if (!found) {
            show_status_message(MESSAGE_MISTAKE, "No matching bracket");
            return;
        }
        at = *found;
    }
    move_cursor_to(at, VIEW_FOLLOW);
}

} // namespace vesk
