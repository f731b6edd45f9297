/*
 * Checks searches within one line, both plain and by regular expression, forward and backward, and
 * limited to a stretch of the line. Tables of searches run through check(), which draws the match
 * into the line with brackets. The regular expressions are also compared with a slow search that
 * tries each place in turn, over many patterns, lines, starts and ends. The last tests cover
 * matches forced to end at a given place and the groups that a replacement refers to.
 */
#include "core/base/line_matcher.hpp"

#include "core/base/characters.hpp"
#include "support/utf8_locale.hpp"

#include <gtest/gtest.h>

namespace vesk::test {
namespace {

struct Search {
    std::string needle, line;
    std::size_t from;

    // The line with brackets around the match; empty for no match.
    std::string found;

    // Left out of a row, this sets no limit within the line.
    Stretch stretch{};
};

OptionSet options_of(std::initializer_list<OptionFlag> flags)
{
    OptionSet options;
    for (const OptionFlag flag : flags)
        options.set(flag);
    return options;
}

// Runs each search with the same flags and compares the bracketed line. An empty match shows as
// "[]", which keeps it apart from no match, an empty string.
void check(std::initializer_list<OptionFlag> flags, std::initializer_list<Search> searches)
{
    for (const auto& [needle, line, from, expected, stretch] : searches) {
        std::string found;
        const Needle searched{needle, options_of(flags)};
        // The closing bracket goes in first, since inserting the opening one would shift the end
        // of the match.
        if (const auto match = searched.find_match_in_line(line, from, stretch))
            found = std::string{line}.insert(match->end(), "]").insert(match->start, "[");
        EXPECT_EQ(found, expected) << needle << " in " << line << " from " << from;
    }
}

TEST(LineMatcher, PlainText)
{
    // Without UTF-8 the bytes are compared singly: É is C3 89 and é is C3 A9, so they differ,
    // while a needle ending in C3 may match half of É.
    check({}, {{"é", "É", 0, ""}, {"a\xC3", "AÉ", 0, "[A\xC3]\x89"}});

    const Utf8Locale utf8;
    // In UTF-8 the match keeps to whole characters: the needle A9 skips the second byte of é and
    // finds only the stray byte.
    check({}, {{"abc", "abcABC", 0, "[abc]ABC"},
               {"abc", "abcABC", 1, "abc[ABC]"},
               {"abc", "abcAB", 1, ""},
               {"a.", "abÉa.", 0, "abÉ[a.]"},
               {"é", "aÉ", 0, "a[É]"},
               {"\xA9", "é\xA9", 0, "é[\xA9]"}});
    // Going backward, the start is the last place where a match may begin, not where it must end.
    // From 3, "abc" is found at 3 to 6; from 2, only the one at 0 will do.
    check({FLAG_BACKWARDS}, {{"abc", "abcABC", 6, "abc[ABC]"},
                             {"abc", "abcABC", 3, "abc[ABC]"},
                             {"abc", "abcABC", 2, "[abc]ABC"},
                             {"éb", "aÉbÉb", 3, "a[Éb]Éb"},
                             {"bc", "abc", 0, ""}});
    check({FLAG_CASESENSITIVE}, {{"B", "abB", 0, "ab[B]"}, {"a", "aA", 1, ""}});
    check({FLAG_CASESENSITIVE, FLAG_BACKWARDS},
          {{"abc", "abcabcABC", 9, "abc[abc]ABC"}, {"bc", "abcabc", 2, "a[bc]abc"}});
}

TEST(LineMatcher, ACaselessMatchIsAsLongAsTheTextItMatched)
{
    const Utf8Locale utf8;
    // The paired letters differ in size: the Kelvin sign has three bytes and "k" one, U+023A has
    // two and U+2C65 three. The length must therefore come from the line, not from the needle.
    const std::initializer_list<Search> searches = {{"k", "a\u212Ab", 1, "a[\u212A]b"},
                                                    {"\u212A", "ak", 1, "a[k]"},
                                                    {"\u023A", "a\u2C65b", 1, "a[\u2C65]b"},
                                                    {"\u2C65", "a\u023A", 1, "a[\u023A]"}};
    check({}, searches);
    check({FLAG_BACKWARDS}, searches);
}

TEST(LineMatcher, RegularExpressions)
{
    const Utf8Locale utf8;
    // Starting at 1 does not make that place the start of a line or word: "^a" finds nothing, and
    // "\<a" goes on to the letter after the space.
    check({FLAG_REGEXP}, {{"a+", "aAa", 1, "a[Aa]"},
                          {"^a", "aaa", 1, ""},
                          {"\\<a", "aa a", 1, "aa [a]"},
                          {"$", "ab", 2, "ab[]"}});
    check({FLAG_REGEXP, FLAG_CASESENSITIVE}, {{"a+", "Aaa", 0, "A[aa]"}});
    // The latest beginning wins over the longer match, so "a+" from 2 in "aaa" gives only the last
    // letter.
    check({FLAG_REGEXP, FLAG_BACKWARDS}, {{"a+", "aaa", 2, "aa[a]"},
                                          {"a.", "a1a2a3", 3, "a1[a2]a3"},
                                          {"^a", "aaa", 3, "[a]aa"},
                                          {".", "aé", 3, "a[é]"},
                                          {"x*", "ab", 2, "ab[]"},
                                          {"b", "aab", 1, ""}});
}

TEST(LineMatcher, MatchesStayWithinTheirStretch)
{
    const Utf8Locale utf8;
    const Stretch middle{2, 4};
    // A match must lie wholly inside the stretch. From 3 the next "ab" begins at 4, where the
    // stretch ends.
    const std::initializer_list<Search> forward = {{"ab", "ababab", 0, "ab[ab]ab", middle},
                                                   {"ab", "ababab", 3, "", middle}};
    // The "ba" at 3 would run past the end at 4, and the one at 1 begins before the stretch.
    const std::initializer_list<Search> backward = {{"ab", "ababab", 6, "ab[ab]ab", middle},
                                                    {"ba", "ababab", 6, "", middle}};
    check({}, forward);
    check({FLAG_CASESENSITIVE}, forward);
    check({FLAG_BACKWARDS}, backward);
    check({FLAG_BACKWARDS, FLAG_CASESENSITIVE}, backward);

    // A greedy match is cut at the end of the stretch, but the cut is no end of line or word: "$"
    // and "\>" still see the letter that follows.
    check({FLAG_REGEXP}, {{"a+", "aaaaaa", 1, "aa[aa]aa", middle},
                          {"a$", "aaaaaa", 0, "", middle},
                          {"\\<a", "a-a", 1, "a-[a]", middle},
                          {"a\\>", "ab", 0, "", {0, 1}}});
    check({FLAG_REGEXP, FLAG_BACKWARDS}, {{"a+", "aaaaaa", 6, "aaa[a]aa", middle},
                                          {"a+", "aaaaaa", 1, "", middle},
                                          {"a$", "aaaaaa", 6, "", middle},
                                          {"a\\B", "ab", 0, "[a]b", {0, 1}}});
}

using Span = std::optional<std::pair<std::size_t, std::size_t>>;

// Reduces a match to its start and length, so that results of both ways can be compared by value.
Span span_of(std::optional<Match> match)
{
    return match ? Span{{match->start, match->length}} : std::nullopt;
}

// The plain way: the match that begins at `place` and ends by `end`, or that runs on and can also
// end there.
Span match_at(const Regex& regex, const std::string& line, std::size_t place, std::size_t end)
{
    // The search may go on beyond `place`; a match that begins later says that none begins here.
    const auto match = regex.find(line, place);
    if (!match || match->start != place)
        return std::nullopt;
    if (match->end() <= end)
        return span_of(match);
    // With "a+" in ten letters and an end of 3, the match from 0 runs to 10. The pattern can also
    // stop at 3, so the result is start 0 and length 3.
    if (regex.match_exactly(line, place, end))
        return Span{{place, end - place}};
    return std::nullopt;
}

// Every pattern in every line, from every place and with every end of the stretch.
template <typename Check>
void for_each_search(bool backwards, Check check)
{
    const Utf8Locale utf8;
    // No line holds a "z", so in the last pattern only the "a+" branch can match, though the
    // pattern as a whole has nine groups and a back reference.
    const char* const patterns[] = {"a+",
                                    "b",
                                    "ab|ba",
                                    "x*",
                                    "^a",
                                    "\\<a",
                                    "a$",
                                    "(a|é)b?é",
                                    "a+\\>",
                                    "a\\B",
                                    "a+|(((((((((z)))))))))\\9"};
    const std::string lines[] = {"aaaaaaaaaa", "abaabaaab", "bbbbbbbbbbbba", "é aébéaé ab"};
    OptionSet options;
    options.set(FLAG_REGEXP);
    if (backwards)
        options.set(FLAG_BACKWARDS);
    for (const char* pattern : patterns) {
        const Needle needle{pattern, options};
        // The loops step by whole characters. They finish because a step from the end of the line
        // gives an offset beyond it.
        for (const std::string& line : lines)
            for (std::size_t end = 0; end <= line.size(); end = find_next_char_start(line, end))
                for (std::size_t from = 0; from <= end; from = find_next_char_start(line, from)) {
                    // Both callers check inside this scope, so a failure names the pattern, line,
                    // start and end.
                    SCOPED_TRACE(std::string{pattern} + " in " + line + " from " +
                                 std::to_string(from) + " to " + std::to_string(end));
                    check(needle, line, from, end);
                }
    }
}

TEST(LineMatcher, BackwardGivesTheLastMatchThatBeginsByTheStart)
{
    for_each_search(
        true, [](const Needle& needle, const std::string& line, std::size_t from, std::size_t end) {
            Span last;
            // Later places overwrite earlier ones, which leaves the last match that begins at or
            // before `from`.
            for (std::size_t place = 0; place <= from; place = find_next_char_start(line, place))
                if (const Span here = match_at(*needle.regex(), line, place, end))
                    last = here;
            EXPECT_EQ(span_of(needle.find_match_in_line(line, from, {0, end})), last);
        });
}

TEST(LineMatcher, ForwardGivesTheFirstMatchThatBeginsFromTheStart)
{
    for_each_search(false, [](const Needle& needle, const std::string& line, std::size_t from,
                              std::size_t end) {
        Span first;
        // The loop stops at the first place that has a match. For "b" in "abaabaaab" from 2, that
        // is 4.
        for (std::size_t place = from; place <= end && !first;
             place = find_next_char_start(line, place))
            first = match_at(*needle.regex(), line, place, end);
        EXPECT_EQ(span_of(needle.find_match_in_line(line, from, {0, end})), first);
    });
}

TEST(LineMatcher, AMatchCutShortReadsWhatFollowedTheCut)
{
    struct Row {
        const char* pattern;
        std::string line;
        // The match has to fill the bytes from `from` up to `to`, while the conditions at its
        // edges look at the whole line.
        std::size_t from, to;

        // The whole match and the first group, or nothing.
        std::optional<std::pair<std::string, std::string>> groups;
    };
    using Groups = std::pair<std::string, std::string>;
    const Utf8Locale utf8;
    // "a+\>" fails on the middle letter of "aaa" because another letter follows, but fits "aa"
    // before a dash. Parentheses need care: a lone ")" and those in brackets are plain characters,
    // not groups. A repeated group keeps its last round, so "(a|b)+" over "ba" gives "a".
    const Row rows[] = {
        {"a+\\>", "aaa", 1, 2, {}},
        {"a+\\>", "aa-", 0, 2, Groups{"aa", ""}},
        {"a\\B", "aab", 0, 1, Groups{"a", ""}},
        {"a\\b", "aab", 0, 1, {}},
        {"-\\<", "-a", 0, 1, Groups{"-", ""}},
        {"é\\B", "ééb", 0, 2, Groups{"é", ""}},
        {"a\\B", "a\xFF", 0, 1, Groups{"a", ""}},
        {"a\\>", "a\xFF", 0, 1, {}},
        {"x*", "ab", 1, 1, Groups{"", ""}},
        {"a$", "ab", 0, 1, {}},
        {"^a", "aa", 1, 2, {}},
        {"(a)\\1", "aab", 0, 2, Groups{"aa", "a"}},
        {"(a|b)+", "abab", 1, 3, Groups{"ba", "a"}},
        {"a)", "a)b", 0, 2, Groups{"a)", ""}},
        {"[(]a)", "(a)x", 0, 3, Groups{"(a)", ""}},
        {"[]a)]+", "a)]b", 0, 2, Groups{"a)", ""}},
        {"(a)(a)(a)(a)(a)(a)(a)(a)(a)\\9", std::string(12, 'a'), 0, 10, {}},
    };
    for (const Row& row : rows) {
        const Regex regex{row.pattern, 0};
        std::optional<Groups> found;
        if (const auto groups = regex.match_exactly(row.line, row.from, row.to))
            found = Groups{(*groups)[0], (*groups)[1]};
        EXPECT_EQ(found, row.groups) << row.pattern << " in " << row.line;
    }
}

TEST(LineMatcher, BackReferencesNameTheGroupsOfTheMatch)
{
    const Regex regex{"(a)|(b)(.)", 0};
    const std::string line = "ab1b2";
    const auto expand = [&](std::string_view replacement, std::size_t from) {
        return expand_replacement(replacement, regex.find_groups(line, from), regex.group_count());
    };
    // From 0 the first branch matches, so groups 2 and 3 took no part and give nothing. From 3 the
    // second branch matches "b2".
    EXPECT_EQ(expand("<\\1|\\2|\\3>", 0), "<a||>");
    EXPECT_EQ(expand("<\\1|\\2|\\3>", 3), "<|b|2>");
    // The pattern has three groups, so "\0" and "\4" name none of them. They are copied as they
    // stand, like an unknown escape and a backslash at the end.
    EXPECT_EQ(expand("\\0\\4\\x\\", 0), "\\0\\4\\x\\");
}

} // namespace
} // namespace vesk::test
