#include "files/reading.hpp"

#include "config/syntax_choice.hpp"
#include "core/app/exit.hpp"
#include "core/app/signals.hpp"
#include "core/base/formatting.hpp"
#include "core/base/options.hpp"
#include "editing/cut_and_paste.hpp"
#include "files/buffer_ring.hpp"
#include "files/lock_file.hpp"
#include "files/paths.hpp"
#include "files/streams.hpp"
#include "terminal/layout.hpp"
#include "terminal/mini_bar.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/terminal_modes.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace vesk {
namespace {

// After an error or an interruption, the text is what had been read until then.
struct ReadOutcome {
    DecodedText text;
    std::error_code error;
};

ReadOutcome decode_stream(const Descriptor& input)
{
    LineDecoder decoder;
    const auto error = read_stream(input, [&](std::string_view bytes) { decoder.feed(bytes); });
    return {std::move(decoder).finish(), error};
}

void report_read_error(std::error_code error)
{
    if (error == std::errc::interrupted)
        show_status_message(MESSAGE_ERROR, "Interrupted");
    else if (error)
        show_status_message(MESSAGE_ERROR, "%s", error.message().c_str());
}

// Nothing when the file could not even be opened. Any failure has been reported.
std::optional<ReadOutcome> read_file(const std::string& path)
{
    const auto status = find_file_status(path);
    if (!status) {
        show_status_message(MESSAGE_ERROR, "File \"%s\" not found", path.c_str());
        return std::nullopt;
    }

    const CatchingSigint interruptible;
    if (S_ISFIFO(status->st_mode))
        show_plain_message("Reading from FIFO...");
    const Descriptor input = open_stream(path, O_RDONLY);
    if (!input) {
        if (const auto error = last_error(); error == std::errc::interrupted)
            report_read_error(error);
        else
            show_status_message(MESSAGE_ERROR, "Error reading %s: %s", path.c_str(),
                                error.message().c_str());
        return std::nullopt;
    }

    if (!is_set(FLAG_ZERO) || startup_complete)
        show_plain_message("Reading...");
    ReadOutcome outcome = decode_stream(input);
    reinit_screen_after_resize();
    report_read_error(outcome.error);
    return outcome;
}

// By the format that the text was found in, whatever the buffer makes of it.
void report_lines_read(std::size_t count, LineFormat found_format)
{
    const char* format = name_of_format(found_format);
    show_status_message(MESSAGE_RESULT, "Read %zu line%s%s", count, plural_ending(count),
                        format ? format_text(" (converted from %s format)", format).c_str() : "");
}

void adopt_line_format(LineFormat format)
{
    if (is_set(FLAG_UNIX))
        current_buffer->line_format = FORMAT_UNIX;
    else if (current_buffer->line_format == FORMAT_UNKNOWN)
        current_buffer->line_format = format;
    request_mini_bar_line_count();
}

// Leaves the cursor after the text.
void fill_new_buffer(DecodedText text)
{
    OpenBuffer& buffer = *current_buffer;
    buffer.exchange_text(buffer.lines.whole(), std::move(text.lines));
    buffer.set_cursor(end_of(buffer.last_line()));
    buffer.want_cursor_column();
    if (buffer.lacks_empty_final_line())
        buffer.exchange_text(empty_region_at(buffer.cursor()), LineChain::line_break());
    adopt_line_format(text.format);
}

// At start-up the mini bar will tell, and zero mode keeps the screen free.
void report_new_buffer(LineFormat found_format)
{
    if (!is_set(FLAG_MINIBAR) && !is_set(FLAG_ZERO))
        report_lines_read(current_buffer->count_lines(), found_format);
}

// Whether the file, if there is one, is of a kind that holds text; says why not.
bool check_kind_of_file(const std::string& path, const std::optional<FileStatus>& status)
{
    if (status && S_ISDIR(status->st_mode))
        show_status_message(MESSAGE_ERROR, "\"%s\" is a directory", path.c_str());
    else if (status && is_device(*status))
        show_status_message(MESSAGE_ERROR, "\"%s\" is a device file", path.c_str());
    else
        return true;
    return false;
}

// Nothing stops the superuser from writing the file, so a word of warning is all there is.
void warn_superuser_if_read_only(const std::string& path, const FileStatus& status)
{
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 && geteuid() == 0)
        show_status_message(MESSAGE_ERROR, "%s is meant to be read-only", path.c_str());
}

