// Behaviour as rows of a table. Each row starts a fresh editor, presses its keys, and checks those
// results that it names:
//
//     run_cases({
//         {.name = "cuts gather", .text = "a\nb\nc\n", .keys = "^K ^K Down ^U",
//          .saved = "c\na\nb\n"},
//     });
#pragma once

#include "support/editor.hpp"

#include <initializer_list>

namespace vesk::test {

/// A row must give its fields in this order.
struct Case {
    std::string name;

    // As in Start.
    std::vector<std::string> args{};
    std::optional<std::string> config{};
    std::string file = "file.txt";
    std::optional<std::string> text{};
    Files files{};
    std::function<void(const Sandbox&)> prepare{};
    Size size{};
    Environment environment{};
    std::string program_name{};
    std::optional<std::string> piped{};

    std::string keys{};

    /// The file after a ^S, which is pressed when all else has been checked.
    std::optional<std::string> saved{};
    /// All of Editor::status().
    std::optional<std::string> status{};
    std::optional<Position> cursor{};
    /// The first of Editor::text_rows(); those further down are not looked at.
    std::vector<std::string> rows{};
    /// A part of Editor::title().
    std::optional<std::string> title{};
    /// Texts that are somewhere on the screen, and texts that are nowhere.
    std::vector<std::string> shows{};
    std::vector<std::string> hides{};
    std::optional<int> bells{};
    /// What the keys left on disk; std::nullopt for a file that must not exist.
    std::map<std::string, std::optional<std::string>> on_disk{};
    /// Without this, the editor must still be running.
    std::optional<int> exit_status{};
    /// A part of Screen::printed().
    std::optional<std::string> printed{};
    /// Anything else.
    std::function<void(Editor&)> check{};
};

void run_case(const Case& row);
void run_cases(std::initializer_list<Case> rows);

} // namespace vesk::test
