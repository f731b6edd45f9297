// Random keys on the real program, which must not crash, hang or ask for a bug report; must show
// what a full redraw would show; and must in the end undo to the original text, redo to the edited
// one, and know its number of characters.
//
// A few fixed seeds run by default. For others, best on the sanitizer build:
//
//     VESK_RANDOM_SEEDS=1000-2999 vesk_tests --gtest_filter='RandomKeys.*'
//
// One number is one seed, and VESK_RANDOM_TRACE=1 prints the screen after each of its moves.
#include "support/confinement.hpp"
#include "support/editor.hpp"
#include "support/random_plan.hpp"

#include <algorithm>
#include <bit>
#include <iostream>
#include <sstream>

namespace vesk::test {
namespace {

constexpr const char* default_seeds = "1-8";
constexpr const char* buffer_names[] = {"one", "two", "three"};

// F12 draws the text anew and leaves all else as it was. F4 only repaints the terminal.
constexpr const char* common_config = R"(
bind F4 refresh all
bind F12 "{whitespacedisplay}{whitespacedisplay}" main
unbind ^Z execute
syntax most "[eo]$"
comment "#"
linter ../home/lint
formatter ../home/format
color green "word"
color ,red "[[:space:]]+$"
color blue start="<" end=">"
color yellow start=""" end="""
)";

// Stands in for the shell, so that no typed text is ever run.
constexpr const char* shell_script = R"(#!/bin/sh
[ -p /dev/stdin ] || exec </dev/null
case $2 in
    dump) cat >../home/dump; exit 1 ;;
    reverse) tac ;;
    join) tr -d '\n' ;;
    words) printf 'some <words\nand more' ;;
    fail) exit 1 ;;
    *) text=$(cat) ;;
esac
)";
constexpr const char* lint_script = R"(#!/bin/sh
printf '%s\n' "$1:2:5: near" "$1:500:90: far" "extra:1:2: elsewhere" "$1:1: last"
)";
constexpr const char* format_script = R"(#!/bin/sh
sed -i -e 's/  */ /g' -e 3d "$1"
)";

Start start_for(const Plan& plan)
{
    Start start{.config = plan.config + common_config,
                .files = {{"extra", "from <a\r\n\tDOS> file"}},
                .size = plan.size,
                .environment = {{"SHELL", "../home/shell"}},
                .in_child = confine_to_sandbox};
    if (!plan.utf8)
        start.environment["LC_ALL"] = "C";
    for (const std::string& text : plan.texts) {
        start.args.emplace_back(buffer_names[start.args.size()]);
        start.files[start.args.back()] = text;
    }
    start.prepare = [](const Sandbox& sandbox) {
        sandbox.write("../home/shell", shell_script, 0755);
        sandbox.write("../home/lint", lint_script, 0755);
        sandbox.write("../home/format", format_script, 0755);
    };
    return start;
}

std::string describe(const Move& move)
{
    switch (move.kind) {
    case Move::keys_in_turn:
        return "keys " + testing::PrintToString(move.keys);
    case Move::keys_in_one_burst:
        return "burst " + testing::PrintToString(move.keys);
    case Move::resize:
        return "resize " + std::to_string(move.size.rows) + 'x' + std::to_string(move.size.columns);
    default:
        return "inspection";
    }
}

// Nothing for bytes that are not UTF-8.
std::optional<std::size_t> count_characters(std::string_view text)
{
    std::size_t count = 0;
    for (int owed = 0; const char byte : std::string{text} + '\n') {
        const int ones = std::countl_one(static_cast<unsigned char>(byte));
        if ((ones == 1) != (owed > 0) || ones > 4)
            return std::nullopt;
        count += ones != 1;
        owed = ones == 1 ? owed - 1 : std::max(ones - 1, 0);
    }
    return count - 1;
}

// The rows that can hold text, each followed by its changes of style. The status row is one of the
// two that are left out.
std::string describe_text_area(const Screen& screen)
{
    const auto [rows, columns] = screen.size();
    std::ostringstream out;
    for (int row = 0; row < rows - 1; ++row) {
        if (row == rows - 3)
            continue;
        out << row << '|' << screen.row(row) << '|';
        Style before;
        for (int column = 0; column < columns; ++column)
            if (const Style style = screen.style({row, column});
                std::exchange(before, style) != style)
                out << ' ' << column << ": " << style;
        out << '\n';
    }
    return out.str();
}

bool has_failed()
{
    return testing::Test::HasFailure();
}

class RandomRun {
public:
    explicit RandomRun(const Plan& plan) : plan_{plan}, editor_{start_for(plan)} {}

    /// Tells whether all of them were made.
    bool make_moves()
    {
        for (const Move& move : plan_.moves) {
            make(move);
            check_output();
            if (std::getenv("VESK_RANDOM_TRACE"))
                std::cout << describe(move) << '\n' << editor_.screen().picture();
            if (editor_.has_ended()) {
                EXPECT_TRUE(plan_.may_close);
                EXPECT_EQ(editor_.wait_for_exit(), 0);
            }
            if (has_failed())
                std::cout << plan_.config << "The last move: " << describe(move) << '\n';
            if (has_failed() || editor_.has_ended())
                return false;
        }
        return true;
    }

