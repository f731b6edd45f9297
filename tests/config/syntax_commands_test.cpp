/*
 * Feeds configuration lines about syntaxes to the program and checks the complaints, the colours
 * on screen and the effect of string settings. The first two tests pass rows of a line and its
 * expected message to expect_mistakes, one for what is reported without using the syntax and one
 * for what needs an edited text that the syntax matches. The later tests open an editor on a text
 * and compare what it shows or saves. Rows build on the ones before them, because a syntax stays
 * open for the commands that follow it.
 */
#include "support/cases.hpp"
#include "support/configuration.hpp"

#include <regex.h>

namespace vesk::test {
namespace {

const std::string badly_quoted = "Regex strings must begin and end with a \" character";

// Asks the C library itself for the reason, so the expected message follows the wording of
// whichever library the test runs with. Pass only patterns that regcomp refuses: a pattern that
// compiled would give a success text and leave memory that nothing here frees.
std::string bad_regex(const std::string& pattern)
{
    regex_t compiled{};
    char reason[200] = "";
    regerror(regcomp(&compiled, pattern.c_str(), REG_EXTENDED), &compiled, reason, sizeof reason);
    return "Bad regex \"" + pattern + "\": " + reason;
}

TEST(SyntaxCommands, MistakesFoundAtStartUp)
{
    // Order matters. The color command after "set zap" is an orphan because the setting closed the
    // "plain" syntax, while the same command draws no complaint once "default" is open. A row
    // without a second string stands for a line that expects no message.
    expect_mistakes({
        {"magic anything"},
        {"header \"x\"", "A 'header' command requires a preceding 'syntax' command"},
        {"syntax", "Missing syntax name"},
        {"syntax \"\" \"x\"", "Missing syntax name"},
        {"syntax \"a b\"", "Unpaired quote in syntax name"},
        {"syntax \"none\"", "The \"none\" syntax is reserved"},
        {"linter x", "A 'linter' command requires a preceding 'syntax' command"},
        {"syntax plain \"x\"", "Syntax \"plain\" has no color commands"},
        {"comment //"},
        {"set zap"},
        {"color red \"x\"", "A 'color' command requires a preceding 'syntax' command"},
        {"syntax unused \"(\"", bad_regex("(")},
        {"header", "Missing regex string after 'header' command"},
        {"header x", badly_quoted},
        {"header \"x\"y", badly_quoted},
        {"header \"\"", "Empty regex string"},
        {"icolor nonsense that is never looked at"},
        {"syntax default \"x\"", "The \"default\" syntax does not accept extensions"},
        {"header \"x\"", "The \"default\" syntax does not accept 'header' regexes"},
        {"color red \"x\""},
        {"extendsyntax \"unused\" comment", "Could not find syntax \"\"unused\"\" to extend"},
        {"extendsyntax unused header", "Missing regex string after 'header' command"},
        {"syntax last", "Syntax \"last\" has no color commands"},
    });
}

TEST(SyntaxCommands, MistakesFoundWhenTheSyntaxIsUsed)
{
    // The faulty color lines become visible here because the first row's "txt$" matches the edited
    // file. Of the two bad patterns in "(" "[" just the first is reported, as reading of that line
    // stops there. In "red, " the name after the comma is empty, hence the empty quotes in the
    // message.
    expect_mistakes(
        {
            {"syntax text \"txt$\""},
            {"color", "Missing color name"},
            {"icolor red", "Missing regex string after 'color' command"},
            {"color Red \"x\"", "Color \"Red\" not understood"},
            {"color red, \"x\"", "Color \"\" not understood"},
            {"color #GGG \"x\"", "Color \"#GGG\" not understood"},
            {"color italic,bold,red \"x\"", "Color \"bold\" not understood"},
            {"color bold \"x\"", "An attribute requires a subsequent comma"},
            {"color brightpink \"x\"", "Color 'pink' takes no prefix"},
            {"color ,light#123 \"x\"", "Color '#123' takes no prefix"},
            {"color red x", badly_quoted},
            {"color red \"(\" \"[\"", bad_regex("(")},
            {"color red start=\"a\" \"b\"", "\"start=\" requires a corresponding \"end=\""},
            {"color red start=\"a\" end=\"\"", "Empty regex string"},
            {"tabgives", "Missing argument after 'tabgives'"},
            {"comment \"//", "Argument of 'comment' lacks closing \""},
            {"extendsyntax text color blurple \"x\"", "Color \"blurple\" not understood"},
            {"extendsyntax text set zap", "Command \"set\" not understood"},
            {"extendsyntax text magic x"},
        },
        {.text = "text\n"});
}

TEST(SyntaxCommands, RulesColourInTheOrderGiven)
{
    // The last field holds one letter per character of the text: r, g and b for the colours and a
    // dot for plain. In the first row red covers "abc" and green then repaints each b, so "abc b"
    // gives "rgr.g". In the faulty row "a" stays red, but the "b" after the broken pattern is
    // never applied.
    const struct {
        std::string name, body, text, colours;
    } rows[] = {
        {"each paints over the last", "color red \"abc\"\ncolor green \"b\"", "abc b", "rgr.g"},
        {"icolor alone ignores case", "color red \"a\"\nicolor blue \"b\"", "aAbB", "r.bb"},
        {"patterns and pairs on one line", R"(color red "a" start="<" end=">" "b")", "a <x> b",
         "r.rrr.r"},
        {"a quote within a pattern", R"(color red ""[^"]*"")", "a \"b\" c", "..rrr.."},
        {"the patterns before a faulty one stay", R"(color red "a" "(" "b")", "ab", "r."},
        {"an extension comes last", "color red \"ab\"\nextendsyntax s color green \"b\"", "ab",
         "rg"},
        {"the body ends at the next syntax", "color red \"a\"\nsyntax t\ncolor red \"b\"", "ab",
         "r."},
        {"and at a setting", "color red \"a\"\nset zap\ncolor red \"b\"", "ab", "r."},
    };
    for (const auto& [name, body, text, colours] : rows) {
        // The syntax line is put before the body so that rows can extend "s" by name, and a row
        // may open a second syntax to end the first.
        const Editor editor{{.config = "syntax \"s\" \"txt$\"\n" + body, .text = text}};
        EXPECT_EQ(colours_of_text(editor), Lines{colours}) << name;
    }
}

TEST(SyntaxCommands, StringSettings)
{
    const std::string head = "syntax s \"txt$\"\ncolor red \"x\"\n";
    // The blank after "rem #" belongs to the value, so commenting "a" gives "rem # a". For
    // tabgives the value lies between the first and the last quote, which leaves a quote and a
    // blank for Tab to insert.
    run_cases({
        {.name = "unquoted, the value is the rest of the line",
         .config = head + "comment rem # \n",
         .text = "a\n",
         .keys = "M-3",
         .saved = "rem # a\n"},
        {.name = "quoted, it ends at the last quote",
         .config = head + "tabgives \"\" \" ignored\n",
         .text = "a\n",
         .keys = "Tab",
         .saved = "\" a\n"},
        {.name = "an extension replaces the value, and a command loses its leading blanks",
         .config = head + "linter true\nextendsyntax s linter \"  false\"\n",
         .text = "a\n",
         .keys = "^T ^Y",
         .status = "Got 0 parsable lines from command: false"},
    });
}

} // namespace
} // namespace vesk::test