bool read_into_new_buffer(const std::string& path)
{
    auto outcome = read_file(path);
    if (!outcome)
        return false;
    if (!is_set(FLAG_VIEW) && access(path.c_str(), W_OK) != 0)
        show_status_message(MESSAGE_ERROR, "File '%s' is unwritable", path.c_str());

    OpenBuffer& buffer = *current_buffer;
    buffer.disk_stat = find_file_status(path);
    const LineFormat found_format = outcome->text.format;
    fill_new_buffer(std::move(outcome->text));
    report_new_buffer(found_format);
    buffer.set_cursor(start_of(buffer.first_line()));
    buffer.wanted_column = 0;
    buffer.holds_part_of_file = static_cast<bool>(outcome->error);
    return true;
}

void reconnect_stdin_to_tty()
{
    const Descriptor terminal = open_file("/dev/tty", O_RDONLY);
    if (!terminal || dup2(terminal.number(), STDIN_FILENO) < 0)
        exit_fatally("Could not reconnect stdin to keyboard\n");
    save_terminal_state();
}

} // namespace

bool load_file_into_buffer(std::string_view name)
{
    newline_means_nul = false;
    const std::string path = expand_home_prefix(name);
    const auto status = find_file_status(path);
    if (!check_kind_of_file(path, status))
        return false;
    if (status)
        warn_superuser_if_read_only(path, *status);

    create_buffer_after_current();
    const bool wants_lock = is_set(FLAG_LOCKING) && !is_set(FLAG_VIEW) && !path.empty();
    if (check_parent_directory(path) && wants_lock && !claim_lock_for_file(*current_buffer, path)) {
        discard_current_buffer();
        return false;
    }

    // A buffer whose file cannot be read gets no name, so that no save can empty that file.
    const bool wants_reading = !path.empty() && !is_set(FLAG_NOREAD);
    const bool is_new = wants_reading && !find_file_status(path);
    if (is_new)
        show_status_message(MESSAGE_RESULT, "New File");
    if (!wants_reading || is_new || read_into_new_buffer(path))
        current_buffer->file_name = path;

    // What was read is no copy of the file, and no undo can make it one.
    if (current_buffer->holds_part_of_file && !is_set(FLAG_VIEW)) {
        current_buffer->undo_stack.forget_saved_position();
        note_buffer_modified();
    }
    select_buffer_syntax();
    return true;
}

void insert_file(std::string_view name)
{
    const std::string path = expand_home_prefix(name);
    if (!check_kind_of_file(path, find_file_status(path)))
        return;
    if (auto outcome = read_file(path))
        insert_read_text(std::move(outcome->text));
}

bool read_buffer_from_stdin()
{
    const Descriptor input = duplicate_descriptor(STDIN_FILENO);
    if (!input) {
        show_status_message(MESSAGE_ERROR, "Failed to open stdin: %s",
                            last_error().message().c_str());
        return false;
    }

    leave_curses_mode();
    if (isatty(STDIN_FILENO))
        std::fputs("Reading data from keyboard; type ^D or ^D^D to finish.\n", stderr);

    const CatchingSigint interruptible;
    create_buffer_after_current();
    ReadOutcome outcome = decode_stream(input);
    const LineFormat found_format = outcome.text.format;

    // In place before the terminal is taken back, so that a failure to do so rescues it. After a
    // hang-up there is no terminal to go back to.
    fill_new_buffer(std::move(outcome.text));
    if (!is_set(FLAG_VIEW) && current_buffer->char_count > 0) {
        // This text exists nowhere else, and no undo can make it saved. Nor can the title bar be
        // drawn yet.
        current_buffer->undo_stack.forget_saved_position();
        current_buffer->is_modified = true;
    }
    if (termination_requested())
        return true;

    if (!isatty(STDIN_FILENO))
        reconnect_stdin_to_tty();
    resume_curses_mode();
    reinit_screen_after_resize();
    report_read_error(outcome.error);
    report_new_buffer(found_format);
    select_buffer_syntax();
    return true;
}

std::optional<DecodedText> read_whole_file(const std::string& path)
{
    auto outcome = read_file(path);
    if (!outcome || outcome->error)
        return std::nullopt;
    return std::move(outcome->text);
}

void insert_read_text(DecodedText text)
{
    report_lines_read(count_lines_in(text.lines.whole()), text.format);
    insert_lines(std::move(text.lines), UNDO_INSERTION);
    adopt_line_format(text.format);
}

} // namespace vesk
