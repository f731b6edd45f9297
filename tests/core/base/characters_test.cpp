/*
 * Checks how text is divided into characters, and how those are classed, compared and searched
 * for. The locale decides the division: until a test creates its Utf8Locale each byte is a
 * character, and from then on a well-formed sequence is one, while a byte that belongs to none
 * still counts by itself. Tests that check both readings therefore make their byte checks first.
 * Positions are byte offsets, except for the index into a set of characters.
 */
#include "core/base/characters.hpp"

#include "core/base/options.hpp"
#include "support/utf8_locale.hpp"

#include <gtest/gtest.h>

namespace vesk::test {
namespace {

TEST(Characters, OnlyWellFormedSequencesAreDecoded)
{
    const Utf8Locale utf8;
    // These are the edges of the valid ranges: the first and last code of two bytes, the first of
    // three, the neighbors of the surrogates, and the first and last of four.
    const std::pair<std::string_view, char32_t> valid[] = {
        {"\x7F", 0x7F},
        {"\xC2\x80", 0x80},
        {"\xDF\xBF", 0x7FF},
        {"\xE0\xA0\x80", 0x800},
        {"\xED\x9F\xBF", 0xD7FF},
        {"\xEE\x80\x80", 0xE000},
        {"\xF0\x90\x80\x80", 0x10000},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
    };
    for (const auto& [bytes, code] : valid) {
        const auto decoded = decode_utf8_char(bytes, 0);
        ASSERT_TRUE(decoded) << +code;
        EXPECT_EQ(decoded->code, code);
        EXPECT_EQ(decoded->length, bytes.size());
    }

    // Stray, overlong, surrogate, too high, and cut short.
    for (const std::string_view bytes :
         {"\x80", "\xC0\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF", "\xED\xA0\x80",
          "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xC3", "\xE2\x82", "\xF0\x9F\x98x"}) {
        EXPECT_FALSE(decode_utf8_char(bytes, 0)) << testing::PrintToString(bytes);
        // An invalid sequence falls apart into single bytes, so "\xF0\x9F\x98x" counts as four
        // characters.
        EXPECT_EQ(count_chars(bytes), bytes.size()) << testing::PrintToString(bytes);
    }
}

TEST(Characters, SteppingBackDividesTextAsSteppingForwardDoes)
{
    // The literal is split because "\x80a" would be read as one longer hex escape. The text has 21
    // bytes and, in UTF-8, 15 characters, 10 of them invalid bytes.
    const std::string_view text = "\x80"
                                  "a€\x80\x80\x80\x80\x80é\xE2\x82😀\xBFz\xC3";
    EXPECT_EQ(count_chars(text), text.size());
    // Offset 5 is just after the euro sign, which fills bytes 2 to 4. Read as bytes the step back
    // gives 4; in UTF-8 it gives 2.
    EXPECT_EQ(find_prev_char_start(text, 5), 4);

    const Utf8Locale utf8;
    EXPECT_EQ(count_chars(text), 15);
    EXPECT_EQ(find_prev_char_start(text, 0), 0);
    for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
        end = find_next_char_start(text, start);
        // Offsets in the middle of a character must lead back to its start too, so 3, 4 and 5 all
        // give 2.
        for (std::size_t inside = start + 1; inside <= end; ++inside)
            EXPECT_EQ(find_prev_char_start(text, inside), start) << inside;
    }
}

TEST(Characters, CombiningMarksGoWithTheirLetter)
{
    const Utf8Locale utf8;
    const std::string_view text = "ae\u0301\u0323z";
    // The letter at 1 and its two marks of two bytes each are passed in one step, to 6.
    EXPECT_EQ(step_right(text, 1), 6);
    EXPECT_EQ(step_left(text, 6), 1);
    EXPECT_EQ(step_right(text, 7), 7);
    // A mark with no letter before it is a stop of its own.
    EXPECT_EQ(step_left("\u0301a", 2), 0);
}

TEST(Characters, APlainRunEndsAtTheFirstOtherByteWhereverItStands)
{
    // The counter is an int because an unsigned char could never exceed 0xFF, and the loop would
    // not end.
    for (int byte = 0; byte <= 0xFF; ++byte) {
        for (std::size_t place = 0; place < 19; ++place) {
            // The filler alternates between the two ends of the plain range, space and tilde, so
            // only the byte under test can stop the run.
            std::string text(19, place % 2 ? '~' : ' ');
            text[place] = static_cast<char>(byte);
            ASSERT_EQ(count_plain_bytes(text), byte >= ' ' && byte <= '~' ? text.size() : place)
                << byte;
        }
    }
}

TEST(Characters, ControlCharactersHaveACaretLetter)
{
    const auto letter_of = [](std::string_view text) {
        return is_control_at(text, 0) ? control_char_letter(text, 0) : 0;
    };
    EXPECT_EQ(letter_of("\x85"), 'e');
    EXPECT_EQ(letter_of("\xC2\x85"), 0);

    const Utf8Locale utf8;
    // Codes below 0x20 gain 0x40, so 1 gives 'A'. Codes from 0x80 lose 0x20, so 0x85 gives 'e';
    // 0x9F would land on the unprintable 0x7F and gets '=' instead.
    const std::pair<std::string_view, char> rows[] = {
        {"\x01", 'A'},     {"\x1F", '_'},   {"\x7F", '?'}, {"\xC2\x80", '`'}, {"\xC2\x85", 'e'},
        {"\xC2\x9F", '='}, {"\xC2\xA0", 0}, {"\x85", 0},   {"", 0},
    };
    for (const auto& [text, letter] : rows)
        EXPECT_EQ(letter_of(text), letter) << testing::PrintToString(text);
}

TEST(Characters, WordsHoldLettersDigitsAndWhatIsAskedFor)
{
    const Utf8Locale utf8;
    for (const std::string_view text : {"a", "7", "é"})
        EXPECT_TRUE(char_belongs_to_word(text, 0)) << text;
    for (const std::string_view text : {"-", "_", " ", "\xE9", ""})
        EXPECT_FALSE(char_belongs_to_word(text, 0)) << text;
    EXPECT_TRUE(char_belongs_to_word("-", 0, Punctuation::belongs_to_word));
    EXPECT_FALSE(char_belongs_to_word(" ", 0, Punctuation::belongs_to_word));

    const SetAside extra{extra_word_chars, "€-"};
    EXPECT_TRUE(char_belongs_to_word("-", 0));
    EXPECT_TRUE(char_belongs_to_word("€", 0));
    // This stray byte is the middle one of the euro sign's three. An invalid byte is accepted when
    // it occurs among the bytes of the extra characters.
    EXPECT_TRUE(char_belongs_to_word("\x82", 0));
    EXPECT_FALSE(char_belongs_to_word("_", 0));
    EXPECT_FALSE(char_belongs_to_word("", 0));
}

TEST(Characters, BlanksIncludeTheWideOnes)
{
    const Utf8Locale utf8;
    EXPECT_TRUE(contains_blank("a\u3000b"));
    EXPECT_FALSE(contains_blank("a\xA0\r"));
    EXPECT_TRUE(is_blank_or_cr_only(""));
    EXPECT_TRUE(is_blank_or_cr_only(" \t\u3000\r"));
    EXPECT_FALSE(is_blank_or_cr_only(" \t\rx"));
    // The length is in bytes: one for the tab and three for the wide space.
    EXPECT_EQ(leading_blank_length("\t\u3000x "), 4);
    EXPECT_EQ(trim_leading_blanks("  \tcc -c "), "cc -c ");
}

TEST(Characters, CaselessOrder)
{
    const Utf8Locale utf8;
    EXPECT_EQ(compare_caseless("Éa\xFF", "éA\xFF"), 0);
    // Letters compare in lower case, which puts '_' (0x5F) before 'a' (0x61) though it is above
    // 'A' (0x41). An invalid byte sorts after a valid character, even one with a higher code than
    // the byte's value.
    const std::pair<std::string_view, std::string_view> ascending[] = {
        {"a", "B"}, {"_", "A"}, {"ab", "ABc"}, {"é", "Ü"}, {"é", "\xC3"}};
    for (const auto& [first, second] : ascending) {
        EXPECT_LT(compare_caseless(first, second), 0) << first;
        EXPECT_GT(compare_caseless(second, first), 0) << first;
    }
}

TEST(Characters, SetsHoldWholeCharactersAndInvalidBytes)
{
    const Utf8Locale utf8;
    const std::string_view set = "(\xE9«)";
    // The index counts characters: the guillemet takes two bytes but only one place, so ")" is at
    // 3 and not at 4.
    EXPECT_EQ(find_char_in(set, ")"), 3);
    EXPECT_EQ(find_char_in(set, "\xE9"), 1);
    // "\xC2" and "»" share their first byte with the "«" in the set, yet part of a character is no
    // match.
    for (const std::string_view stranger : {"é", "\xC2", "»", ""})
        EXPECT_FALSE(find_char_in(set, stranger)) << stranger;

    const std::string_view text = "»«a)";
    EXPECT_EQ(find_any_char_of(text, set, 0), 2);
    EXPECT_EQ(find_any_char_of(text, set, 4), 5);
    // The search backward looks only before the given offset: the ")" at 5 is passed over here,
    // and the "«" at 2 below.
    EXPECT_EQ(find_any_char_of_backward(text, set, 5), 2);
    EXPECT_FALSE(find_any_char_of_backward(text, set, 2));
}

} // namespace
} // namespace vesk::test
