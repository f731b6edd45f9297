/*
 * Starts an editor in a sandbox and reads its screen as a user would. set_up() puts the files in
 * place and fills in the Launch before the session begins. Afterwards status(), title() and
 * text_rows() work out from the screen's contents and styles where the bars are, anew at each
 * call, as nothing about the layout is stored. The constructors and the destructor keep a list of
 * live editors, from which describe_editors() draws its pictures.
 */
#include "support/editor.hpp"

#include <algorithm>

namespace vesk::test {
namespace {

// Not owned. The destructor takes its editor out again, so no pointer here outlives its object.
std::vector<const Editor*> editors;

Launch set_up(const Sandbox& sandbox, const Start& start)
{
    Launch launch{.program = editor_path(),
                  .program_name = start.program_name,
                  .args = start.args,
                  .size = start.size,
                  .environment = start.environment,
                  .piped = start.piped,
                  .hold_pipe_open = start.hold_pipe_open,
                  .limits = start.limits,
                  .in_child = start.in_child};
    // A copy, so that the configuration and the text can join it; either replaces an entry of the
    // same name in start.files.
    Files files = start.files;
    if (start.config)
        files["../home/.veskrc"] = *start.config;
    if (start.text) {
        files[start.file] = *start.text;
        launch.args.push_back(start.file);
    }
    for (const auto& [name, bytes] : files) {
        sandbox.write(name, bytes);
        // The editor compares whole seconds; this way any later write counts as a change.
        sandbox.set_age(name, 60);
    }
    if (start.prepare)
        start.prepare(sandbox);
    return launch;
}

std::string trimmed(const std::string& row)
{
    // In a row of blanks nothing is found, and min() turns npos into the size, so that substr()
    // gives "" instead of throwing.
    return row.substr(std::min(row.find_first_not_of(' '), row.size()));
}

bool is_bracketed(const std::string& text)
{
    // The length matters: "[ ]" passes both other tests by using its one blank twice, and the
    // subtraction of 4 in status() would then wrap around.
    return text.size() >= 4 && text.starts_with("[ ") && text.ends_with(" ]");
}

bool is_help_row(const std::string& row)
{
    constexpr std::string_view key_starts[] = {"^", "M-", "Sh-", "F1 ", " Y ", " N "};
    return std::ranges::any_of(key_starts, [&](auto start) { return row.starts_with(start); });
}

// Options, the configuration, toggles and the size all move the bars, so they are found by looking.
int status_row_number(const Screen& screen)
{
    const int last = screen.size().rows - 1;
    // With fewer than three rows there is no place for a status row above two help rows, and last
    // - 2 would be negative.
    if (last < 2)
        return last;
    const std::string upper = screen.row(last - 1);
    const std::string lower = screen.row(last);
    // The style tells help from text that merely starts with "^". On 24 rows, help in rows 22 and
    // 23 puts the status row at 21.
    const bool help_shown = is_help_row(upper) && (is_help_row(lower) || lower.empty()) &&
                            screen.style({last - 1, 1}) != Style{};
    // The help rows can also be blank for a while. A bracketed message just above them then gives
    // the status row away; without one, the last row is taken.
    const bool help_wiped =
        upper.empty() && lower.empty() && is_bracketed(trimmed(screen.row(last - 2)));
    return help_shown || help_wiped ? last - 2 : last;
}

// Not the last cell: libvterm misplaces it when the blanks before it came as a repeat sequence.
bool has_title_bar(const Screen& screen)
{
    for (int column = 0; column < screen.size().columns - 1; ++column)
        if (screen.style({0, column}) == Style{})
            return false;
    return true;
}

} // namespace

Editor::Editor(const Start& start) : Editor{std::make_shared<const Sandbox>(), start} {}

Editor::Editor(const Editor& neighbour, const Start& start) : Editor{neighbour.held_sandbox, start}
{}

// The bases are built in this order: the sandbox is held, set_up() writes the files into it, and
// only then does the session start.
Editor::Editor(std::shared_ptr<const Sandbox> sandbox, const Start& start)
    : SandboxHolder{std::move(sandbox)}, Session{*held_sandbox, set_up(*held_sandbox, start)},
      file_{start.file}
{
    // Listed before settle(), so that a failure during that wait can already show this screen.
    editors.push_back(this);
    if (start.settle)
        settle();
}

Editor::~Editor()
{
    std::erase(editors, this);
}

std::string Editor::saved()
{
    // Either sign of a write is enough. The times are compared to the nanosecond, and the message
    // covers a write that leaves the same time, as two saves in quick succession may.
    const timespec before = disk().status(file_).st_mtim;
    press("^S");
    const timespec after = disk().status(file_).st_mtim;
    const bool touched = before.tv_sec != after.tv_sec || before.tv_nsec != after.tv_nsec;
    if (!touched && !status().starts_with("Wrote"))
        ADD_FAILURE() << "^S did not write " << file_;
    return disk().read(file_);
}

std::string Editor::status() const
{
    const std::string text = trimmed(row(status_row_number(screen())));
    // Two characters go at each end: "[ Wrote 1 line ]" has 16, and the 12 from index 2 are "Wrote
    // 1 line".
    return is_bracketed(text) ? text.substr(2, text.size() - 4) : text;
}

std::string Editor::title() const
{
    std::string text = trimmed(row(0));
    const auto both_blank = [](char left, char right) { return left == ' ' && right == ' '; };
    // unique() keeps the first blank of each run and only moves the rest forward, so the leftover
    // tail has to be erased.
    text.erase(std::unique(text.begin(), text.end(), both_blank), text.end());
    return text;
}

std::vector<std::string> Editor::text_rows() const
{
    std::vector<std::string> rows;
    const int end = status_row_number(screen());
    for (int number = has_title_bar(screen()) ? 1 : 0; number < end; ++number)
        rows.push_back(row(number));
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

testing::AssertionResult contains(std::string_view text, std::string_view part)
{
    if (text.find(part) != text.npos)
        return testing::AssertionSuccess() << '"' << text << "\" contains \"" << part << '"';
    return testing::AssertionFailure() << '"' << text << "\" lacks \"" << part << '"';
}

std::string describe_editors()
{
    std::string description;
    for (const Editor* editor : editors) {
        description += editor->screen().picture();
        if (const std::string printed = editor->screen().printed(); !printed.empty())
            description += "   printed outside curses:\n" + printed + '\n';
    }
    return description;
}

} // namespace vesk::test
