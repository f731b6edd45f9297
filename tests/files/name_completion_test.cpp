/*
 * Checks what Tab does at the editor's file prompts: how far it fills in a typed name, at which
 * prompts it works, and how it lists the remaining candidates over the text. The cases are tables
 * handed to run_cases, pairing typed keys with the prompt, cursor, bells or screen rows they must
 * lead to. Most draw on one shared set of files, whose names collide in their first letters, in
 * case, or in part of a multibyte character.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

// In UTF-8, é and è share their first byte (C3) and differ in the second, so completing x must
// stop at x and not take in half a character.
const Files files = {{"alpha", ""},  {"alphabet", ""}, {"beta", ""},         {"dir/Bb", ""},
                     {"dir/bb", ""}, {"dir/a", ""},    {"dir/z/in", ""},     {"../home/mine", ""},
                     {"xé", ""},     {"xè", ""},       {"~no such user", ""}};

TEST(NameCompletion, FillsInAsFarAsTheNamesAgree)
{
    // The prompt text fills 26 columns, so the cursor belongs at 26 plus the length of the answer,
    // which is 30 for beta. size() counts bytes, so this holds for ASCII answers.
    const auto row = [](const std::string& keys, const std::string& answer, int bells) {
        return Case{.name = keys,
                    .files = files,
                    .keys = "^R " + keys,
                    .status = "File to insert [from ./]: " + answer,
                    .cursor = Position{21, 26 + static_cast<int>(answer.size())},
                    .bells = bells};
    };
    // Where Left comes before the Tab, the cursor stands inside the name and nothing is filled in;
    // End then takes it back to the column that row() expects.
    run_cases({
        row("b Tab", "beta", 0),
        row("b Tab Tab", "beta", 1),
        row("d Tab z Tab Tab", "dir/z/in", 0),
        row("'al' Tab Tab", "alpha", 1),
        row("x Tab", "x", 1),
        row("q Tab", "q", 1),
        row("'be' Left Tab End", "be", 1),
        row("'~/m' Tab", "~/mine", 0),
        row("'~roo' Tab", "~root/", 0),
        row("'~no ' Tab", "~no such user", 0),
    });
}

TEST(NameCompletion, WorksOnlyWhereAFileMayBeNamed)
{
    run_cases({
        {.name = "writing",
         .files = files,
         .keys = "^O b Tab",
         .status = "File Name to Write: beta"},
        {.name = "restricted",
         .args = {"-R"},
         .files = files,
         .keys = "^O b Tab",
         .status = "File Name to Write: b"},
        {.name = "executing",
         .files = files,
         .keys = "^T b Tab",
         .status = "Command to execute: b"},
        {.name = "a missing directory",
         .keys = "^R 'none/' Tab",
         .status = "File to insert [from ./]: none/"},
    });
}

TEST(NameCompletion, ListsTheCandidatesOverTheText)
{
    // Three names of six letters with gaps of two take 22 of the 23 columns. Three rows of them
    // make nine places, too few for 26 names, so the ninth holds "(more)".
    Files many;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        many[std::string{"name-"} + letter] = "";

    run_cases({
        {.name = "low down, directories first, then regardless of case",
         .text = "text\n",
         .files = files,
         .size = {8, 40},
         .keys = "^R 'dir/' Tab",
         .rows = {"", "", "z   a   Bb  bb", ""}},
        {.name = "above the row that the prompt shares",
         .args = {"--zero"},
         .files = files,
         .size = {5, 40},
         .keys = "^R 'al' Tab",
         .rows = {"", "", "alpha     alphabet", ""}},
        {.name = "too many",
         .files = many,
         .size = {7, 23},
         .keys = "^R Tab",
         .rows = {"name-a  name-b  name-c", "name-d  name-e  name-f", "name-g  name-h  (more)"}},
        {.name = "gone when one is left",
         .text = "text\n",
         .files = files,
         .keys = "^R 'al' Tab b Tab",
         .rows = {"text"},
         .hides = {"alpha "}},
        {.name = "gone with the prompt",
         .text = "text\n",
         .files = files,
         .keys = "^R 'al' Tab ^C",
         .rows = {"text"},
         .hides = {"alpha"}},
    });
}

} // namespace
} // namespace vesk::test
