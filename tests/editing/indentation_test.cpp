/*
 * Checks indenting, unindenting and commenting, on the cursor's line or on the lines a region
 * touches. Besides the resulting text, the cases follow the cursor, the selection and the column
 * that vertical moves aim for. An action that changes nothing must not become an edit, which is
 * shown by typing, undoing, acting and then redoing. Settings that belong to a syntax come from a
 * small generated configuration.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

std::string syntax_with(const std::string& command)
{
    // The command goes after the syntax line so that it applies to that syntax, whose pattern
    // matches names ending in .txt.
    return "syntax text \"\\.txt$\"\ncolor red \"never\"\n" + command + "\n";
}

// After an action that changed nothing, the typing that was undone before it is still there.
void redo(Editor& editor)
{
    // A real edit in between would have discarded the undone typing, so the x in the expected text
    // appears only if the tested keys recorded nothing.
    editor.press("M-E");
}

TEST(Indentation, TabInsertsOneUnit)
{
    // In the second case a漢 is three columns wide, so the first Tab adds five spaces to reach
    // column 8 and the second adds eight more, 13 in total.
    run_cases({
        {.name = "a tab", .text = "a\n", .keys = "Tab", .saved = "\ta\n"},
        {.name = "spaces up to the next stop",
         .args = {"--tabstospaces"},
         .text = "a漢\n",
         .keys = "End Tab*2 x",
         .saved = "a漢" + std::string(13, ' ') + "x\n"},
        {.name = "the syntax's text comes first",
         .args = {"--tabstospaces"},
         .config = syntax_with("tabgives \"--\""),
         .text = "a\nb\n",
         .keys = "Tab Down M-}*2 M-{",
         .saved = "--a\n--b\n"},
        {.name = "an empty one is no edit, with a mark or without",
         .config = syntax_with("tabgives \"\""),
         .text = "a\nb\n",
         .keys = "x M-U Tab M-} M-A Down Tab M-}",
         .saved = "xa\nb\n",
         .hides = {"Modified"},
         .check = redo},
    });
}

// A region that ends at the start of a line does not include that line, but the last line must not
// drop out when unindenting itself moves the region's end there.
TEST(Indentation, IndentsAndUnindentsTheAffectedLines)
{
    // Unindenting removes blanks up to one tab stop: ten spaces become two, three spaces and a tab
    // go together, and two spaces go although they are less than a unit. In the case with two tabs
    // per line, the first M-{ brings the cursor to the start of the second line, and the second
    // M-{ must still reach that line.
    run_cases({
        {.name = "not an empty line, nor the one at whose start the region ends",
         .text = "a\n\nb\nc\n",
         .keys = "M-A Down*3 Tab",
         .saved = "\ta\n\n\tb\nc\n"},
        {.name = "the cursor keeps to its text, except at the start of a line",
         .text = "ab\ncd\n",
         .keys = "Right M-} 1 Down Home M-} 2",
         .saved = "\ta1b\n2\tcd\n"},
        {.name = "one unit of whatever kind goes",
         .text = "\t\ta\n          b\n   \tc\n  d\ne\n",
         .keys = "M-A ^End Sh-Tab",
         .saved = "\ta\n  b\nc\nd\ne\n"},
        {.name = "the last line stays affected when the region's end reaches its start",
         .text = "\t\ta\n\t\tb\n",
         .keys = "M-A Down Right M-{*2",
         .saved = "a\nb\n"},
        {.name = "a selection made with Shift lasts",
         .text = "a\nb\nc\n",
         .keys = "Sh-Down Sh-End M-}*2 M-{ M-3",
         .saved = "#\ta\n#\tb\nc\n"},
        {.name = "nothing to do is no edit",
         .text = "a\n\n",
         .keys = "M-{ Down M-} M-U",
         .status = "Nothing to undo",
         .hides = {"Modified"}},
    });
}

TEST(Indentation, TakingFromALineStartMakesTheCursorColumnTheWantedOne)
{
    // The column is where the cursor lands on the third line after the last Down, which reveals
    // the wanted column: 0 if the key reset it, 3 if it survived.
    const struct {
        const char* name;
        std::optional<std::string> config;
        const char* key;
        int column;
    } rows[] = {
        {"unindent", {}, "M-{", 0},
        {"Shift+Tab", {}, "Sh-Tab", 0},
        {"uncomment", syntax_with("comment \"\t\""), "M-3", 0},
        {"but not indent, which leaves such a cursor before the new text", {}, "M-}", 3},
    };
    // Down from column 3 puts the cursor at byte 0, before the tab.
    for (const auto& row : rows)
        run_case({.name = row.name,
                  .config = row.config,
                  .text = "abcdef\n\tabc\nabcdef\n",
                  .keys = std::string{"Right*3 Down "} + row.key + " Down",
                  .cursor = Position{3, row.column}});
}

TEST(Comment, AddsOrRemovesTheMarks)
{
    // The bar separates the opening mark from the closing one.
    const std::string enclosing = syntax_with("comment \"/*|*/\"");
    run_cases({
        {.name = "one bare line comments them all, but not the final line",
         .text = "#x\n\ny\n",
         .keys = "M-A ^End M-3",
         .saved = "##x\n#\n#y\n"},
        {.name = "blank lines do not prevent uncommenting",
         .text = "#x\n \n##y\n",
         .keys = "M-A ^End M-3",
         .saved = "x\n \n#y\n"},
        {.name = "blank lines alone are commented",
         .text = "\n \n",
         .keys = "M-A ^End M-3",
         .saved = "#\n# \n"},
        {.name = "marks at both ends, and the cursor between them",
         .config = enclosing,
         .text = "x\n",
         .keys = "End M-3 y",
         .saved = "/*xy*/\n"},
        {.name = "removing them takes the cursor along",
         .config = enclosing,
         .text = "/*x*/\n",
         .keys = "End M-3 y",
         .saved = "xy\n"},
        {.name = "overlapping marks are no comment",
         .config = enclosing,
         .text = "/*/\n",
         .keys = "M-3",
         .saved = "/*/*/*/\n"},
        {.name = "the final line",
         .text = "a\n",
         .keys = "Down M-3",
         .status = "Cannot comment past end of file"},
        {.name = "a last line that is part of the text",
         .args = {"--nonewlines"},
         .text = "a",
         .keys = "M-3",
         .saved = "#a"},
        {.name = "marks of no length are no edit",
         .config = syntax_with("comment \"|\""),
         .text = "a\n",
         .keys = "x M-U M-3 M-A Down M-3",
         .saved = "xa\n",
         .hides = {"Modified"},
         .check = redo},
        {.name = "a syntax without comments",
         .config = syntax_with("comment \"\""),
         .text = "a\n",
         .keys = "M-3",
         .status = "Commenting is not supported for this file type"},
    });
}

} // namespace
} // namespace vesk::test
