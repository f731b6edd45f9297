/*
 * Steps through a line character by character to find the edges of words, and cuts tokens off the
 * front of a view. The forward searches share one scan for the next word character, while the
 * backward one has its own loop that first crosses any gap. A search that meets no word gives
 * nothing.
 */
#include "core/base/words.hpp"

#include <algorithm>

namespace vesk {

std::optional<std::size_t> find_word_start_before(std::string_view text, std::size_t index,
                                                  Punctuation punctuation)
{
    bool seen_word = false;
    // `index` moves only after the test, so it rests on the word's first character: in "ab cd"
    // from 4, the blank at 2 stops it at 3.
    while (index > 0) {
        const std::size_t previous = find_prev_char_start(text, index);
        if (char_belongs_to_word(text, previous, punctuation))
            seen_word = true;
        else if (seen_word && !is_zero_columns_wide(text, previous))
            break;
        index = previous;
    }
    return seen_word ? std::optional{index} : std::nullopt;
}

std::optional<std::size_t> find_word_char(std::string_view text, std::size_t index,
                                          Punctuation punctuation)
{
    for (; index < text.size(); index = step_right(text, index))
        if (char_belongs_to_word(text, index, punctuation))
            return index;
    return std::nullopt;
}

std::optional<std::size_t> find_word_start_after(std::string_view text, std::size_t index,
                                                 Punctuation punctuation)
{
    while (char_belongs_to_word(text, index, punctuation))
        index = step_right(text, index);
    return find_word_char(text, index, punctuation);
}

std::optional<std::size_t> find_word_end_after(std::string_view text, std::size_t index,
                                               Punctuation punctuation)
{
    auto end = find_word_char(text, index, punctuation);
    while (end && char_belongs_to_word(text, *end, punctuation))
        end = step_right(text, *end);
    return end;
}

std::string_view take_token(std::string_view& rest, std::string_view separators)
{
    rest.remove_prefix(std::min(rest.find_first_not_of(separators), rest.size()));
    const std::string_view token = rest.substr(0, rest.find_first_of(separators));
    // With no separator left the token is the whole rest, and one more would overrun it.
    rest.remove_prefix(std::min(token.size() + 1, rest.size()));
    return token;
}

} // namespace vesk
