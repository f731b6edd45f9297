/*
 * Plays each row of a table against a fresh editor. The row's start fields go into the Editor, its
 * keys are pressed, and then the results are compared, the exit status first. The screen, the disk
 * and the row's own check come next, and the save comes last because its ^S would disturb what
 * those look at. A failed EXPECT lets the row go on to its other checks.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

template <typename Value>
void expect_if_given(const char* what, const Value& actual, const std::optional<Value>& expected)
{
    if (expected) {
        EXPECT_EQ(actual, *expected) << "in " << what;
    }
}

void check_screen(const Editor& editor, const Case& row)
{
    expect_if_given("the status row", editor.status(), row.status);
    expect_if_given("the cursor", editor.cursor(), row.cursor);
    expect_if_given("the number of bells", editor.screen().bells(), row.bells);

    // The resize cuts off what the row does not name, and pads with empty strings when the screen
    // has fewer rows. So {"a", ""} also matches a text area that shows just "a".
    std::vector<std::string> top_rows = editor.text_rows();
    top_rows.resize(row.rows.size());
    EXPECT_EQ(top_rows, row.rows);

    EXPECT_TRUE(contains(editor.title(), row.title.value_or("")));
    EXPECT_TRUE(contains(editor.screen().printed(), row.printed.value_or("")));
    for (const std::string& text : row.shows)
        EXPECT_TRUE(editor.screen().contains(text)) << "the screen lacks: " << text;
    for (const std::string& text : row.hides)
        EXPECT_FALSE(editor.screen().contains(text)) << "the screen shows: " << text;
}

void check_disk(const Sandbox& disk, const Case& row)
{
    for (const auto& [name, bytes] : row.on_disk) {
        if (bytes)
            EXPECT_EQ(disk.read(name), *bytes) << "in " << name;
        else
            EXPECT_FALSE(disk.exists(name)) << name;
    }
}

} // namespace

void run_case(const Case& row)
{
    SCOPED_TRACE(row.name);
    Editor editor{{.args = row.args,
                   .config = row.config,
                   .file = row.file,
                   .text = row.text,
                   .files = row.files,
                   .prepare = row.prepare,
                   .size = row.size,
                   .environment = row.environment,
                   .program_name = row.program_name,
                   .piped = row.piped}};
    editor.press(row.keys);

    // A mismatch leaves run_case here, so wait_for_exit() is not called for an editor that still
    // runs.
    ASSERT_EQ(editor.has_ended(), row.exit_status.has_value());
    if (row.exit_status) {
        EXPECT_EQ(editor.wait_for_exit(), *row.exit_status);
        EXPECT_TRUE(editor.terminal_is_restored());
    }
    check_screen(editor, row);
    check_disk(editor.disk(), row);
    if (row.check)
        row.check(editor);
    if (row.saved) {
        EXPECT_EQ(editor.saved(), *row.saved);
    }
}

void run_cases(std::initializer_list<Case> rows)
{
    for (const Case& row : rows)
        run_case(row);
}

} // namespace vesk::test
