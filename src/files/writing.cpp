#include "files/writing.hpp"

#include "config/syntax_choice.hpp"
#include "core/app/signals.hpp"
#include "core/base/formatting.hpp"
#include "core/base/options.hpp"
#include "files/backup.hpp"
#include "files/buffer_ring.hpp"
#include "files/lock_file.hpp"
#include "files/paths.hpp"
#include "files/streams.hpp"
#include "files/temp_file.hpp"
#include "terminal/layout.hpp"
#include "terminal/mini_bar.hpp"
#include "terminal/status_messages.hpp"

#include <fcntl.h>

namespace vesk {
namespace {

using namespace std::chrono_literals;

// What the last failed write left of the file that it had emptied.
std::optional<FileStatus> wreck;

bool is_wreck(const FileStatus& status)
{
    return wreck && is_same_file(status, *wreck) &&
           status.st_mtim.tv_sec == wreck->st_mtim.tv_sec &&
           status.st_mtim.tv_nsec == wreck->st_mtim.tv_nsec;
}

// One attempt to write a text to a path, in steps that each report their own failure.
class FileWrite {
public:
    FileWrite(std::string path, WriteMethod method)
        : path_{std::move(path)}, method_{method}, status_{find_file_status(path_)}
    {
        const auto own_status = find_file_status(buffer_.file_name);
        is_own_file_ = path_ == buffer_.file_name ||
                       (status_ && own_status && is_same_file(*status_, *own_status));
    }

    bool write(LineEncoder& text)
    {
        if (is_own_file_ && !buffer_.disk_stat)
            buffer_.disk_stat = status_;
        if (wants_backup() && !backup_original_file(path_, *status_))
            return false;
        if (method_ == WRITE_PREPEND && !set_old_contents_aside())
            return false;

        // A regular file is never waited for, so nothing stops its save once it has begun.
        std::optional<CatchingSigint> interruptible;
        if (is_fifo())
            interruptible.emplace();
        if (!open_target())
            return false;
        if (fill_target(text))
            return true;
        note_damage();
        return false;
    }

private:
    bool is_fifo() const { return status_ && S_ISFIFO(status_->st_mode); }

    bool wants_backup() const
    {
        if (!is_set(FLAG_BACKUP) || !status_ || !S_ISREG(status_->st_mode))
            return false;

        // The existing backup is displaced neither by the remains of a failed save, nor by what
        // someone else made of the buffer's own file.
        if (is_wreck(*status_))
            return false;
        return !is_own_file_ || method_ != WRITE_OVERWRITE || buffer_.has_mark() ||
               buffer_.disk_stat->st_mtime == status_->st_mtime;
    }

    bool fail(std::error_code error)
    {
        error_ = error;
        if (error == std::errc::interrupted)
            show_status_message(MESSAGE_ERROR, "Interrupted");
        else
            report_write_error(error.message().c_str());
        return false;
    }

    void report_write_error(const char* reason) const
    {
        show_status_message(MESSAGE_ERROR, "Error writing %s: %s", path_.c_str(), reason);
    }

    bool set_old_contents_aside()
    {
        // Neither has contents that need ever come to an end.
        if (is_fifo() || (status_ && is_device(*status_))) {
            report_write_error(is_fifo() ? "FIFO" : "device file");
            return false;
        }

        Descriptor& copy = old_contents_.emplace(buffer_.file_name).descriptor();
        CopyErrors errors = copy ? copy_stream(path_, copy) : CopyErrors{.writing = last_error()};
        if (!errors.writing)
            errors.writing = copy.close();

        if (errors.reading)
            show_status_message(MESSAGE_ERROR, "Error reading %s: %s", path_.c_str(),
                                errors.reading.message().c_str());
        else if (errors.writing)
            report_temp_file_error(errors.writing);
        return !errors.reading && !errors.writing;
    }

    // Rewritten in place, not renamed over, so that links, owner and permissions survive.
    bool open_target()
    {
        // Said before the file is emptied, because a stalled terminal can hold a message up.
        show_plain_message(is_fifo() ? "Writing to FIFO..." : "Writing...");
        const int flags = O_WRONLY | O_CREAT | (method_ == WRITE_APPEND ? O_APPEND : O_TRUNC);
        target_ = open_stream(path_, flags, 0666);
        if (!target_)
            return fail(last_error());
        if (is_fifo())
            show_plain_message("Writing...");
        return true;
    }

