// Stepping through text and telling what its characters are. In UTF-8 mode a character is a
// well-formed sequence or else a single invalid byte; otherwise every byte is a character.
//
// A character is named by a text and the index of its first byte. The index may be the text's
// length: what stands there is no character of any class, and counts as one byte long.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vesk {

/// Decided once, at start-up, by the locale.
inline bool utf8_mode = false;

/// Shown in place of an invalid byte.
constexpr std::string_view replacement_character = "\uFFFD";

constexpr unsigned char byte_at(std::string_view text, std::size_t index)
{
    return index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
}

struct DecodedChar {
    char32_t code;
    std::size_t length;
};

/// Nothing for an invalid byte.
std::optional<DecodedChar> decode_utf8_char(std::string_view text, std::size_t index);

std::string_view char_at(std::string_view text, std::size_t index);
std::size_t count_chars(std::string_view text);
bool is_valid_text(std::string_view text);

/// The length of the run of printable ASCII that begins the text: one column for each byte.
std::size_t count_plain_bytes(std::string_view text);

std::size_t find_next_char_start(std::string_view text, std::size_t index);

/// The start of the character that holds the byte before `index`; 0 for index 0.
std::size_t find_prev_char_start(std::string_view text, std::size_t index);

/// One character to the right or left, taking a character and its combining marks as one.
std::size_t step_right(std::string_view text, std::size_t index);
std::size_t step_left(std::string_view text, std::size_t index);

bool is_blank_at(std::string_view text, std::size_t index);
bool is_control_at(std::string_view text, std::size_t index);
bool is_two_columns_wide(std::string_view text, std::size_t index);
bool is_zero_columns_wide(std::string_view text, std::size_t index);

enum class Punctuation : bool { ends_word, belongs_to_word };

bool char_belongs_to_word(std::string_view text, std::size_t index,
                          Punctuation punctuation = Punctuation::ends_word);

bool contains_blank(std::string_view text);
bool is_blank_or_cr_only(std::string_view text);

/// The number of bytes in the blanks that begin the text.
std::size_t leading_blank_length(std::string_view text);

/// The text without the spaces and tabs that begin it.
std::string_view trim_leading_blanks(std::string_view text);

/// The letter that follows the caret when the control character at `index` is shown.
char control_char_letter(std::string_view text, std::size_t index);

/// Outside text made harmless for printing on a terminal that curses does not own.
std::string in_caret_notation(std::string_view text);

/// The place of `character` among the characters of `set`, counted from 0.
std::optional<std::size_t> find_char_in(std::string_view set, std::string_view character);

/// The first character at or after `from`, or the last one before `before`, that is in `set`.
std::optional<std::size_t> find_any_char_of(std::string_view text, std::string_view set,
                                            std::size_t from);
std::optional<std::size_t> find_any_char_of_backward(std::string_view text, std::string_view set,
                                                     std::size_t before);

/// Negative, zero or positive as `a` sorts before, with or after `b`, whatever their case.
int compare_caseless(std::string_view a, std::string_view b);

/// How many bytes at the start of `text` spell `needle` in any case. That need not be the
/// needle's own length: "k" matches the three bytes of the Kelvin sign.
std::optional<std::size_t> match_caseless(std::string_view text, std::string_view needle);

} // namespace vesk
