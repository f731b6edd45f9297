/*
 * Redraws the title window's row from scratch: draw_title_bar() blanks it, choose_pieces() decides
 * what to say, and draw_pieces() measures those pieces against COLS to settle where they go.
 * draw_middle() and then draw_state() write them, in that order, because the modified mark goes
 * wherever the middle left the window's cursor. Nothing is remembered between calls, so a change
 * of buffer, menu or flags shows only after another draw.
 */
#include "terminal/title_bar.hpp"

#include "core/base/formatting.hpp"
#include "core/base/options.hpp"
#include "core/base/set_aside.hpp"
#include "core/base/version.hpp"
#include "core/model/menus.hpp"
#include "core/model/open_buffer.hpp"
#include "files/buffer_ring.hpp"
#include "terminal/help_viewer.hpp"
#include "terminal/macros.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/windows.hpp"

#include <algorithm>

namespace vesk {
namespace {

constexpr std::string_view modified_word = "Modified";

// Holds the room for the modified mark and the state flags.
constexpr std::string_view flags_placeholder = "+.xxxxx";

// Only `left` owns its text, since both of its sources build a new string. The rest are views, to
// be drawn before what they point to changes.
struct TitlePieces {
    std::string left = {};
    std::string_view prefix = {};
    std::string_view middle = {};
    std::string_view state = {};

    // Kept free, so that the middle does not move when the buffer becomes modified.
    int reserve = 0;
};

// The order of the tests is the precedence: view mode hides the modified state, and "Restricted"
// appears only for an unmodified buffer without state flags.
std::string_view describe_state()
{
    if (is_set(FLAG_VIEW))
        return "View";
    if (is_set(FLAG_STATEFLAGS))
        return flags_placeholder;
    if (current_buffer->is_modified)
        return modified_word;
    return is_set(FLAG_RESTRICTED) ? "Restricted" : "";
}

TitlePieces choose_pieces()
{
    const std::string_view name = current_buffer->file_name;
    if (active_menu == MENU_LINTER)
        return {.prefix = "Linting -- ", .middle = name};
    if (in_help_viewer())
        return {.middle = help_title()};

    const std::string_view state = describe_state();
    return {.left =
                several_buffers() ? describe_place_in_ring() : format_text("v%s", version_number),
            .middle = name.empty() ? "New Buffer" : name,
            .state = state,
            .reserve = state.empty() ? width_of(modified_word) + 1 : 0};
}

void draw_middle(const TitlePieces& pieces, int column, int middle_width, int state_width)
{
    const int room = COLS - state_width;
    wmove(title_window, 0, column);
    if (width_of(pieces.prefix) + middle_width <= room)
        put_text(title_window, pieces.prefix);

    if (middle_width <= room) {
        put_text(title_window,
                 build_screen_text(pieces.middle, 0, middle_width, TextKind::name).text);
    } else if (room >= 5) {
        // With a middle of 30 columns and room for 20, hidden is 13: three dots and the last 17
        // columns fill the room. Below five columns of room the name is left out.
        const int hidden = middle_width + 3 - room;
        put_text(title_window,
                 "..." + build_screen_text(pieces.middle, hidden, room, TextKind::name).text);
    }
}

void draw_state(std::string_view state, int state_width)
{
    if (state != flags_placeholder) {
        put_text(title_window, 0, std::max(COLS - state_width, 0), cut_to_width(state, COLS));
        return;
    }
    // Lands right behind the name, where draw_middle() stopped writing.
    if (current_buffer->is_modified && COLS > 1)
        put_text(title_window, " *");
    if (state_width < COLS)
        put_text(title_window, 0, COLS - state_width + 2, describe_state_flags());
}

// As the screen narrows, the left piece goes first, then the reserve, and then the margins.
void draw_pieces(const TitlePieces& pieces)
{
    constexpr int margin = 2;
    const int left_width = width_of(pieces.left) + 3;
    const int middle_width = width_of(pieces.middle) + (pieces.state.empty() ? 0 : 1);
    int state_width = width_of(pieces.state) + margin;
    const int spare = COLS - width_of(pieces.prefix) - middle_width - state_width;

    int column = 0;
    if (spare >= left_width + pieces.reserve) {
        put_text(title_window, 0, margin, pieces.left);
        // For "[2/3]" and an unmodified "notes.txt" on 80 columns, spare is 69 and the column (69
        // + 8 - 9) / 2 = 34. Once modified, spare is 60 and the reserve 0, which gives 34 again.
        column = (spare + left_width - pieces.reserve) / 2;
    } else if (spare >= margin + pieces.reserve) {
        column = (spare + margin - pieces.reserve) / 2;
    } else if (spare >= margin) {
        column = (spare + margin) / 2;
    } else {
        state_width -= margin;
    }
    draw_middle(pieces, column, middle_width, state_width);
    draw_state(pieces.state, state_width);
}

} // namespace

void draw_title_bar()
{
    if (!title_window)
        return;

    // A file name cannot contain a NUL, so a newline in one has to be shown as itself.
    const SetAside in_a_name{newline_means_nul, false};
    const WithAttributes colored{title_window, UI_TITLE};
    fill_row(title_window, 0);
    draw_pieces(choose_pieces());
    wrefresh(title_window);
}

std::string describe_state_flags()
{
    return {is_set(FLAG_AUTOINDENT) ? 'I' : ' ', current_buffer->has_mark() ? 'M' : ' ',
            is_set(FLAG_BREAKLONGLINES) ? 'L' : ' ', macro_recording() ? 'R' : ' ',
            is_set(FLAG_SOFTWRAP) ? 'S' : ' '};
}

std::string describe_place_in_ring()
{
    return format_text("[%zu/%zu]", position_in_ring(current_buffer), count_buffers());
}

} // namespace vesk
