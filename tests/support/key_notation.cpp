/*
 * Translates the notation word by word. parse_keys() cuts off a word, takes its repeat count, and
 * hands the rest to unquote() or encode_key(). The latter strips the prefixes and tries the named
 * sequences, the named bytes, a single ASCII character and last a longer UTF-8 character. Whatever
 * cannot be sent comes back as std::nullopt, which parse_keys() alone turns into a reported
 * failure.
 */
#include "support/key_notation.hpp"

#include "support/failure.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

namespace vesk::test {
namespace {

struct Modifiers {
    bool shift = false;
    bool meta = false;
    bool control = false;
};

// The number is the first parameter of the escape sequence and last is its final byte. Unmodified
// keys that do not end in '~' are sent without the number.
struct SequenceKey {
    std::string_view name;
    int number;
    char last;
};

constexpr SequenceKey sequence_keys[] = {
    {"Up", 1, 'A'},   {"Down", 1, 'B'}, {"Right", 1, 'C'}, {"Left", 1, 'D'}, {"Home", 1, 'H'},
    {"End", 1, 'F'},  {"Ins", 2, '~'},  {"Del", 3, '~'},   {"PgUp", 5, '~'}, {"PgDn", 6, '~'},
    {"F1", 1, 'P'},   {"F2", 1, 'Q'},   {"F3", 1, 'R'},    {"F4", 1, 'S'},   {"F5", 15, '~'},
    {"F6", 17, '~'},  {"F7", 18, '~'},  {"F8", 19, '~'},   {"F9", 20, '~'},  {"F10", 21, '~'},
    {"F11", 23, '~'}, {"F12", 24, '~'},
};

struct ByteKey {
    std::string_view name;
    char byte;
};

constexpr ByteKey byte_keys[] = {
    {"Enter", '\r'}, {"Tab", '\t'}, {"Bsp", '\x7f'}, {"Esc", '\x1b'}, {"Space", ' '},
};

// The control keys whose byte is not that of their character less 64.
constexpr ByteKey odd_control_keys[] = {
    {" ", '\0'}, {"6", '\x1e'}, {"/", '\x1f'}, {"-", '\x1f'}, {"?", '\x7f'},
};

/// A prefix with nothing after it is the key itself, as in "M-^".
bool take_prefix(std::string_view& name, std::string_view prefix)
{
    if (name.size() <= prefix.size() || !name.starts_with(prefix))
        return false;
    name.remove_prefix(prefix.size());
    return true;
}

std::string encode_sequence(const SequenceKey& key, Modifiers held, CursorKeys mode)
{
    const std::string start = "\x1b[" + std::to_string(key.number);
    // xterm counts from 1 and adds 1 for Shift, 2 for Meta and 4 for Control. Sh-^Right thus has 1
    // + 1 + 4 = 6 and becomes Escape, then "[1;6C".
    const int modifier = 1 + held.shift + 2 * held.meta + 4 * held.control;
    if (modifier > 1)
        return start + ';' + std::to_string(modifier) + key.last;
    if (key.last == '~')
        return start + key.last;
    // Only F1 to F4 reach this line among the F keys, and they use 'O' in both modes; the arrows,
    // Home and End do so in application mode only.
    const bool single_shift = key.name.starts_with('F') || mode == CursorKeys::application;
    return {'\x1b', single_shift ? 'O' : '[', key.last};
}

std::optional<char> with_control(char byte)
{
    for (const ByteKey& key : odd_control_keys)
        if (key.name.front() == byte)
            return key.byte;
    // Control is defined for '@' to '_' only, so ^K is 0x4B - 0x40 = 0x0B, while a lowercase ^k is
    // refused.
    if (byte < '@' || byte > '_')
        return std::nullopt;
    return static_cast<char>(byte - '@');
}

std::optional<std::string> encode_byte(char byte, Modifiers held)
{
    const auto code = static_cast<unsigned char>(byte);
    std::optional<char> sent = byte;
    // Shift goes with letters alone, and not together with Control, as a single byte could not
    // show it. For a shifted digit the row must name the resulting character.
    if (held.shift && (held.control || !std::isalpha(code)))
        return std::nullopt;
    if (held.control)
        sent = with_control(byte);
    else if (held.shift || held.meta)
        sent = static_cast<char>(held.shift ? std::toupper(code) : std::tolower(code));
    if (!sent)
        return std::nullopt;
    return held.meta ? std::string{'\x1b', *sent} : std::string{*sent};
}

bool is_one_character(std::string_view name)
{
    // All bytes after the first must be UTF-8 continuation bytes (10xxxxxx), which a misspelt key
    // name such as "Upp" fails. The name must not be empty, or substr() throws.
    return std::ranges::all_of(name.substr(1), [](char byte) { return (byte & 0xC0) == 0x80; });
}

std::optional<std::string> encode_key(std::string_view name, CursorKeys mode)
{
    // Back-tab has a sequence of its own; as a byte key it would be refused, because Tab is no
    // letter.
    if (name == "Sh-Tab")
        return "\x1b[Z";

    Modifiers held;
    // Each prefix is taken once and in this order. "M-Sh-U" leaves "Sh-U" as the name, which is no
    // key.
    held.shift = take_prefix(name, "Sh-");
    held.meta = take_prefix(name, "M-");
    held.control = take_prefix(name, "^");

    for (const SequenceKey& key : sequence_keys)
        if (key.name == name)
            return encode_sequence(key, held, mode);
    for (const ByteKey& key : byte_keys)
        if (key.name == name)
            return encode_byte(key.byte, held);
    if (name.size() == 1)
        return encode_byte(name.front(), held);
    if (!is_one_character(name) || held.shift || held.control)
        return std::nullopt;
    return std::string{held.meta ? "\x1b" : ""}.append(name);
}

std::optional<std::string> unquote(std::string_view word)
{
    if (word.size() < 2 || !word.ends_with('\''))
        return std::nullopt;
    std::string text;
    // Stops before the closing quote and steps over the second of two quotes, so '''' is a text of
    // one quote.
    for (std::size_t at = 1; at + 1 < word.size(); at += word[at] == '\'' ? 2 : 1)
        text += word[at];
    return text;
}

/// Up to the first space that is not inside a quoted text.
std::string_view first_word(std::string_view notation)
{
    const bool is_text = notation.starts_with('\'');
    bool quoted = false;
    std::size_t end = 0;
    // A doubled quote switches twice and so leaves the text open, blanks and all.
    for (; end < notation.size() && (quoted || notation[end] != ' '); ++end)
        if (is_text && notation[end] == '\'')
            quoted = !quoted;
    return notation.substr(0, end);
}

std::size_t take_repeat_count(std::string_view& word)
{
    const std::size_t star = word.find_last_not_of("0123456789");
    // "Down*20" splits at index 4 into Down and 20. Without digits, or with nothing before the
    // star, the word stays whole, so "*" is a key and "**3" presses it three times.
    if (star == word.npos || star == 0 || star + 1 == word.size() || word[star] != '*')
        return 1;
    const std::size_t count = std::stoul(std::string{word.substr(star + 1)});
    word = word.substr(0, star);
    return count;
}

} // namespace

std::vector<Keystroke> parse_keys(std::string_view notation, CursorKeys mode)
{
    std::vector<Keystroke> keys;
    while (!notation.empty()) {
        std::string_view word = first_word(notation);
        // Takes the blank along too, if there is one. Several blanks in a row give empty words,
        // which are skipped.
        notation.remove_prefix(std::min(word.size() + 1, notation.size()));
        if (word.empty())
            continue;
        const std::size_t count = take_repeat_count(word);
        const auto bytes = word.starts_with('\'') ? unquote(word) : encode_key(word, mode);
        if (!bytes) {
            report_failure("Neither a key nor a quoted text: " + std::string{word});
            return {};
        }
        // A quoted text is one keystroke however long it is, and a count of 0 adds nothing.
        keys.insert(keys.end(), count, {std::string{word}, *bytes});
    }
    return keys;
}

} // namespace vesk::test
