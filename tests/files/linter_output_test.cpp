/*
 * Checks in one table which lines of a linter's output become messages and how their file, line,
 * column and text are read.
 */
#include "files/linter_output.hpp"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(LinterOutput, OnlyLinesWithAFileALineAndATextCount)
{
    const std::pair<const char*, std::vector<LinterMessage>> rows[] = {
        {"a.c:3:5: no effect\r\n\r\nb.c:10,2: what: this\r",
         {{"a.c", 3, 5, "no effect"}, {"b.c", 10, 2, "what: this"}}},
        {"a.c:3: note", {{"a.c", 3, 1, "note"}}},
        {"a.c:3:-5: odd", {{"a.c", 3, 1, "odd"}}},
        {"::a.c::3:5: colons", {{"a.c", 3, 5, "colons"}}},
        {"a.c:0:1: bad\na.c:1:1: good\n", {{"a.c", 1, 1, "good"}}},
        {"a.c:3:5:\na.c: In function 'f':\nno colon\na b:3\n\n", {}},
        {"a.c:99999999999999999999:1: far", {{"a.c", INT64_MAX, 1, "far"}}},
    };
    for (const auto& [output, messages] : rows)
        EXPECT_EQ(parse_linter_output(output), messages) << output;
}

} // namespace
} // namespace vesk