    bool fill_target(LineEncoder& text)
    {
        if (old_contents_)
            old_contents_->set_precious(true);
        if (const auto error = write_lines(target_, text))
            return fail(error);
        if (old_contents_ && !append_old_contents())
            return false;
        if (const auto error = is_fifo() ? target_.close() : sync_and_close(target_))
            return fail(error);
        if (old_contents_)
            old_contents_->set_precious(false);
        return true;
    }

    bool append_old_contents()
    {
        const CopyErrors errors = copy_stream(old_contents_->path(), target_);
        if (errors.reading)
            show_status_message(MESSAGE_ERROR, "Error reading temp file: %s",
                                errors.reading.message().c_str());
        return errors.writing ? fail(errors.writing) : !errors.reading;
    }

    // After a failure with the target already open.
    void note_damage()
    {
        target_.close();

        const bool was_emptied = method_ != WRITE_APPEND && !is_fifo();
        if (was_emptied)
            wreck = find_file_status(path_);

        // The next attempt must not take the damage for someone else's work, to be left alone.
        if (is_own_file_)
            buffer_.disk_stat = find_file_status(path_);

        // The buffer is now the only whole copy, whatever is undone or redone.
        if (is_own_file_ && was_emptied) {
            buffer_.undo_stack.forget_saved_position();
            note_buffer_modified();
        }
        if (error_ != std::errc::no_space_on_device)
            return;

        for (const char* advice : {"File on disk has been truncated!",
                                   "Maybe ^T^Z, make room on disk, resume, then ^S^X"}) {
            pause_for(3200ms);
            shown_message_level = MESSAGE_NONE;
            show_status_message(MESSAGE_ERROR, "%s", advice);
        }
    }

    OpenBuffer& buffer_ = *current_buffer;
    std::string path_;
    WriteMethod method_;
    std::optional<FileStatus> status_; // of the target before the write
    bool is_own_file_ = false;
    std::optional<TempFile> old_contents_;
    Descriptor target_;
    std::error_code error_;
};

void adopt_file(const std::string& path)
{
    OpenBuffer& buffer = *current_buffer;
    buffer.disk_stat = find_file_status(path);
    buffer.holds_part_of_file = false;
    buffer.undo_stack.note_saved();
    buffer.recent_action = UNDO_NONE;

    if (path != buffer.file_name) {
        release_lock(buffer);
        buffer.file_name = path;
        if (is_set(FLAG_LOCKING))
            take_over_lock(buffer);
        select_buffer_syntax();
    }
    note_buffer_unmodified();
}

void report_lines_written(std::size_t count)
{
    show_status_message(MESSAGE_RESULT, "Wrote %zu line%s", count, plural_ending(count));
}

} // namespace

bool save_buffer_to_file(std::string_view name, WriteMethod method)
{
    const std::string path = expand_home_prefix(name);
    const Region whole = current_buffer->lines.whole();
    LineEncoder text{whole, current_buffer->line_format};
    if (!FileWrite{path, method}.write(text))
        return false;

    reinit_screen_after_resize();
    if (method == WRITE_OVERWRITE)
        adopt_file(path);
    if (mini_bar_is_shown())
        request_mini_bar_line_count();
    else
        report_lines_written(count_lines_in(whole));
    return true;
}

bool save_selection_to_file(std::string_view name, WriteMethod method)
{
    const Region region = current_buffer->find_marked_region();
    LineEncoder text{region, current_buffer->line_format};
    const bool adds_line_end = region.bottom.byte > 0 && !is_set(FLAG_NONEWLINES);
    if (adds_line_end)
        text.add_final_line_end();
    if (!FileWrite{expand_home_prefix(name), method}.write(text))
        return false;

    reinit_screen_after_resize();
    report_lines_written(region.empty() && !adds_line_end ? 0 : count_lines_in(region));
    return true;
}

} // namespace vesk
