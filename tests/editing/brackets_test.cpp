/*
 * Sends keystrokes to an editor and checks where M-] puts the cursor, or which message appears
 * when the bracket has no partner. Expected rows count from 1, columns from 0.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(Brackets, FindsThePartner)
{
    // Only brackets of the starting kind count, so the [ that is never closed is no obstacle
    // between the first ( and its partner on the third line.
    const std::string nested = "(a[(b)\n\n{c})(\n";
    // In ««a»b» the first M-] goes from column 0 to 5, Left*2 reaches the inner » at 3, and its
    // partner is at 1. A failed search must leave the cursor in place.
    run_cases({
        {.name = "forward, past nested pairs and other kinds",
         .text = nested,
         .keys = "M-]",
         .cursor = Position{3, 3}},
        {.name = "and back", .text = nested, .keys = "M-]*2", .cursor = Position{1, 0}},
        {.name = "from the start of a line to the end of another",
         .text = "a{\n}\n",
         .keys = "Down M-]",
         .cursor = Position{1, 1}},
        {.name = "configured brackets of several bytes",
         .config = "set matchbrackets \"(«)»\"",
         .text = "««a»b»\n",
         .keys = "M-] Left*2 M-]",
         .cursor = Position{1, 1}},
        {.name = "a letter", .text = nested, .keys = "Right M-]", .status = "Not a bracket"},
        {.name = "the end of a line", .text = nested, .keys = "End M-]", .status = "Not a bracket"},
        {.name = "never closed",
         .text = "((a)\n",
         .keys = "M-]",
         .status = "No matching bracket",
         .cursor = Position{1, 0}},
        {.name = "never opened",
         .text = "(a))\n",
         .keys = "Right*3 M-]",
         .status = "No matching bracket",
         .cursor = Position{1, 3}},
    });
}

} // namespace
} // namespace vesk::test
