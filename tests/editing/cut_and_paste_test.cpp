/*
 * Drives the editor with key sequences that cut, copy, paste and delete, then compares the saved
 * text, the status or the cursor. Most cases end in a paste, because ^U is what reveals the
 * contents of the cut buffer. Cuts in a row add to that buffer, as do copies in a row, while a
 * move, a region or a change from one kind to the other starts it afresh. Zaps, word chops and
 * plain deletions must leave it alone.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(Cut, TakesLinesOrTheRegion)
{
    // Where the paste happens decides what a case proves. In the first, a is cut, the cursor moves
    // from b to c, and c is cut; pasting twice gives c twice, so a was dropped from the buffer. In
    // the region case the mark is at column 2 of the third line and the cursor ends at column 1 of
    // the first, so the cut joins a and i, and the paste goes on the final line.
    run_cases({
        {.name = "a move in between starts afresh",
         .text = "a\nb\nc\n",
         .keys = "^K Down ^K ^U*2",
         .saved = "b\nc\nc\n"},
        {.name = "a region across lines, marked from its end",
         .text = "abc\ndef\nghi\n",
         .keys = "Down*2 Right*2 M-A Up*2 Left ^K Down ^U",
         .saved = "ai\nbc\ndef\ngh\n"},
        {.name = "a cut after a region starts afresh",
         .text = "ab\nc\n",
         .keys = "M-A Right ^K ^K ^U",
         .saved = "b\nc\n"},
        {.name = "from the cursor: the rest, then the line break",
         .args = {"--cutfromcursor"},
         .text = "abc\ndef\n",
         .keys = "Right ^K ^K Down ^U",
         .saved = "adef\nbc\n"},
        {.name = "a last line without a line break is emptied",
         .args = {"--nonewlines"},
         .text = "a\nbc",
         .keys = "Down End ^K Up ^U",
         .saved = "bca\n"},
        {.name = "to the end of the text, whose final line break comes back",
         .text = "ab\nc\n",
         .keys = "Right M-T Home ^U",
         .saved = "b\nc\na\n"},
        {.name = "a zap leaves the cut buffer alone",
         .text = "a\nb\nc\nd\n",
         .keys = "^K M-Del*2 Down ^U",
         .saved = "d\na\n"},
        {.name = "the cut buffer is shared by all buffers",
         .args = {"other"},
         .text = "b\n",
         .files = {{"other", "a\n"}},
         .keys = "^K M-. ^U",
         .saved = "a\nb\n"},
    });
}

// A cut that finds nothing must not only say so but also keep what an earlier cut stored, which
// differs from a copy that finds nothing at the start of a run.
TEST(Cut, SaysWhenThereIsNothingAndKeepsTheCutBuffer)
{
    // These keys are pressed when the first line has already been cut, so the cursor starts on ab,
    // with just the empty final line below it.
    const std::pair<const char*, const char*> rows[] = {
        {"the final line", "Down ^K"},           {"an empty region", "M-A ^K"},
        {"the final line break", "End M-K ^K"},  {"a zap on the final line", "Down M-Del"},
        {"to the end, from the end", "End M-T"}, {"a word before the start", "M-Bsp"},
        {"a word after the end", "End ^Del"},
    };
    for (const auto& [name, keys] : rows) {
        SCOPED_TRACE(name);
        // A fresh editor for each row keeps the cut buffer and the cursor of one row from
        // affecting the next.
        Editor editor{{.text = "kept\nab\n"}};
        // The leading ^K stores the line kept, which the paste below needs as evidence.
        editor.press(std::string{"^K "} + keys);
        EXPECT_EQ(editor.status(), "Nothing was cut");
        // Pasting at the very start restores the original text only if the buffer still holds the
        // line kept and the failed cut removed nothing from ab.
        editor.press("^Home ^U");
        EXPECT_EQ(editor.saved(), "kept\nab\n");
    }
}

TEST(Cut, ChopsWords)
{
    // In the first case ^K stores x, and ^Right*2 stops before three. M-Bsp then removes two and
    // ^Del removes three, each with the blank after it. The final ^U still gives x, so chopped
    // words do not enter the cut buffer. A chop that starts inside a line stops at that line's
    // edge, whereas one that starts at an edge crosses line breaks and blank lines to reach a
    // word.
    run_cases({
        {.name = "both ways, past the cut buffer",
         .text = "x\none two three four\n",
         .keys = "^K ^Right*2 M-Bsp ^Del Home ^U",
         .saved = "x\none four\n"},
        {.name = "to the end of the word",
         .args = {"--afterends"},
         .text = "one two\n",
         .keys = "^Del",
         .saved = " two\n"},
        {.name = "from inside a line, no further than its edges",
         .text = "a\n  bc  \nd\n",
         .keys = "Down Right*2 M-Bsp Right ^Del",
         .saved = "a\nb\nd\n"},
        {.name = "from the start of a line, back to the end of the line with the previous word",
         .text = "a.\n\n \nb\n",
         .keys = "Down*3 M-Bsp",
         .saved = "a.b\n"},
        {.name = "from the end of a line, on to the next word",
         .text = "a\n\n  b\n",
         .keys = "End ^Del",
         .saved = "ab\n"},
    });
}

// Copying a line steps down to the start of the next one, so repeated copies gather successive
// lines, and a paste straight afterwards goes below them.
TEST(Copy, GathersLinesOrTakesTheRegion)
{
    // With --cutfromcursor, three copies from column 1 of abc gather bc, the line break and def,
    // and leave the cursor at the end of def, where the paste makes defbc and def. The cases that
    // mix ^K and M-6 would paste two lines instead of one if either continued the other's run.
    run_cases({
        {.name = "lines in a row, stepping down",
         .text = "a\nb\nc\n",
         .keys = "End M-6*2 ^U",
         .saved = "a\nb\na\nb\nc\n"},
        {.name = "a region, which is then no longer marked",
         .text = "abc\ndef\n",
         .keys = "Right M-A Down M-6 ^U Del",
         .saved = "abc\ndbc\ndf\n"},
        {.name = "from the cursor: the rest, the line break, the next line",
         .args = {"--cutfromcursor"},
         .text = "abc\ndef\n",
         .keys = "Right M-6*3 ^U",
         .saved = "abc\ndefbc\ndef\n"},
        {.name = "a last line without a line break is copied once",
         .args = {"--nonewlines"},
         .text = "a\nb",
         .keys = "M-6*3 ^U",
         .saved = "a\nba\nb"},
        {.name = "a cut does not continue a copy",
         .text = "a\nb\n",
         .keys = "M-6 ^K ^U",
         .saved = "a\nb\n"},
        {.name = "nor a copy a cut", .text = "a\nb\n", .keys = "^K M-6 ^U", .saved = "b\nb\n"},
        {.name = "an empty region", .text = "a\n", .keys = "M-A M-6", .status = "Copied nothing"},
        {.name = "the final line", .text = "a\n", .keys = "M-6*2", .status = "Copied nothing"},
        {.name = "which empties the cut buffer when it starts a run",
         .text = "a\n",
         .keys = "^K M-6 ^U",
         .status = "Cutbuffer is empty"},
    });
}

TEST(Paste, LeavesCursorAndMarkOnTheirText)
{
    // In the mark case, pasting x and its line break at column 1 splits abc into ax and bc. The
    // mark, which was before c, is now at column 1 of the lower line, so the ^K that follows takes
    // just b.
    run_cases({
        {.name = "nothing to paste", .text = "a\n", .keys = "^U", .status = "Cutbuffer is empty"},
        {.name = "part of a line on the final line gets a line break",
         .text = "ab\n",
         .keys = "M-A Right M-6 Down ^U",
         .saved = "ab\na\n",
         .cursor = Position{2, 1}},
        {.name = "a mark after the cursor moves down with its text",
         .text = "x\nabc\n",
         .keys = "^K Right*2 M-A Left ^U ^K",
         .saved = "ax\nc\n"},
    });
}

TEST(Deletion, CharactersAndLineBreaks)
{
    // Deletion at the edges of the text must not count as an edit: no Modified sign, no undo step,
    // and no loss of what can be redone. In the case of the mark on a joined line, the mark moves
    // from column 2 of cde to column 4 of abcde, then to 3 when c is deleted, so ^K takes only d.
    run_cases({
        {.name = "Delete takes the accents along",
         .text = "e\u0301\u0302漢x\n",
         .keys = "Del*2",
         .saved = "x\n"},
        {.name = "Backspace takes one accent at a time",
         .text = "e\u0301\u0302\n",
         .keys = "End Bsp",
         .saved = "e\u0301\n"},
        {.name = "but not when it joins lines",
         .text = "ab\n\u0301cd\n",
         .keys = "End Del",
         .saved = "ab\u0301cd\n"},
        {.name = "which is one step",
         .text = "ab\n\u0301cd\n",
         .keys = "End Del M-U",
         .saved = "ab\n\u0301cd\n"},
        {.name = "both join lines",
         .text = "a\nb\nc\n",
         .keys = "End Del Down Home Bsp x",
         .saved = "abxc\n"},
        {.name = "the final line break stays, and Backspace only steps over it",
         .text = "ab\n",
         .keys = "Bsp End Del Down Bsp",
         .saved = "ab\n",
         .cursor = Position{1, 2},
         .hides = {"Modified"}},
        {.name = "which is no change to undo",
         .text = "hello\n",
         .keys = "Down Bsp x M-U ^X",
         .exit_status = 0},
        {.name = "nor to redo",
         .text = "hello\n",
         .keys = "Down Bsp M-U M-E",
         .hides = {"Modified"}},
        {.name = "and it leaves what can be redone",
         .text = "hello\n",
         .keys = "x M-U Down Bsp M-E",
         .saved = "xhello\n"},
        {.name = "unless it is optional",
         .args = {"--nonewlines"},
         .text = "ab\n",
         .keys = "End Del",
         .saved = "ab"},
        {.name = "a mark on the joined line keeps its place",
         .text = "ab\ncde\n",
         .keys = "Down Right*2 M-A Up Del Del ^K",
         .saved = "abe\n"},
        {.name = "with zap on, either key erases the region",
         .args = {"--zap"},
         .text = "abcdef\n",
         .keys = "M-A Right*2 Del Right Sh-Right*2 Bsp ^U",
         .saved = "cf\n",
         .status = "Cutbuffer is empty"},
    });
}

} // namespace
} // namespace vesk::test
