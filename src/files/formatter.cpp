/*
 * Runs the formatter of the buffer's syntax on a temporary copy and takes the rewritten copy back
 * as one composite edit. The command first checks that there is a formatter and some text, then
 * writes the copy, runs the tool on its path and reads the copy back, each step only if the one
 * before it succeeded. Whether there is a result to read back is judged by the copy's modification
 * time, not by the tool's exit code.
 */
#include "files/formatter.hpp"

#include "core/app/refusals.hpp"
#include "core/base/options.hpp"
#include "core/base/set_aside.hpp"
#include "core/model/syntax.hpp"
#include "editing/cut_and_paste.hpp"
#include "editing/movement.hpp"
#include "editing/recorded_edit.hpp"
#include "files/child_process.hpp"
#include "files/reading.hpp"
#include "files/temp_file.hpp"
#include "terminal/redraw.hpp"
#include "terminal/status_messages.hpp"

#include <ctime>

namespace vesk {
namespace {

// The copy is dated a little back: file times tick too coarsely to show a quick rewrite.
std::error_code write_copy(Descriptor& file)
{
    if (!file)
        return last_error();
    LineEncoder text{current_buffer->lines.whole(), current_buffer->line_format};
    if (const auto error = write_lines(file, text))
        return error;

    // Dating comes after the last write, which would set the time afresh, and leaves the access
    // time as it is.
    const timespec times[] = {{0, UTIME_OMIT}, {std::time(nullptr) - 2, 0}};
    futimens(file.number(), times);
    return file.close();
}

bool have_same_time(const std::optional<FileStatus>& a, const std::optional<FileStatus>& b)
{
    // Both times must be known: if either status could not be had, the copy counts as changed and
    // is read back.
    return a && b && a->st_mtim.tv_sec == b->st_mtim.tv_sec &&
           a->st_mtim.tv_nsec == b->st_mtim.tv_nsec;
}

// Tells whether there is a result to take over.
bool run_external_filter(const std::string& command, const std::string& path)
{
    const auto status_before = find_file_status(path);
    const ChildRequest request = split_command_into_args(command, path);
    show_plain_message("Invoking formatter...");
    const auto outcome = run_child(request);
    cmd_refresh();
    if (!outcome)
        return false;

    if (outcome->tool_failed()) {
        show_status_message(MESSAGE_ERROR, "Error invoking '%s'", request.program.c_str());
        return false;
    }
    // A nonzero exit code is reported but does not end the matter; the file time below still
    // decides whether the result is taken over.
    if (outcome->exit_code != 0)
        show_status_message(MESSAGE_ERROR, "Program '%s' complained", request.program.c_str());

    if (have_same_time(status_before, find_file_status(path))) {
        show_status_message(MESSAGE_RESULT, "Nothing changed");
        return false;
    }
    return true;
}

// Line ends that were written into the copy must not come back as text.
std::optional<DecodedText> read_result(const std::string& path)
{
    // A LineDecoder made while FLAG_NOCONVERT is on turns "ab\r\n" into the line "ab\r", so the
    // flag is cleared in the options used for this one read.
    OptionSet options = option_flags;
    if (name_of_format(current_buffer->line_format))
        options.clear(FLAG_NOCONVERT);
    const SetAside meanwhile{option_flags, options};
    return read_whole_file(path);
}

void replace_text_with_file(const std::string& path)
{
    // The copy is read before anything is cut, so that a failed read leaves the buffer as it was.
    auto text = read_result(path);
    if (!text)
        return;

    constexpr const char* description = "formatting";
    OpenBuffer& buffer = *current_buffer;
    // The place is kept as a number and a byte because the cut takes the lines themselves away. A
    // cursor at the end of its line is noted as npos, so that it does not depend on the old length
    // of that line.
    const TextAddress place{buffer.cursor_line->number,
                            buffer.cursor_at_line_end() ? std::string::npos : buffer.cursor_byte};
    const std::size_t wanted_column = buffer.wanted_column;

    begin_composite_edit(description);
    cut_away(buffer.lines.whole(), UNDO_CUT_TO_END);
    insert_read_text(std::move(*text));
    buffer.first_line()->anchored = false;
    move_to_whole_character(place);
    finish_composite_edit(description);

    // Put back after the edit, so that no column set by the moves within it remains.
    buffer.wanted_column = wanted_column;
    reposition_view(VIEW_KEEP_ROW);
    show_status_message(MESSAGE_RESULT, "Buffer has been processed");
}

} // namespace

void cmd_formatter()
{
    OpenBuffer& buffer = *current_buffer;
    if (deny_when_restricted())
        return;
    if (!buffer.syntax || buffer.syntax->formatter_command.empty()) {
        show_status_message(MESSAGE_MISTAKE, "No formatter is defined for this type of file");
        return;
    }

    buffer.drop_mark();
    full_redraw_pending = true;
    if (buffer.lines.whole().empty()) {
        show_status_message(MESSAGE_MISTAKE, "Buffer is empty");
        return;
    }

    // The copy has to last until the result has been read, since both the tool and the reading go
    // by its path.
    TempFile copy{buffer.file_name};
    if (const auto error = write_copy(copy.descriptor()))
        report_temp_file_error(error);
    else if (run_external_filter(buffer.syntax->formatter_command, copy.path()))
        replace_text_with_file(copy.path());
}

} // namespace vesk
