// Start-up, from the command line to the first keystroke.

#include "config/colors.hpp"
#include "config/rc_errors.hpp"
#include "config/rc_files.hpp"
#include "core/app/builtin_bindings.hpp"
#include "core/app/builtin_functions.hpp"
#include "core/app/command_line.hpp"
#include "core/app/exit.hpp"
#include "core/app/file_arguments.hpp"
#include "core/app/main_loop.hpp"
#include "core/app/signals.hpp"
#include "core/base/characters.hpp"
#include "core/model/key_bindings.hpp"
#include "files/backup.hpp"
#include "files/buffer_ring.hpp"
#include "files/reading.hpp"
#include "terminal/curses.hpp"
#include "terminal/help_viewer.hpp"
#include "terminal/key_aliases.hpp"
#include "terminal/layout.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/terminal_modes.hpp"

#include <langinfo.h>
#include <unistd.h>
#if VESK_STATIC_EXECUTABLE && defined(__GLIBC__)
#include <nss.h>
#endif

#include <clocale>
#include <cstdlib>

namespace vesk {
namespace {

// The C library's sources of user accounts other than /etc/passwd come as shared modules, which
// crash a program that is not itself linked dynamically. So a static executable looks up "~name",
// the home directory and the name for a lock file in that file alone.
void confine_account_lookups()
{
#if VESK_STATIC_EXECUTABLE && defined(__GLIBC__)
    __nss_configure_lookup("passwd", "files");
#endif
}

void adopt_locale()
{
    utf8_mode = std::setlocale(LC_ALL, "") && std::string_view{nl_langinfo(CODESET)} == "UTF-8";
    if (utf8_mode)
        whitespace_marks = {"\u00BB", "\u00B7"};
}

void start_curses()
{
    if (!std::getenv("TERM"))
        setenv("TERM", "vt220", 1);
    if (!initscr())
        std::exit(EXIT_FAILURE);
    if (has_colors())
        start_color();
}

// The command line can add options to those of the files, but not take any away.
void put_back_command_line(const CommandLine& line)
{
    if (!is_set(FLAG_NOWRAP))
        option_flags.set(FLAG_BREAKLONGLINES);
    option_flags.add(line.flags);
    if (line.hard_wrapping)
        option_flags.set(FLAG_BREAKLONGLINES, *line.hard_wrapping);

    fill_setting = line.fill_setting.value_or(fill_setting);
    tab_width = line.tab_width.value_or(tab_width);
    guide_column = line.guide_column.value_or(guide_column);
    extra_word_chars = line.extra_word_chars.value_or(extra_word_chars);
    requested_syntax = line.requested_syntax;
    if (line.backup_directory)
        backup_directory = line.backup_directory;
}

void resolve_dependent_options()
{
    if (is_set(FLAG_RESTRICTED))
        option_flags.clear(FLAG_BACKUP);
    else if (backup_directory)
        validate_backup_directory();
    if (is_set(FLAG_MODERNBINDINGS))
        option_flags.clear(FLAG_PRESERVE);
    if (is_set(FLAG_ZERO))
        option_flags.set(FLAG_NOHELP);
}

// The built-in tables go by the command line alone, since the files bind keys on top of them.
void configure(const CommandLine& line)
{
    option_flags = line.flags;
    option_flags.set(FLAG_NOWRAP);
    build_function_list();
    build_binding_list();

    if (!line.ignore_rc_files)
        load_rc_files(line.rcfile_from_option);
    put_back_command_line(line);
    resolve_dependent_options();
}

void set_up_screen()
{
    install_element_colors();
    set_terminal_modes();
    create_windows();
    curs_set(0);
    learn_modified_key_codes();
}

void choose_first_buffer()
{
    if (!current_buffer) {
        load_file_into_buffer("");
        option_flags.clear(FLAG_VIEW);
        return;
    }

    current_buffer = next_buffer(current_buffer);
    if (several_buffers())
        report_buffer_name_and_lines();
    if (is_set(FLAG_VIEW))
        option_flags.set(FLAG_MULTIBUFFER);
}

void show_first_messages()
{
    if (const auto& summary = config_error_summary())
        show_status_message(MESSAGE_ERROR, "%s", summary->c_str());

    const bool starts_empty = count_buffers() == 1 && current_buffer->file_name.empty() &&
                              current_buffer->char_count == 0;
    if (starts_empty && !is_set(FLAG_NOHELP) &&
        is_first_key_of(MENU_MAIN, cmd_help, control_key('G')))
        show_plain_message("Welcome to vesk.  For basic help, type Ctrl+G.");
}

[[noreturn]] void run(std::span<char*> arguments)
{
    prepare_for_lack_of_memory();
    confine_account_lookups();
    survey_terminal();
    adopt_locale();
    const CommandLine line = parse_command_line(arguments);

    start_curses();
    configure(line);
    set_up_screen();
    install_signal_handlers();

    open_file_arguments(line.file_arguments);
    option_flags.clear(FLAG_NOREAD);
    if (!isatty(STDIN_FILENO))
        exit_fatally("Standard input is not a terminal\n");

    choose_first_buffer();
    refresh_buffer_display_state();
    show_first_messages();
    run_keystroke_loop();
}

} // namespace
} // namespace vesk

int main(int argc, char** argv)
{
    vesk::run({argv, static_cast<std::size_t>(argc)});
}
