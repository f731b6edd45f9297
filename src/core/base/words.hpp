// Finding the edges of words within one line. A combining mark neither begins nor ends a word.
#pragma once

#include "core/base/characters.hpp"

namespace vesk {

/// The start of the word that `index` is in or else follows.
std::optional<std::size_t> find_word_start_before(std::string_view text, std::size_t index,
                                                  Punctuation punctuation);

/// The first word character at or after `index`.
std::optional<std::size_t> find_word_char(std::string_view text, std::size_t index,
                                          Punctuation punctuation);

/// The start of the next word that begins after `index`.
std::optional<std::size_t> find_word_start_after(std::string_view text, std::size_t index,
                                                 Punctuation punctuation);

/// The end of the word that `index` is in or else precedes.
std::optional<std::size_t> find_word_end_after(std::string_view text, std::size_t index,
                                               Punctuation punctuation);

/// Takes from `rest` any separators, the text up to the next one, and that one; gives the text.
std::string_view take_token(std::string_view& rest, std::string_view separators);

} // namespace vesk
