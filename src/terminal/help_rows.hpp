// The two rows at the bottom of the screen that show the keys of the active menu.
#pragma once

#include "core/model/menus.hpp"

#include <string_view>

namespace vesk {

/// Makes the menu the active one, and shows its keys if the help rows are there.
void draw_help_rows(MenuBit menu);

void clear_help_rows();

/// One cell of the help rows, which are rows 1 and 2 of the bottom window.
struct HelpCell {
    int row, column, width;
};

void draw_key_and_label(HelpCell cell, std::string_view key_name, std::string_view label);

} // namespace vesk
