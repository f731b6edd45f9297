/*
 * Wraps the curses calls for writing, attributes and key decoding that the drawing code shares.
 * Writing goes through put_text(), which uses whatever attributes a living WithAttributes has
 * switched on.
 */
#include "terminal/windows.hpp"

#include "core/base/options.hpp"

#include <string>

namespace vesk {

attr_t emphasis_attribute()
{
    return is_set(FLAG_BOLDTEXT) ? A_BOLD : A_REVERSE;
}

attr_t attributes_of(const ColorSpec& color)
{
    return (color.bold ? A_BOLD : A_NORMAL) | (color.italic ? A_ITALIC : A_NORMAL);
}

WithAttributes::WithAttributes(WINDOW* window, attr_t attributes)
    : window_{window}, attributes_{attributes}
{
    wattr_on(window_, attributes_, nullptr);
}

WithAttributes::WithAttributes(WINDOW* window, InterfaceElement element)
    : WithAttributes{window, interface_attrs[element]}
{}

// Clears these bits rather than restoring the earlier state, so an inner object with the same
// attributes ends them for the outer one too.
WithAttributes::~WithAttributes()
{
    wattr_off(window_, attributes_, nullptr);
}

void put_text(WINDOW* window, int row, int column, std::string_view text)
{
    if (wmove(window, row, column) == OK)
        put_text(window, text);
}

void put_text(WINDOW* window, std::string_view text)
{
    // The view need not end in a NUL, hence the explicit length.
    if (!text.empty())
        waddnstr(window, text.data(), static_cast<int>(text.size()));
}

void clear_row(WINDOW* window, int row)
{
    if (wmove(window, row, 0) == OK)
        wclrtoeol(window);
}

void fill_row(WINDOW* window, int row)
{
    // Real spaces, because wclrtoeol() would blank with the window's background instead of the
    // present attributes.
    put_text(window, row, 0, std::string(COLS, ' '));
}

void repaint_last_text_row()
{
    // Only marks the row as changed; the next refresh of the edit window sends it.
    touchline(edit_window, getmaxy(edit_window) - 1, 1);
}

void set_keypad_mode(bool on)
{
    if (is_set(FLAG_RAWSEQUENCES))
        return;
    keypad(edit_window, on);
    keypad(bottom_window, on);
}

} // namespace vesk
