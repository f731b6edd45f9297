/*
 * Checks the mark and its highlighting, and the anchors that can be placed on lines and jumped
 * between. The main concern is which line holds an anchor after cuts, pastes, joins and splits,
 * and after undoing and redoing them. Anchors are found by their effect: a helper jumps from one
 * to the next and collects the texts of the lines it reaches.
 */
#include "support/cases.hpp"

#include <set>

namespace vesk::test {
namespace {

// The texts of the anchored lines, found by jumping from one to the next.
std::set<std::string> anchored_lines(Editor& editor)
{
    // Lines are told apart by their text alone, so anchored lines need different texts; a repeated
    // one would end the search early.
    std::set<std::string> lines;
    // The jumps wrap around, so the loop ends when a text comes up for the second time. A lone
    // anchor is collected on the first jump and ends the loop on the second.
    do
        editor.press("M-PgDn");
    // The status has to be tested first: without anchors the cursor stays put, and its line would
    // be collected by mistake.
    while (editor.status() != "There are no anchors" &&
           lines.insert(editor.row(editor.cursor().row)).second);
    return lines;
}

TEST(Mark, IsSetAndUnset)
{
    Editor editor{{.text = "abc\n"}};
    editor.press("M-A");
    EXPECT_EQ(editor.status(), "Mark Set");
    editor.press("Right*2");
    // The region runs from the mark up to the cursor, without the character under the cursor.
    EXPECT_EQ(editor.screen().highlighted(1), "ab");
    editor.press("M-A");
    EXPECT_EQ(editor.status(), "Mark Unset");
    EXPECT_EQ(editor.screen().highlighted(1), "");
}

TEST(Anchors, ArePlacedAndVisited)
{
    const std::string text = "a\nb\nc\nd\n";
    // Jumps wrap at both ends of the text and land at column 0. With just one anchor, on the
    // cursor's own line, the cursor keeps its column.
    run_cases({
        {.name = "placed", .text = text, .keys = "M-Ins", .status = "Placed anchor"},
        {.name = "removed", .text = text, .keys = "M-Ins*2", .status = "Removed anchor"},
        {.name = "none", .text = text, .keys = "M-PgUp", .status = "There are no anchors"},
        {.name = "only this one",
         .text = text,
         .keys = "End M-Ins M-PgUp",
         .status = "This is the only anchor",
         .cursor = Position{1, 1}},
        {.name = "up, around the start",
         .text = text,
         .keys = "Down M-Ins Down M-Ins ^Home End M-PgUp",
         .status = "Jumped to anchor",
         .cursor = Position{3, 0}},
        {.name = "down, around the end",
         .text = text,
         .keys = "Down M-Ins Down M-Ins M-PgDn",
         .cursor = Position{2, 0}},
    });
}

TEST(Anchors, FollowEditsAndTheirUndoing)
{
    struct Row {
        const char* name;
        const char* keys;
        std::set<std::string> anchored;
    };
    // In the paste row, the anchor on b passes to c when a and b are cut, and the b that is pasted
    // back has none. Rows ending in M-U M-E check that redoing does not move an anchor back to
    // where it was before the undo.
    const Row rows[] = {
        {"a cut leaves it to the line that moves up", "M-Ins ^K", {"b"}},
        {"a paste brings none in", "Down M-Ins Up ^K*2 Down ^U", {"c"}},
        {"the line where a paste starts keeps its own", "^K M-Ins End ^U", {"ba"}},
        {"Enter leaves it on the upper line", "M-Ins End Enter x", {"a"}},
        {"a join inherits it", "Down M-Ins Bsp", {"ab"}},
        {"undoing a cut gives it back to the cut line", "M-Ins ^K M-U", {"a"}},
        {"or to the line that had moved up", "Down M-Ins Up ^K M-U", {"b"}},
        {"undoing a run of cuts restores them all",
         "M-Ins Down*2 M-Ins Up*2 ^K*3 M-U M-E M-U",
         {"a", "c"}},
        {"undoing a join leaves it above", "Down M-Ins Bsp M-U", {"a"}},
        {"redoing a join drops that of the lower line", "Down Bsp M-U M-Ins M-E", {}},
        {"undoing Enter takes it up, for good", "End Enter M-Ins M-U M-E", {"a"}},
        {"so does undoing what made a new final line", "^End x Down M-Ins M-U M-E", {"x"}},
        {"and undoing an insertion", "^R 'file.txt' Enter Up M-Ins M-U M-E", {"a"}},
        {"redoing a paste clears it where the paste starts", "^K M-Ins ^U M-U M-E", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new editor for each row, since anchors and the undo history would otherwise carry
        // over.
        Editor editor{{.text = "a\nb\nc\nd\n"}};
        editor.press(row.keys);
        EXPECT_EQ(anchored_lines(editor), row.anchored);
    }
}

} // namespace
} // namespace vesk::test
