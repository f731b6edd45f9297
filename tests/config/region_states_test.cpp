/*
 * Checks the colouring of text by rules, above all regions that run from a start to an end over
 * several lines. Expected colours are written with one letter per screen column, `r` for red and a
 * dot for plain. After fixed texts come scrolled, wrapped and very long lines, then edits that
 * change the state of lines far away. The last test makes random edits and compares the screen
 * with a simple model that colours the whole text afresh.
 */
#include "support/configuration.hpp"

#include <random>

namespace vesk::test {
namespace {

Start with_rules(const std::string& rules, const std::string& text,
                 const std::vector<std::string>& args = {})
{
    // The `default` syntax applies to a file that no other syntax claims, so a test need not care
    // about its file's name.
    return {.args = args, .config = "syntax default\n" + rules, .text = text};
}

const std::string angle_rule = R"(color red start="<" end=">")";

TEST(Colouring, RulesFindTheirSpans)
{
    // In the two-rule case blue hides the `>`, yet red must still end there: the plain `x` after
    // the blue `e` proves it. In the caret case only the first `<` of `<><>` stands at the line's
    // start, so the second opens nothing. In the last case the tab fills columns 1 to 7 and the
    // control character takes two.
    const struct {
        std::string name, rules, text;
        Lines colours;
    } rows[] = {
        {"a region over lines", angle_rule, "a<b\nc\nd>e\nf", {".rr", "r", "rr.", "."}},
        {"one closes and the next opens", angle_rule, "<\n>a<>b<\nc", {"r", "r.rr.r", "r"}},
        {"an end without a start", angle_rule, "a>\nb", {"..", "."}},
        {"the same mark at both ends",
         R"(color red start="'" end="'")",
         "'\na'b\nc",
         {"r", "rr.", "."}},
        {"an empty line as the end",
         R"(color red start="^#" end="^$")",
         "#\na\n\nb",
         {"r", "r", "", "."}},
        {"two rules keep apart",
         angle_rule + "\ncolor blue start=\"b\" end=\"e\"",
         "<b\n>\nex",
         {"rb", "b", "b."}},
        {"a caret is the true start",
         R"(color red "^a" start="^<" end=">")",
         "aa\n<><>",
         {"r.", "rr.."}},
        {"empty matches move on",
         R"(color red "x*" start="y*" end="z*")",
         "axbyzc\nd",
         {".r.rr.", "."}},
        {"tabs and control characters", "color red \"\t|\001\"", "a\tb\001c", {".rrrrrrr.rr."}},
    };
    for (const auto& [name, rules, text, colours] : rows)
        EXPECT_EQ(colours_of_text(Editor{with_rules(rules, text)}), colours) << name;
}

TEST(Colouring, WideCharactersAndTheSelection)
{
    Editor editor{with_rules("color red \"本.\"", "日本語x\n")};
    EXPECT_EQ(editor.screen().highlighted(1), "本語");
    // Each of these characters is two columns wide: the selection covers columns 2 and 3 and wins
    // over the rule, while the next character at column 4 stays red.
    editor.press("Right M-A Right");
    EXPECT_EQ(editor.screen().style({1, 2}), Style{.reverse = true});
    EXPECT_EQ(editor.screen().style({1, 4}).foreground, 1);
}

TEST(Colouring, FollowsALineThatIsScrolledOrWrapped)
{
    const std::string text = "<\n" + std::string(78, 'a') + "bbbb>cc\n";
    // The margin leaves 77 of 80 columns for text, so row 3 holds the last `a`, `bbbb` and `>` in
    // red, then `cc` plain.
    const Editor wrapped{with_rules(angle_rule, text, {"--softwrap", "--linenumbers"})};
    EXPECT_EQ(colours_of_row(wrapped, 3), "...rrrrrr..");

    // The end of the region is out of sight, and the mark that it shares with a start is no start.
    Editor scrolled{
        with_rules(R"(color red start="'" end="'")", "'\n'" + std::string(99, 'a') + "'b'c\nd\n")};
    scrolled.press("Down End");
    const std::string colours = colours_of_row(scrolled, 2);
    EXPECT_EQ(colours, std::string(colours.size() - 4, '.') + "rrr.");
    EXPECT_EQ(colours_of_row(scrolled, 3), ".");
}

TEST(Colouring, NoSearchStartsFarIntoALongLine)
{
    // The first `x` is found by a search from the start of the line. Finding the second would take
    // a new search from offset 2101, which is too far in, so it stays plain.
    Editor editor{with_rules("color red \"x\"", std::string(2100, 'a') + "x x\n")};
    editor.press("End");
    EXPECT_TRUE(colours_of_row(editor, 1).ends_with(".r.."));
}

TEST(Colouring, ARegionReachesFarBelowTheView)
{
    Editor editor{with_rules(angle_rule, "a\nb\n" + std::string(5000, '\n') + "y>z\n")};
    // The new `<` opens a region that only ends 5000 lines further down, so lines that were never
    // on screen change state too.
    editor.press("<");
    EXPECT_EQ(colours_of_text(editor), (Lines{"rr", "r"}));
    editor.press("^End");
    EXPECT_EQ(colours_of_text(editor).back(), "rr.");
    // Closing the region in the first line must clear the colour at the far end, and undoing that
    // must bring it back.
    editor.press("^Home End > ^W z Enter Left");
    EXPECT_EQ(colours_of_text(editor).back(), "...");
    editor.press("M-U ^End");
    EXPECT_EQ(colours_of_text(editor).back(), "rr.");
}

TEST(Colouring, CatchesUpWithEditsMadeWhileItWasOff)
{
    Start start = with_rules(angle_rule, "a\n", {"other"});
    start.files = {{"other", std::string(60, '\n') + "y>z\n"}};
    Editor editor{start};
    // Colouring is off during these edits, one at the top and one near the end, so no states are
    // updated as they happen.
    editor.press("M-Y < Enter ^End Up Enter");
    EXPECT_EQ(colours_of_text(editor).back(), "...");
    // Colouring is switched on while the other buffer is shown; the edited one has to catch up
    // when it returns.
    editor.press("M-. M-Y M-.");
    EXPECT_EQ(colours_of_text(editor).back(), "rr.");
}

// What `angle_rule` makes of a text.
Lines colour_by_hand(std::string text)
{
    bool inside = false;
    for (char& character : text) {
        // Both marks belong to the region, so `a<b>c` becomes `.rrr.`. Line feeds keep the state,
        // which carries a region into the next line.
        const bool is_coloured = inside || character == '<';
        inside = is_coloured && character != '>';
        if (character != '\n')
            character = is_coloured ? 'r' : '.';
    }
    return split_lines(text);
}

TEST(Colouring, KeepsUpWithAnyEdit)
{
    const std::string moves[] = {"Up",   "Down",  "Left", "Right", "End",    "PgUp",
                                 "PgDn", "^Home", "^End", "M-Up",  "M-Down", "Down*7"};
    const std::string edits[] = {"<",
                                 ">",
                                 "Enter",
                                 "Bsp",
                                 "Del",
                                 "^K",
                                 "^U",
                                 "M-U",
                                 "M-E",
                                 "M-3",
                                 "M-Del",
                                 "^Del",
                                 "M-A Down*2 ^K",
                                 "M-A Up*6 M-6",
                                 "^\\ < Enter a Enter y ^C",
                                 "^\\ a Enter > Enter y ^C"};
    std::string text;
    for (int i = 0; i < 8; ++i)
        text += "a<a\naa\na>a\naa\n";

    // The comment marks are the region's own marks, so commenting a line opens and closes a region
    // in it. The line numbers tell which line of the text each row shows.
    Start start = with_rules(angle_rule + "\ncomment \"<|>\"", text, {"--linenumbers"});
    // A low window keeps most of the text out of sight, so edits often affect lines that are not
    // being drawn.
    start.size = {10, 80};
    Editor editor{start};
    // The fixed seed repeats the same steps in every run, and `keys` records them for the failure
    // message.
    std::mt19937 random{1};
    std::string keys;
    for (int step = 0; step < 200; ++step) {
        const std::string next =
            moves[random() % std::size(moves)] + ' ' + edits[random() % std::size(edits)];
        editor.press(next);
        keys += next + ' ';

        const Lines shown = colours_of_text(editor);
        const Lines rows = editor.text_rows();
        Lines expected = colour_by_hand(editor.saved());
        // The editor also shows the empty line after the final line feed, which splitting the text
        // leaves out.
        expected.emplace_back();
        // The margin has at least two digits and a blank: 3 columns up to 99 lines, 4 from 100 on.
        // It is cut off before comparing.
        const std::size_t margin =
            std::max<std::size_t>(std::to_string(expected.size()).size(), 2) + 1;
        for (std::size_t i = 0; i < rows.size(); ++i)
            ASSERT_EQ(shown[i].substr(std::min(margin, shown[i].size())),
                      expected.at(std::stoul(rows[i]) - 1))
                << "in row " << i + 1 << " after " << keys;
    }
}

} // namespace
} // namespace vesk::test
