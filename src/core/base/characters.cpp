/*
 * Decodes one character at a time and builds stepping, classifying, searching and caseless
 * comparison on that. Nearly everything goes through decode_utf8_char, which yields nothing for a
 * malformed sequence; the stepping code then moves on by a single byte, so a forward walk always
 * advances. Reads beyond the end give a zero byte, which many loops use as their stop. The results
 * depend on the global utf8_mode, and the classes beyond ASCII on the C locale.
 */
#include "core/base/characters.hpp"

#include "core/base/options.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <cwctype>

namespace vesk {
namespace {

constexpr bool is_continuation_byte(int byte)
{
    return byte >= 0x80 && byte <= 0xBF;
}

constexpr bool is_plain_byte(unsigned char byte)
{
    return byte >= 0x20 && byte < 0x7F;
}

// Whether eight bytes are all plain. Each of the three terms sets a byte's top bit when that
// byte is above 0x7F, below 0x20 or 0x7F; a carry between bytes needs such a byte to start it.
constexpr bool is_plain_word(std::uint64_t word)
{
    constexpr std::uint64_t each_byte = 0x0101010101010101;
    // Per byte, 0x41 gives 0x21 and 0x42 and sets no top bit, while 0x1F - 0x20 wraps to 0xFF and
    // 0x7F + 1 gives 0x80.
    return ((word | (word - 0x20 * each_byte) | (word + each_byte)) & 0x80 * each_byte) == 0;
}

std::size_t count_char_bytes(std::string_view text, std::size_t index)
{
    const auto decoded = decode_utf8_char(text, index);
    return decoded ? decoded->length : 1;
}

bool has_width(std::string_view text, std::size_t index, int columns)
{
    const auto decoded = decode_utf8_char(text, index);
    return decoded && wcwidth(static_cast<wchar_t>(decoded->code)) == columns;
}

// A character reduced to what a caseless comparison sees. Invalid bytes sort after everything.
DecodedChar fold_case(std::string_view text, std::size_t index)
{
    constexpr char32_t first_invalid = 0x110000;
    const unsigned char byte = byte_at(text, index);
    // ASCII letters are folded by hand, so their order does not depend on the locale.
    if (byte < 0x80)
        return {static_cast<char32_t>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte), 1};
    if (!utf8_mode)
        return {static_cast<char32_t>(std::tolower(byte)), 1};
    if (const auto decoded = decode_utf8_char(text, index))
        return {std::towlower(decoded->code), decoded->length};
    // The sum exceeds any valid code point: byte 0xFF becomes 0x1100FF. Different invalid bytes
    // therefore stay different.
    return {first_invalid + byte, 1};
}

} // namespace

std::optional<DecodedChar> decode_utf8_char(std::string_view text, std::size_t index)
{
    const unsigned char lead = byte_at(text, index);
    if (lead < 0x80 || !utf8_mode)
        return DecodedChar{lead, 1};
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could begin only overlong ones,
    // and those above 0xF4 would pass 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return std::nullopt;

    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shift leaves the payload bits of the lead byte: masks 0x1F, 0x0F and 0x07 for lengths 2,
    // 3 and 4. For E2 82 AC the code grows from 0x2 to 0x82 to 0x20AC. A sequence cut off by the
    // end of the text meets a zero byte and fails.
    char32_t code = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char byte = byte_at(text, index + i);
        if (!is_continuation_byte(byte))
            return std::nullopt;
        code = code << 6 | (byte & 0x3FU);
    }

    // Two-byte overlong forms need no test here, as their lead bytes were refused above.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF)
        return std::nullopt;
    return DecodedChar{code, length};
}

std::string_view char_at(std::string_view text, std::size_t index)
{
    // An index equal to the length gives an empty view; a larger one makes substr() throw.
    return text.substr(index, count_char_bytes(text, index));
}

