/*
 * Checks the line, word and character counts that M-D reports for a whole buffer or for a marked
 * region.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(WordCount, CountsTheBufferOrTheRegion)
{
    struct Row {
        const char* text;
        const char* keys;
        const char* status;
        std::vector<std::string> args{};
    };
    // A newline counts as a character, and wide characters count once: " a.b 漢字", an empty line
    // and "c" make 8 + 1 + 2 = 11. The dot separates words unless --wordbounds is given. A region
    // counts the parts of words inside it, so "b", a newline and "c" are two lines, two words and
    // three characters.
    const Row rows[] = {
        {"", "", "0 lines,  0 words,  0 characters"},
        {" a.b 漢字\n\nc\n", "Down", "3 lines,  4 words,  11 characters"},
        {"a.b -\n", "", "1 line,  2 words,  6 characters", {"--afterends"}},
        {"a.b\n", "", "1 line,  1 word,  4 characters", {"--wordbounds"}},
        {"a", "", "1 line,  1 word,  1 character", {"--nonewlines"}},
        {"ab cd\n", "M-A Right*3", "In Selection:  1 line,  1 word,  3 characters"},
        {"a\nb\nc\n", "Down*2 M-A Up*2", "In Selection:  2 lines,  2 words,  4 characters"},
        {"ab\ncd\n", "Right M-A Down", "In Selection:  2 lines,  2 words,  3 characters"},
        {"ab\n", "Right M-A", "In Selection:  0 lines,  0 words,  0 characters"},
    };
    for (const Row& row : rows)
        run_case({.name = row.text,
                  .args = row.args,
                  .text = row.text,
                  .keys = std::string{row.keys} + " M-D",
                  .status = row.status});
}

} // namespace
} // namespace vesk::test
