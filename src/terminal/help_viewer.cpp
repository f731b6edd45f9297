#include "terminal/help_viewer.hpp"

#include "config/syntax_choice.hpp"
#include "core/app/exit.hpp"
#include "core/app/refusals.hpp"
#include "core/base/set_aside.hpp"
#include "core/model/key_bindings.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/movement.hpp"
#include "editing/new_lines.hpp"
#include "editing/search.hpp"
#include "files/buffer_ring.hpp"
#include "terminal/help_rows.hpp"
#include "terminal/help_text.hpp"
#include "terminal/key_decoder.hpp"
#include "terminal/layout.hpp"
#include "terminal/redraw.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/text_injection.hpp"
#include "terminal/title_bar.hpp"

#include <algorithm>
#include <initializer_list>

namespace vesk {
namespace {

struct LetterKey {
    std::string_view letters;
    Command command;
};

constexpr LetterKey letter_keys[] = {
    {" ", cmd_pagedown}, {"-bB", cmd_pageup},     {"/wW", cmd_whereis},
    {"n", cmd_findnext}, {"N", cmd_findprevious}, {"eEqQxX", cmd_exit},
};

std::optional<HelpText> composed_help;

// The bytes of text above the top row, which keep the place when the text is flowed anew.
std::size_t help_scroll_offset = 0;

Command find_help_viewer_function(Keystroke key)
{
    if (key.is_typed_text())
        for (const auto& [letters, command] : letter_keys)
            if (letters.find(static_cast<char>(key.code)) != std::string_view::npos)
                return command;
    return find_bound_function(key);
}

bool is_one_of(Command function, std::initializer_list<Command> functions)
{
    return std::ranges::find(functions, function) != functions.end();
}

OptionSet options_for_viewer()
{
    OptionSet options = option_flags;
    for (const OptionFlag flag : {FLAG_NOHELP, FLAG_ZERO, FLAG_CASESENSITIVE, FLAG_REGEXP,
                                  FLAG_BACKWARDS, FLAG_WHITESPACEDISPLAY})
        options.clear(flag);
    return options;
}

std::size_t count_bytes_above_view()
{
    std::size_t count = 0;
    for (const TextLine* line = current_buffer->top_line->previous; line; line = line->previous)
        count += line->text.size();
    return count;
}

void run_in_viewer(Command function, Keystroke key)
{
    const bool moves_cursor =
        is_set(FLAG_SHOWCURSOR) && is_one_of(function, {cmd_up, cmd_down, cmd_left, cmd_right});

    if (moves_cursor ||
        is_one_of(function, {cmd_refresh, cmd_pageup, cmd_pagedown, cmd_firstline, cmd_lastline})) {
        function();
    } else if (is_one_of(function, {cmd_up, cmd_scrollup})) {
        cmd_scrollup();
    } else if (is_one_of(function, {cmd_down, cmd_scrolldown})) {
        // Only while the last row is still below the window.
        if (advance_rows(top_row_position(), text_rows).shortfall == 0)
            cmd_scrolldown();
    } else if (is_one_of(function, {cmd_whereis, cmd_wherewas, cmd_findprevious, cmd_findnext})) {
        function();
        draw_help_rows(MENU_HELP);
    } else if (function == inject_bound_text) {
        start_text_injection(binding_for_key(key)->bound_text);
    } else if (key.code != CODE_RESIZED) {
        report_key_without_function(key);
    }
}

void read_viewer_keys()
{
    for (;;) {
        shown_message_level = MESSAGE_NONE;
        center_offscreen_cursor = true;
        const bool show_cursor = current_buffer->spotlight || is_set(FLAG_SHOWCURSOR);
        const Keystroke key = wait_for_key({InputWindow::edit, show_cursor});
        current_buffer->spotlight.reset();

        if (key.in_paste || key.code == CODE_PASTE_MARK) {
            ring_bell();
            continue;
        }
        const Command function = find_help_viewer_function(key);
        if (function == cmd_exit)
            return;

        run_in_viewer(function, key);
        redraw_text_area();
        help_scroll_offset = count_bytes_above_view();
    }
}

void run_help_viewer()
{
    const SetAside options{option_flags, options_for_viewer()};
    const SetAside tabs{tab_width, default_tab_width};
    const SetAside margin{line_number_width, 0};
    const SetAside syntax{requested_syntax, "veskhelp"};
    const SetAside text{composed_help, compose_help_text(active_menu)};
    const SetAside menu{active_menu, MENU_HELP};

    help_scroll_offset = 0;
    create_buffer_after_current();
    create_windows();
    redraw_whole_screen();
    read_viewer_keys();
    discard_current_buffer();
}

} // namespace

void cmd_help()
{
    run_help_viewer();
    create_windows();
    redraw_whole_screen();
}

bool in_help_viewer()
{
    return composed_help.has_value();
}

std::string_view help_title()
{
    return composed_help->title;
}

void fill_help_scratch_buffer()
{
    // Where the screen has no empty row under the title bar, the text brings its own.
    const bool has_empty_row = is_set(FLAG_EMPTYLINE) && !is_set(FLAG_MINIBAR);
    LineChain lines;
    if (!has_empty_row && screen_rows() > 6) {
        lines.append_line(" ");
        lines.append_line("");
    }
    lines.append_stretch(flow_help_text(*composed_help, screen_columns(), indicator_width));

    OpenBuffer& buffer = *current_buffer;
    buffer.exchange_text(buffer.lines.whole(), std::move(lines));
    buffer.spotlight.reset();
    select_buffer_syntax();

    TextLine* top = buffer.first_line();
    for (std::size_t bytes = top->text.size(); bytes <= help_scroll_offset && top->next;
         bytes += top->text.size())
        top = top->next;
    buffer.set_cursor(start_of(top));
    set_top_row({top, 0});
}

} // namespace vesk