std::size_t count_chars(std::string_view text)
{
    if (!utf8_mode)
        return text.size();

    std::size_t count = 0;
    while (!text.empty()) {
        // A plain run adds its whole length at once, and anything else adds one character, be it a
        // sequence or an invalid byte.
        const std::size_t plain = count_plain_bytes(text);
        count += plain > 0 ? plain : 1;
        text.remove_prefix(plain > 0 ? plain : count_char_bytes(text, 0));
    }
    return count;
}

bool is_valid_text(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); i = find_next_char_start(text, i))
        if (!decode_utf8_char(text, i))
            return false;
    return true;
}

std::size_t count_plain_bytes(std::string_view text)
{
    std::size_t count = 0;
    // Whole words are skipped first, then single bytes find the exact end. For "hello world" and a
    // tab, the first word takes 8 bytes and the byte loop 3 more, giving 11. The zero byte at the
    // end is not plain and stops that loop.
    for (std::uint64_t word = 0; count + sizeof word <= text.size(); count += sizeof word) {
        std::memcpy(&word, text.data() + count, sizeof word);
        if (!is_plain_word(word))
            break;
    }
    while (is_plain_byte(byte_at(text, count)))
        ++count;
    return count;
}

std::size_t find_next_char_start(std::string_view text, std::size_t index)
{
    return index + count_char_bytes(text, index);
}

std::size_t find_prev_char_start(std::string_view text, std::size_t index)
{
    if (index == 0)
        return 0;

    // Goes back over at most three continuation bytes, then checks by decoding forward that the
    // character found there reaches `index`. For 'a' followed by a stray 0x80 and index 2, the
    // walk lands on 'a', which ends at 1, so the stray byte at 1 is the answer.
    std::size_t lead = index - 1;
    while (lead > 0 && index - lead < 4 && is_continuation_byte(byte_at(text, lead)))
        --lead;
    return find_next_char_start(text, lead) >= index ? lead : index - 1;
}

std::size_t step_right(std::string_view text, std::size_t index)
{
    // The clamp is needed because the end counts as one byte long. An 'e' followed by U+0301 (CC
    // 81) steps from 0 to 1 to 3.
    do
        index = std::min(find_next_char_start(text, index), text.size());
    while (is_zero_columns_wide(text, index));
    return index;
}

std::size_t step_left(std::string_view text, std::size_t index)
{
    // Stops at 0 even when the text begins with a combining mark.
    do
        index = find_prev_char_start(text, index);
    while (index > 0 && is_zero_columns_wide(text, index));
    return index;
}

bool is_blank_at(std::string_view text, std::size_t index)
{
    const unsigned char byte = byte_at(text, index);
    if (byte < 0x80)
        return byte == ' ' || byte == '\t';
    const auto decoded = decode_utf8_char(text, index);
    return decoded && std::iswblank(decoded->code);
}

bool is_control_at(std::string_view text, std::size_t index)
{
    const auto decoded = decode_utf8_char(text, index);
    // The length is checked because the end decodes as code 0, which would pass for a control
    // character.
    return index < text.size() && decoded &&
           (decoded->code < 0x20 || (decoded->code >= 0x7F && decoded->code <= 0x9F));
}

bool is_two_columns_wide(std::string_view text, std::size_t index)
{
    return utf8_mode && byte_at(text, index) > 0xE0 && has_width(text, index, 2);
}

bool is_zero_columns_wide(std::string_view text, std::size_t index)
{
    // The test of the lead byte spares most text the decoding; 0xCC begins U+0300, the first of
    // the combining marks.
    return utf8_mode && byte_at(text, index) >= 0xCC && has_width(text, index, 0);
}

bool char_belongs_to_word(std::string_view text, std::size_t index, Punctuation punctuation)
{
    // Without this, the end would count as part of a word: char_at gives an empty view there, and
    // find() locates an empty string at 0.
    if (index >= text.size())
        return false;
    if (const auto decoded = decode_utf8_char(text, index)) {
        if (std::iswalnum(decoded->code))
            return true;
        if (punctuation == Punctuation::belongs_to_word && std::iswpunct(decoded->code))
            return true;
    }
    // Looked for as bytes, so that a stray byte of a character in the set counts as well.
    return extra_word_chars.find(char_at(text, index)) != std::string::npos;
}

