/*
 * Records keys between two M-: and replays them with M-;, then checks the resulting text or the
 * message. Recording also carries the keys out, so an expected text holds the recorded pass plus
 * one for each replay.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

TEST(Macros, ReplayWhatWasTypedBetweenStartAndStop)
{
    // In the first case the recorded Down and Home leave the cursor at the start of the next line,
    // so two replays treat "b" and "c". With a typed Escape and colon, a kept Escape would join
    // the j into M-J. In the burst, "c" comes before the stop key and is recorded, while "d" is
    // merely typed: "abcd", then "abc". In the last case the replayed search finds no "a" any
    // more, so Del and x are not run and "x" stays.
    run_cases({
        {.name = "text and keys, as often as wanted",
         .text = "a\nb\nc\n",
         .keys = "M-: '- ' End . Down Home M-: M-; M-;",
         .saved = "- a.\n- b.\n- c.\n"},
        {.name = "prompts and verbatim keys",
         .text = "-a-a\n",
         .keys = "M-: ^W a Enter Del M-V ^A M-: M-;",
         .saved = "-\x01-\x01\n"},
        {.name = "a long one",
         .text = "",
         .keys = "M-: '" + std::string(500, 'x') + "' M-: M-;",
         .saved = std::string(1000, 'x') + '\n'},
        {.name = "a new one replaces the old", .keys = "M-: a M-: M-: b M-: M-;", .rows = {"abb"}},
        {.name = "no part of a stop key typed as Escape and a colon is kept",
         .args = {"-K"},
         .keys = "Esc : a Esc : Esc ; j",
         .rows = {"aaj"}},
        {.name = "but an Escape typed verbatim just before it is",
         .keys = "M-: M-V Esc M-: M-;",
         .rows = {"^[^["}},
        {.name = "keys that arrive together with the stop key are kept up to it",
         .keys = "M-: 'ab' 'c\x1b:d' M-;",
         .rows = {"abcdabc"}},
        {.name = "a mistake ends the replay",
         .text = "a\n",
         .keys = "M-: ^W a Enter Del x M-: M-;",
         .saved = "x\n"},
    });
}

TEST(Macros, MessagesAndRefusals)
{
    run_cases({
        {.name = "starting",
         .args = {"-%"},
         .keys = "M-:",
         .status = "Recording a macro...",
         .title = "Buffer R"},
        {.name = "stopping", .keys = "M-: M-:", .status = "Stopped recording"},
        {.name = "nothing recorded", .keys = "M-;", .status = "Macro is empty"},
        {.name = "no running meanwhile",
         .keys = "M-: a M-;",
         .status = "Cannot run macro while recording"},
        {.name = "and the attempt is left out", .keys = "M-: a M-; b M-: M-;", .rows = {"abab"}},
        {.name = "a run key recorded at a prompt does not make the macro run itself",
         .keys = "M-: a ^S M-; f Enter M-: M-; M-;",
         .rows = {"aaf", "af"}},
        {.name = "stopping in the burst that started it keeps nothing of the old macro",
         .keys = "M-: 'old' M-: '\x1b:\x1b:' M-;",
         .status = "Macro is empty",
         .rows = {"old"}},
    });
}

} // namespace
} // namespace vesk::test
