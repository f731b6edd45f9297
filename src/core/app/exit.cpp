#include "core/app/exit.hpp"

#include "config/rc_errors.hpp"
#include "core/base/options.hpp"
#include "files/buffer_ring.hpp"
#include "files/lock_file.hpp"
#include "files/rescue_file.hpp"
#include "files/write_out.hpp"
#include "terminal/help_rows.hpp"
#include "terminal/question.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/terminal_modes.hpp"
#include "terminal/windows.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace vesk {
namespace {

constexpr int status_after_double_fault = 11;

// Small enough to come from the heap itself, so that releasing it needs nothing of the system.
constexpr std::size_t rescue_reserve_size = std::size_t{120} * 1024;

// Large enough to be mapped by itself, so that releasing it leaves the stack room to grow.
constexpr std::size_t stack_reserve_size = std::size_t{256} * 1024;

std::unique_ptr<char[]> rescue_reserve, stack_reserve;
bool exiting_fatally = false;

template <typename Action>
void for_each_buffer(Action action)
{
    OpenBuffer* buffer = current_buffer;
    for (std::size_t left = count_buffers(); left > 0; --left, buffer = next_buffer(buffer))
        action(*buffer);
}

// Releasing millions of lines one by one would only keep the user waiting.
[[noreturn]] void end_process(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

// Gives what there is to tell the user.
std::string rescue_modified_buffers()
{
    std::string notices;
    for_each_buffer([&](const OpenBuffer& buffer) {
        if (buffer.is_modified && !is_set(FLAG_RESTRICTED))
            notices += write_rescue_file(buffer);
    });
    return notices;
}

YesNoReply ask_whether_to_save()
{
    if (is_set(FLAG_SAVEONEXIT)) {
        if (!current_buffer->file_name.empty())
            return REPLY_YES;
        show_error_and_pause("No file name");
    }
    return ask_yes_no("Save modified buffer? ");
}

} // namespace

void cmd_exit()
{
    const bool has_unsaved_text = current_buffer->is_modified && !is_set(FLAG_VIEW);
    const YesNoReply reply = has_unsaved_text ? ask_whether_to_save() : REPLY_NO;
    if (reply == REPLY_CANCEL)
        show_plain_message("Cancelled");
    else if (reply == REPLY_NO || ask_and_save_buffer(SaveOccasion::exit) != SaveOutcome::not_saved)
        close_buffer_or_quit();
}

void close_buffer_or_quit()
{
    if (count_buffers() == 1)
        exit_cleanly();

    release_lock(*current_buffer);
    discard_current_buffer();
    current_buffer = next_buffer(current_buffer);
    announce_buffer_switch();
}

void exit_cleanly()
{
    // On a terminal without a second screen, what is left here stays above the shell's prompt.
    clear_status_row();
    clear_help_rows();
    wrefresh(bottom_window);
    leave_curses_mode();

    shown_message_level = MESSAGE_NONE;
    for_each_buffer(release_lock);
    print_rc_errors();
    end_process(EXIT_SUCCESS);
}

void exit_fatally(const char* format, ...)
{
    if (std::exchange(exiting_fatally, true))
        std::_Exit(status_after_double_fault);
    rescue_reserve.reset();
    stack_reserve.reset();

    // The text comes first: the terminal may be stalled, or curses the very thing that crashed.
    const std::string notices = rescue_modified_buffers();
    leave_curses_mode();
    print_rc_errors();

    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);

    shown_message_level = MESSAGE_NONE;
    for_each_buffer(release_lock);
    std::fputs(notices.c_str(), stderr);
    end_process(EXIT_FAILURE);
}

void prepare_for_lack_of_memory()
{
    std::set_new_handler([] { exit_fatally("Vesk is out of memory!\n"); });
    rescue_reserve = std::make_unique_for_overwrite<char[]>(rescue_reserve_size);
    stack_reserve = std::make_unique_for_overwrite<char[]>(stack_reserve_size);
}

} // namespace vesk