    /// Closes the buffers one by one, and with the last one the editor.
    void check_buffers()
    {
        editor_.resize({});
        editor_.press("^C*6");
        std::vector<std::string> originals;
        while (!has_failed() && !editor_.has_ended()) {
            originals.push_back(check_history());
            press_while_running("F2 ^N");
        }
        check_output();
        if (has_failed())
            return;

        EXPECT_EQ(editor_.wait_for_exit(), 0);
        for (const std::string& text : plan_.texts)
            EXPECT_TRUE(plan_.may_close || std::ranges::count(originals, text) > 0)
                << "No buffer was undone to\n"
                << testing::PrintToString(text) << "\nbut to\n"
                << testing::PrintToString(originals);
    }

private:
    void make(const Move& move)
    {
        if (move.kind == Move::keys_in_turn) {
            press_while_running(move.keys);
        } else if (move.kind == Move::keys_in_one_burst) {
            burst(move.keys);
        } else if (move.kind == Move::resize) {
            editor_.resize(move.size);
        } else {
            compare_with_full_redraw();
        }
    }

    void burst(std::string_view keys)
    {
        editor_.send(keys);
        editor_.settle();
    }

    void press_while_running(std::string_view keys)
    {
        for (const Keystroke& key : parse_keys(keys, CursorKeys::application))
            if (!editor_.has_ended())
                editor_.type(key.bytes);
    }

    // Only the start of the message fits on a narrow screen.
    void check_output()
    {
        const std::string& output = editor_.screen().raw_output();
        for (const char* complaint : {"report a bug", "Mispla"})
            EXPECT_EQ(output.find(complaint, output_checked_), output.npos) << complaint;
        output_checked_ = output.size();
    }

    void compare_with_full_redraw()
    {
        // The first key puts out any highlighted match.
        const std::string shown = repaint_after("F4");
        EXPECT_EQ(shown, repaint_after("F12"));
    }

    // The repaint goes to a terminal of its own and in one piece, because libvterm misplaces a
    // combining mark in the last column when it arrives apart from its character.
    std::string repaint_after(const std::string& key)
    {
        burst(key + " F4");
        const std::string& output = editor_.screen().raw_output();
        Screen fresh{editor_.screen().size()};
        fresh.feed(output.substr(output.rfind("\x1b[H\x1b[2J")));
        return describe_text_area(fresh);
    }

    /// Returns the text with everything undone.
    std::string check_history()
    {
        // Copying ends any selection, and one more edit makes the present text the newest.
        editor_.press("M-6 x");
        const std::string edited = checked_text();
        repeat_until("M-U", "Nothing to undo");
        std::string original = checked_text();
        repeat_until("M-E", "Nothing to redo");
        EXPECT_EQ(checked_text(), edited);
        return original;
    }

    // The refusal drops the keys that still wait.
    void repeat_until(const std::string& key, std::string_view refusal)
    {
        while (!editor_.screen().contains(refusal) && !has_failed())
            burst(key + "*200");
    }

    // A filter that fails sees the whole text, and changes nothing.
    std::string checked_text()
    {
        editor_.press("^T");
        editor_.press(editor_.screen().contains("in new buffer") ? "M-F" : "");
        editor_.press("'|dump' Enter M-D");
        std::string text = editor_.disk().read("../home/dump");
        editor_.disk().remove("../home/dump");
        if (const auto count = plan_.utf8 ? count_characters(text) : text.size()) {
            EXPECT_TRUE(contains(editor_.screen().text(), "  " + std::to_string(*count) + " char"));
        }
        return text;
    }

    const Plan& plan_;
    Editor editor_;
    std::size_t output_checked_ = 0;
};

class RandomKeys : public testing::Test {
    void SetUp() override
    {
        if (!confinement_is_available())
            GTEST_SKIP() << "This kernel cannot keep random file names inside the sandbox";
    }
};

TEST_F(RandomKeys, CannotWriteOutsideTheirSandbox)
{
    const Sandbox other;
    Editor editor{{.size = {24, 200}, .in_child = confine_to_sandbox}};
    editor.press("x ^S '" + other.path("escaped") + "' Enter");
    EXPECT_TRUE(contains(editor.status(), "Permission denied"));
    EXPECT_FALSE(other.exists("escaped"));
}

TEST_F(RandomKeys, LeaveTheScreenTheTextAndItsHistoryWhole)
{
    const char* chosen = std::getenv("VESK_RANDOM_SEEDS");
    const std::string seeds = chosen ? chosen : default_seeds;
    const std::uint32_t last = std::stoul(seeds.substr(seeds.find('-') + 1));
    std::size_t keystrokes = 0;
    for (std::uint32_t seed = std::stoul(seeds); seed <= last && !has_failed(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Plan plan = make_plan(seed);
        if (RandomRun run{plan}; run.make_moves()) {
            run.check_buffers();
            keystrokes += plan.keystrokes;
        }
    }
    std::cout << keystrokes << " random keystrokes in runs that reached their end\n";
}

} // namespace
} // namespace vesk::test