bool contains_blank(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); i = find_next_char_start(text, i))
        if (is_blank_at(text, i))
            return true;
    return false;
}

bool is_blank_or_cr_only(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); i = find_next_char_start(text, i))
        if (!is_blank_at(text, i) && text[i] != '\r')
            return false;
    return true;
}

std::size_t leading_blank_length(std::string_view text)
{
    std::size_t length = 0;
    while (is_blank_at(text, length))
        length = find_next_char_start(text, length);
    return length;
}

std::string_view trim_leading_blanks(std::string_view text)
{
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

char control_char_letter(std::string_view text, std::size_t index)
{
    // The last byte of the character decides, so one-byte and two-byte controls share the
    // arithmetic: 0x01 gives 'A', and U+0085 (C2 85) gives 0x65, 'e'.
    const unsigned char byte = byte_at(text, find_next_char_start(text, index) - 1);
    if (byte == 0x7F)
        return '?';
    if (byte == 0x9F)
        return '=';
    return static_cast<char>(byte >= 0x80 ? byte - 0x20 : byte + 0x40);
}

std::string in_caret_notation(std::string_view text)
{
    std::string harmless;
    for (std::size_t i = 0; i < text.size(); i = find_next_char_start(text, i)) {
        // Tabs stay as they are. Escape becomes "^[", so no terminal sequence survives.
        if (is_control_at(text, i) && text[i] != '\t')
            harmless += {'^', control_char_letter(text, i)};
        else
            harmless += decode_utf8_char(text, i) ? char_at(text, i) : replacement_character;
    }
    return harmless;
}

std::optional<std::size_t> find_char_in(std::string_view set, std::string_view character)
{
    for (std::size_t i = 0, place = 0; i < set.size(); i = find_next_char_start(set, i), ++place)
        if (char_at(set, i) == character)
            return place;
    return std::nullopt;
}

std::optional<std::size_t> find_any_char_of(std::string_view text, std::string_view set,
                                            std::size_t from)
{
    for (std::size_t i = from; i < text.size(); i = find_next_char_start(text, i))
        if (set.find(text[i]) != std::string_view::npos && find_char_in(set, char_at(text, i)))
            return i;
    return std::nullopt;
}

std::optional<std::size_t> find_any_char_of_backward(std::string_view text, std::string_view set,
                                                     std::size_t before)
{
    // Steps back before looking, so `before` itself is not examined and may be the text's length.
    for (std::size_t i = before; i > 0;) {
        i = find_prev_char_start(text, i);
        if (set.find(text[i]) != std::string_view::npos && find_char_in(set, char_at(text, i)))
            return i;
    }
    return std::nullopt;
}

int compare_caseless(std::string_view a, std::string_view b)
{
    std::size_t i = 0, k = 0;
    while (i < a.size() && k < b.size()) {
        const DecodedChar from_a = fold_case(a, i), from_b = fold_case(b, k);
        if (from_a.code != from_b.code)
            return from_a.code < from_b.code ? -1 : 1;
        i += from_a.length;
        k += from_b.length;
    }
    // Reached when one text has run out, where byte_at gives 0: "ab" against "abc" yields 0 - 'c',
    // which is negative, and two texts that end together yield 0.
    return byte_at(a, i) - byte_at(b, k);
}

std::optional<std::size_t> match_caseless(std::string_view text, std::string_view needle)
{
    std::size_t length = 0;
    for (std::size_t k = 0; k < needle.size();) {
        const DecodedChar found = fold_case(text, length), wanted = fold_case(needle, k);
        // The end of the text folds to code 0, so without the length test a zero byte in the
        // needle would match there. An empty needle matches with length 0.
        if (length == text.size() || found.code != wanted.code)
            return std::nullopt;
        length += found.length;
        k += wanted.length;
    }
    return length;
}

} // namespace vesk
