/*
 * Feeds the parsers what is waiting after the start of an escape sequence, and checks the key and
 * how many codes it takes. The count matters as much as the key: one too many would swallow the
 * next keystroke, one too few would leave debris as typed text.
 */
#include "terminal/escape_sequences.hpp"

#include <gtest/gtest.h>

#include "terminal/curses.hpp"

namespace vesk::test {
namespace {

constexpr KeyCode unknown = CODE_UNKNOWN_SEQUENCE;

// For "1;2Dx" the expected count is 4, which leaves the "x" for the next read.
struct Row {
    std::string_view waiting;
    KeyCode code;
    std::size_t consumed;
    bool shifted = false;
};

std::vector<KeyCode> codes_of(std::string_view bytes)
{
    return {bytes.begin(), bytes.end()};
}

void expect_key(const SequenceKey& key, const Row& row)
{
    // Names the failing row, since all rows share the checks below.
    SCOPED_TRACE(row.waiting);
    EXPECT_EQ(key.code, row.code);
    EXPECT_EQ(key.consumed, row.consumed);
    EXPECT_EQ(key.shifted, row.shifted);
}

TEST(EscapeSequences, CsiTakesOneKeyAndLeavesWhatFollows)
{
    // Known keys come first, then unknown sequences, which must also take a definite count, and
    // last those that give no key at all.
    const Row rows[] = {
        {"Ax", KEY_UP, 1},          {"d", KEY_LEFT, 1, true},    {"9~", KEY_DC, 1},
        {"[Ex", KEY_F(5), 2},       {"1~~", KEY_HOME, 2},        {"17~", KEY_F(6), 3},
        {"20~", KEY_F(9), 3},       {"29~", KEY_F(16), 3},       {"1;2Dx", KEY_LEFT, 4, true},
        {"1;9B", CODE_ALT_DOWN, 4}, {"3^", CODE_CTRL_DELETE, 2}, {"8@", CODE_CTRL_SHIFT_END, 2},

        {"!x", unknown, 1},         {"1", unknown, 1},           {"[", unknown, 1},
        {"[Fx", unknown, 2},        {"1;5", unknown, 2},         {"4xy", unknown, 2},
        {"16~x", unknown, 3},       {"27~x", unknown, 3},        {"1;7Ax", unknown, 4},
        {"2;5~x", unknown, 4},      {"5;5~x", unknown, 4},       {"202~x", unknown, 4},
        {"15;2~x", unknown, 5},     {"24;5~x", unknown, 5},

        {"2", CODE_NONE, 1},        {"27;5;13~x", CODE_NONE, 9},
    };
    // The false says that no paste is under way.
    for (const Row& row : rows)
        expect_key(key_from_csi_codes(codes_of(row.waiting), false), row);
}

TEST(EscapeSequences, Ss3TakesOneKeyAndLeavesWhatFollows)
{
    // Modifiers come in a long and a short form: "1;5A" takes 4 codes, "3D" only 2.
    const Row rows[] = {
        {"Yx", KEY_F(10), 1},      {"c", CODE_CTRL_RIGHT, 1}, {"k", '+', 1},
        {"s", KEY_NPAGE, 1},       {"M", KEY_ENTER, 1},       {"1;2B", KEY_DOWN, 4, true},
        {"1;5A", CODE_CTRL_UP, 4}, {"3D", CODE_CTRL_LEFT, 2}, {"5px", '0', 2},
        {"2M", '\r', 2},           {"u", unknown, 1},         {"5", unknown, 1},
        {"1;5", unknown, 1},       {"7Ax", unknown, 2},       {"1;3Ax", unknown, 4},
        {"5>", unknown, 2},
    };
    for (const Row& row : rows)
        expect_key(key_from_ss3_codes(codes_of(row.waiting)), row);
}

TEST(EscapeSequences, OnlyItsEndMarkOrAPieceOfItEndsAPaste)
{
    const auto change_by = [](std::string_view bytes) {
        return key_from_csi_codes(codes_of(bytes), true).paste;
    };
    EXPECT_EQ(change_by("201~x"), PasteChange::ends);
    // The end mark may be cut short, so its first two codes alone end the paste; "2J" shares only
    // the first and does not.
    EXPECT_EQ(change_by("20"), PasteChange::ends);
    EXPECT_EQ(change_by("2J and more"), PasteChange::none);
}

} // namespace
} // namespace vesk::test
