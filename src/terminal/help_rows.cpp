/*
 * Lays out the keys and labels of a menu in two rows of the bottom window. The menu's entry count
 * sets the cell width, and each entry that has a key then takes the next cell.
 */
#include "terminal/help_rows.hpp"

#include "core/model/function_list.hpp"
#include "core/model/key_bindings.hpp"
#include "terminal/layout.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/windows.hpp"

namespace vesk {
namespace {

// Items fill the cells column by column; the last of each row reaches to the right edge.
HelpCell cell_of_item(int item, int item_count, int cell_width)
{
    HelpCell cell{1 + item % 2, item / 2 * cell_width, cell_width};
    // With 5 items on 80 columns, cells are 26 wide and 2 columns remain. Item 4 starts at 52 and
    // becomes 28 wide.
    if (item >= item_count - 2)
        cell.width += COLS % cell_width;
    // With an odd count the second row has one item fewer, so its last one takes the empty cell
    // too: item 3 starts at 26 and becomes 54 wide.
    if (item == item_count - 2 && item_count % 2 == 1)
        cell.width += cell_width;
    return cell;
}

} // namespace

void draw_help_rows(MenuBit menu)
{
    // Set even when nothing can be drawn.
    active_menu = menu;
    if (is_set(FLAG_NOHELP) || !help_rows_fit())
        return;

    const int item_count = count_menu_entries(menu, COLS);
    const int cell_width = item_count > 0 ? COLS / ((item_count + 1) / 2) : 0;
    if (cell_width == 0)
        return;

    clear_help_rows();
    int item = 0;
    for (const FunctionEntry& entry : function_list) {
        if (item == item_count || !(entry.menu_mask & menu))
            continue;
        if (const KeyBinding* binding = binding_for_function(menu, entry.command))
            draw_key_and_label(cell_of_item(item++, item_count, cell_width), binding->key_name,
                               entry.label);
    }
    wrefresh(bottom_window);
}

void clear_help_rows()
{
    clear_row(bottom_window, 1);
    clear_row(bottom_window, 2);
}

void draw_key_and_label(HelpCell cell, std::string_view key_name, std::string_view label)
{
    {
        const WithAttributes colored{bottom_window, UI_KEY};
        put_text(bottom_window, cell.row, cell.column,
                 build_screen_text(key_name, 0, cell.width, TextKind::message).text);
    }

    const int key_width = width_of(key_name);
    // A label needs a gap and at least one column.
    if (cell.width - key_width <= 1)
        return;
    const WithAttributes colored{bottom_window, UI_FUNCTION};
    put_text(bottom_window, cell.row, cell.column + key_width + 1,
             cut_to_width(label, cell.width - key_width - 1));
}

} // namespace vesk
