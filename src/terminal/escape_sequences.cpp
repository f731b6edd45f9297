/*
 * Turns the codes that follow "ESC [" or "ESC O" into a key and the number of codes it used up.
 * Both entry points match the codes against a table of patterns, in which the first fitting row
 * decides. The CSI side looks for paste marks before it consults its table, and afterwards treats
 * an unmatched sequence that starts with '2' as a possible damaged mark. The SS3 side handles a
 * leading modifier digit by arithmetic and leaves the rest to its table.
 */
#include "terminal/escape_sequences.hpp"

#include "terminal/curses.hpp"

#include <algorithm>
#include <string_view>

namespace vesk {
namespace {

// The tables mix curses constants with CODE_ ones in the same field, so the build stops if these
// shared values ever differ.
static_assert(CODE_F0 == KEY_F0 && CODE_DELETE_KEY == KEY_DC && CODE_INSERT_KEY == KEY_IC);

// A question mark in a pattern matches any code. The first row that matches counts.
struct Sequence {
    // Its length is also the number of codes that a match consumes.
    std::string_view pattern;
    KeyCode code;
    // Set for the arrows, which keep their plain code: "1;2A" gives KEY_UP with this flag. "1;2H"
    // has a code of its own, CODE_SHIFT_HOME, and leaves the flag off.
    bool shifted = false;
};

constexpr bool with_shift = true;
// In a row of a table this still consumes the whole pattern, so that the tail of the sequence is
// not taken for typed text. "16~" has no key, but matches "1?~" and uses up three codes.
constexpr KeyCode unknown = CODE_UNKNOWN_SEQUENCE;

// clang-format off
constexpr Sequence csi_sequences[] = {
    {"A", KEY_UP}, {"B", KEY_DOWN}, {"C", KEY_RIGHT}, {"D", KEY_LEFT},
    {"a", KEY_UP, with_shift},    {"b", KEY_DOWN, with_shift},
    {"c", KEY_RIGHT, with_shift}, {"d", KEY_LEFT, with_shift},

    {"H", KEY_HOME},  {"1~", KEY_HOME}, {"7~", KEY_HOME},
    {"F", KEY_END},   {"Y", KEY_END},   {"4~", KEY_END}, {"8~", KEY_END},
    {"I", KEY_PPAGE}, {"V", KEY_PPAGE}, {"5~", KEY_PPAGE},
    {"G", KEY_NPAGE}, {"U", KEY_NPAGE}, {"6~", KEY_NPAGE},
    {"@", KEY_IC},    {"L", KEY_IC},    {"2~", KEY_IC},
    {"9", KEY_DC},    {"3~", KEY_DC},
    {"Z", CODE_SHIFT_TAB},

    {"M", KEY_F(1)},  {"N", KEY_F(2)},  {"O", KEY_F(3)}, {"P", KEY_F(4)},
    {"Q", KEY_F(5)},  {"R", KEY_F(6)},  {"S", KEY_F(7)}, {"T", KEY_F(8)},
    {"W", KEY_F(11)}, {"X", KEY_F(12)},
    {"[A", KEY_F(1)}, {"[B", KEY_F(2)}, {"[C", KEY_F(3)}, {"[D", KEY_F(4)}, {"[E", KEY_F(5)},
    {"11~", KEY_F(1)},  {"12~", KEY_F(2)},  {"13~", KEY_F(3)},  {"14~", KEY_F(4)},
    {"15~", KEY_F(5)},  {"17~", KEY_F(6)},  {"18~", KEY_F(7)},  {"19~", KEY_F(8)},
    {"20~", KEY_F(9)},  {"21~", KEY_F(10)}, {"23~", KEY_F(11)}, {"24~", KEY_F(12)},
    {"25~", KEY_F(13)}, {"26~", KEY_F(14)}, {"28~", KEY_F(15)}, {"29~", KEY_F(16)},

    {"1;2A", KEY_UP, with_shift},    {"1;2B", KEY_DOWN, with_shift},
    {"1;2C", KEY_RIGHT, with_shift}, {"1;2D", KEY_LEFT, with_shift},
    {"1;2H", CODE_SHIFT_HOME},       {"1;2F", CODE_SHIFT_END},
    {"1;3A", CODE_ALT_UP},           {"1;3B", CODE_ALT_DOWN},
    {"1;3C", CODE_ALT_RIGHT},        {"1;3D", CODE_ALT_LEFT},
    {"1;3H", CODE_ALT_HOME},         {"1;3F", CODE_ALT_END},
    {"1;9A", CODE_ALT_UP},           {"1;9B", CODE_ALT_DOWN},
    {"1;9C", CODE_ALT_RIGHT},        {"1;9D", CODE_ALT_LEFT},
    {"1;4A", CODE_SHIFT_PAGEUP},     {"1;4B", CODE_SHIFT_PAGEDOWN},
    {"1;4C", CODE_SHIFT_END},        {"1;4D", CODE_SHIFT_HOME},
    {"1;5A", CODE_CTRL_UP},          {"1;5B", CODE_CTRL_DOWN},
    {"1;5C", CODE_CTRL_RIGHT},       {"1;5D", CODE_CTRL_LEFT},
    {"1;5H", CODE_CTRL_HOME},        {"1;5F", CODE_CTRL_END},
    {"1;6A", CODE_CTRL_SHIFT_UP},    {"1;6B", CODE_CTRL_SHIFT_DOWN},
    {"1;6C", CODE_CTRL_SHIFT_RIGHT}, {"1;6D", CODE_CTRL_SHIFT_LEFT},
    {"1;6H", CODE_CTRL_SHIFT_HOME},  {"1;6F", CODE_CTRL_SHIFT_END},

    {"2;3~", CODE_ALT_INSERT},       {"3;3~", CODE_ALT_DELETE},
    {"3;2~", CODE_SHIFT_DELETE},     {"3;5~", CODE_CTRL_DELETE}, {"3;6~", CODE_CTRL_SHIFT_DELETE},
    {"5;2~", CODE_ALT_SHIFT_UP},     {"5;3~", CODE_ALT_PAGEUP},
    {"6;2~", CODE_ALT_SHIFT_DOWN},   {"6;3~", CODE_ALT_PAGEDOWN},
    {"3$", CODE_SHIFT_DELETE}, {"3^", CODE_CTRL_DELETE}, {"3@", CODE_CTRL_SHIFT_DELETE},
    {"7$", CODE_SHIFT_HOME},   {"7^", CODE_CTRL_HOME},   {"7@", CODE_CTRL_SHIFT_HOME},
    {"8$", CODE_SHIFT_END},    {"8^", CODE_CTRL_END},    {"8@", CODE_CTRL_SHIFT_END},

    // Sequences of a known shape, so that all of an unknown one is swallowed.
    {"1?~", unknown}, {"1;??", unknown}, {"1?;?~", unknown}, {"1?", unknown},
    {"2?~", unknown}, {"2;?~", unknown}, {"2?;?~", unknown}, {"20?~", unknown},
    {"3?~", unknown}, {"3;?~", unknown}, {"5;?~", unknown},  {"6;?~", unknown},
    {"3?", unknown},  {"4?", unknown},   {"5?", unknown},    {"6?", unknown},
    {"7?", unknown},  {"8?", unknown},   {"[?", unknown},
};

constexpr Sequence ss3_sequences[] = {
    {"A", KEY_UP},       {"B", KEY_DOWN},       {"C", KEY_RIGHT},       {"D", KEY_LEFT},
    {"a", CODE_CTRL_UP}, {"b", CODE_CTRL_DOWN}, {"c", CODE_CTRL_RIGHT}, {"d", CODE_CTRL_LEFT},
    {"H", KEY_HOME},     {"F", KEY_END},
    {"P", KEY_F(1)}, {"Q", KEY_F(2)}, {"R", KEY_F(3)}, {"S", KEY_F(4)}, {"T", KEY_F(5)},
    {"U", KEY_F(6)}, {"V", KEY_F(7)}, {"W", KEY_F(8)}, {"X", KEY_F(9)}, {"Y", KEY_F(10)},

    // The numeric keypad.
    {"o", '/'},      {"j", '*'},       {"m", '-'},       {"k", '+'}, {"l", ','},
    {"w", KEY_HOME}, {"x", KEY_UP},    {"y", KEY_PPAGE},
    {"t", KEY_LEFT}, {"v", KEY_RIGHT},
    {"q", KEY_END},  {"r", KEY_DOWN},  {"s", KEY_NPAGE},
    {"p", KEY_IC},   {"n", KEY_DC},    {"M", KEY_ENTER},

    {"1;2A", KEY_UP, with_shift},    {"1;2B", KEY_DOWN, with_shift},
    {"1;2C", KEY_RIGHT, with_shift}, {"1;2D", KEY_LEFT, with_shift},
    {"1;5A", CODE_CTRL_UP},          {"1;5B", CODE_CTRL_DOWN},
    {"1;5C", CODE_CTRL_RIGHT},       {"1;5D", CODE_CTRL_LEFT},

    {"1;??", unknown}, {"4?", unknown}, {"6?", unknown}, {"7?", unknown}, {"8?", unknown},
};
// clang-format on

constexpr std::string_view paste_start = "200~";
// Both marks are four codes long, the number that key_from_csi_codes reports as consumed.
constexpr std::string_view paste_end = "201~";

// Codes beyond the pattern are ignored, but a sequence that breaks off before the pattern's end
// does not match.
bool begins_with(std::span<const KeyCode> codes, std::string_view pattern)
{
    return codes.size() >= pattern.size() &&
           std::equal(pattern.begin(), pattern.end(), codes.begin(),
                      [](char wanted, KeyCode code) { return wanted == '?' || wanted == code; });
}

SequenceKey look_up(std::span<const Sequence> table, std::span<const KeyCode> codes)
{
    for (const Sequence& row : table)
        if (begins_with(codes, row.pattern))
            return {row.code, row.pattern.size(), row.shifted};
    // Without a match only the first code is consumed. No row for a code of '2' is that short,
    // which is how key_from_csi_codes recognizes a failed lookup there.
    return {unknown, 1};
}

} // namespace

SequenceKey key_from_csi_codes(std::span<const KeyCode> codes, bool in_paste)
{
    // Tested before the table, where "20?~" would match both marks and make them unknown
    // sequences.
    if (begins_with(codes, paste_start))
        return {.code = CODE_PASTE_MARK, .consumed = 4, .paste = PasteChange::begins};
    if (begins_with(codes, paste_end))
        return {.code = CODE_PASTE_MARK, .consumed = 4, .paste = PasteChange::ends};

    const SequenceKey key = look_up(csi_sequences, codes);
    // A consumed count of one is also normal for keys such as "A", so it means a failed lookup
    // only together with the leading '2'.
    if (codes[0] != '2' || key.consumed > 1)
        return key;

    // This may be a damaged paste mark, and a paste must not wait for an end that never comes.
    // But a sequence within pasted text must not cut the paste short and let the rest act as keys.
    if (in_paste && !begins_with(codes, paste_end.substr(0, codes.size())))
        return key;
    // All codes at hand are swallowed and no key results. Within a paste this is reached only by a
    // cut-off end mark: "201" without its tilde ends the paste, while "20x" has returned above as
    // unknown, with one code consumed.
    return {.code = CODE_NONE, .consumed = codes.size(), .paste = PasteChange::ends};
}

SequenceKey key_from_ss3_codes(std::span<const KeyCode> codes)
{
    // These patterns also guarantee that there is a second code to read below.
    if (!begins_with(codes, "2?") && !begins_with(codes, "3?") && !begins_with(codes, "5?"))
        return look_up(ss3_sequences, codes);

    // With a modifier, the arrows act as with Ctrl, and a keypad key gives its own character.
    constexpr KeyCode arrows[] = {CODE_CTRL_UP, CODE_CTRL_DOWN, CODE_CTRL_RIGHT, CODE_CTRL_LEFT};
    // The digit itself is not looked at further, so "2A", "3A" and "5A" all give CODE_CTRL_UP.
    const KeyCode letter = codes[1];
    if (letter >= 'A' && letter <= 'D')
        return {arrows[letter - 'A'], 2};
    // A keypad letter lies 64 above its character in ASCII: 'j' is 106 and gives 42, an asterisk.
    // The arrows had to be taken out first, as 'A' would give 1. A code outside the range is
    // unknown, but both codes are consumed all the same.
    return {letter >= '@' && letter <= CODE_DEL ? letter - '@' : unknown, 2};
}

} // namespace vesk
