/*
 * Checks key bindings whose value is a quoted text, which is typed as if by hand, with function
 * names in braces run on the way. bound_to writes the configuration line for ^B, and the cases
 * press that key and look at the text, the status or the screen. The first test covers the syntax
 * of the text, the second how the injected keys mix with typed keys, macros, prompts and each
 * other.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

std::string bound_to(const std::string& text, const std::string& menu = "main")
{
    // The text goes between the quotes unescaped, so a control byte in it stands in the
    // configuration as it is.
    return "bind ^B \"" + text + "\" " + menu + "\n";
}

TEST(TextInjection, TypesTextAndRunsFunctionsInBraces)
{
    struct Row {
        std::string text, result;
        std::optional<std::string> status{};
    };
    // "{{}" types an opening brace, while a closing brace outside a name stands for itself. An
    // error ends the text at that point but keeps what came before: "x{%s}y" leaves the x and
    // drops the y.
    const Row rows[] = {
        {"é好", "é好one\ntwo\n"},
        {"ab{cut}c", "ctwo\n"},
        {"{cut}{down}{paste}", "two\none\n"},
        {"{{}a}{{}", "{a}{one\ntwo\n"},
        {"{whereis}wo{enter}!", "one\nt!wo\n"},
        {"{tabstospaces}{tab}", "        one\ntwo\n"},
        {"{verbatim}e9 ", "éone\ntwo\n"},
        {"x{y", "xone\ntwo\n", "Missing }"},
        {"x{%s}y", "xone\ntwo\n", "Unknown function: %s"},
        {"", "one\ntwo\n"},
    };
    for (const auto& [text, result, status] : rows)
        run_case({.name = text,
                  .config = bound_to(text),
                  .text = "one\ntwo\n",
                  .keys = "^B",
                  .saved = result,
                  .status = status});
}

TEST(TextInjection, ActsAsTheKeysThemselvesWould)
{
    // In the macro case ^B gives "()" with the cursor inside and x makes it "(x)"; the replay does
    // the same after that x, which gives "(x(x))". A key is refused only while its own text is
    // still being typed, so ^O may type ^B twice in a row.
    run_cases({
        {.name = "before keys typed ahead",
         .config = bound_to("ab{left}c"),
         .keys = "'\x02z'",
         .rows = {"aczb"}},
        {.name = "inside a macro",
         .config = bound_to("(){left}"),
         .keys = "M-: ^B x M-: M-;",
         .rows = {"(x(x))"}},
        {.name = "at a prompt",
         .config = bound_to("ab{home}c", "search"),
         .keys = "^W ^B",
         .status = "Search: cab"},
        {.name = "view mode holds",
         .args = {"-v"},
         .config = bound_to("{cut}"),
         .text = "a\n",
         .keys = "^B",
         .status = "Key is invalid in view mode",
         .rows = {"a"}},
        {.name = "a text that types its own key stops there",
         .config = bound_to("a\x02"),
         .keys = "^B x",
         .rows = {"ax"},
         .bells = 1},
        {.name = "so do texts that type each other's keys",
         .config = bound_to("a\x0f") + "bind ^O \"b\x02\" main\n",
         .keys = "^B x",
         .rows = {"abx"},
         .bells = 1},
        {.name = "but a text may be typed again and again",
         .config = bound_to("a") + "bind ^O \"\x02\x02\" main\n",
         .keys = "'\x02\x02' ^O",
         .rows = {"aaaa"}},
        {.name = "a function that has no place in the menu does not run",
         .config = bound_to("{exit}", "search"),
         .keys = "^W ^B",
         .status = "Search:"},
    });
}

} // namespace
} // namespace vesk::test
