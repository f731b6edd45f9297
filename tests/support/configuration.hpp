// What a configuration leads to: the mistakes that are listed at the end, and the colours on the
// screen.
#pragma once

#include "support/editor.hpp"

#include <sstream>

namespace vesk::test {

using Lines = std::vector<std::string>;

inline Lines split_lines(const std::string& text)
{
    Lines lines;
    std::istringstream stream{text};
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

/// Leaves the editor, and returns the lines that it printed, with "~" for its home directory.
inline Lines mistakes_on_leaving(Editor& editor, std::string_view keys = "^X")
{
    editor.press(keys);
    EXPECT_EQ(editor.wait_for_exit(), 0);

    const std::string home = editor.disk().path("../home");
    std::string printed = editor.screen().printed();
    for (std::size_t at = 0; (at = printed.find(home)) != std::string::npos;)
        printed.replace(at, home.size(), "~");
    Lines lines = split_lines(printed);
    std::erase(lines, "");
    return lines;
}

struct RcLine {
    std::string text;
    /// Empty for a line that is right.
    std::string mistake{};
};

/// Makes one ~/.veskrc of the lines, and expects just their mistakes, each with its line number.
inline void expect_mistakes(std::initializer_list<RcLine> lines, Start start = {})
{
    Lines expected;
    int number = 0;
    start.config = "";
    for (const auto& [text, mistake] : lines) {
        *start.config += text + '\n';
        ++number;
        if (!mistake.empty())
            expected.push_back("Error in ~/.veskrc on line " + std::to_string(number) + ": " +
                               mistake);
    }
    Editor editor{start};
    EXPECT_EQ(mistakes_on_leaving(editor), expected);
}

/// A letter for the foreground of each cell of a row of ASCII: the initial of its basic colour ('k'
/// for black), '.' for none and '?' for any other.
inline std::string colours_of_row(const Editor& editor, int row)
{
    std::string letters = editor.row(row);
    for (int column = 0; char& letter : letters) {
        const int colour = editor.screen().style({row, column++}).foreground;
        letter = colour == default_colour ? '.' : colour < 8 ? "krgybmcw"[colour] : '?';
    }
    return letters;
}

/// The same for all of Editor::text_rows(), under a title bar.
inline Lines colours_of_text(const Editor& editor)
{
    Lines rows = editor.text_rows();
    for (int number = 1; std::string & row : rows)
        row = colours_of_row(editor, number++);
    return rows;
}

} // namespace vesk::test
