// The commands that each menu offers, in the order in which the help rows and help texts show them.
#pragma once

#include "core/model/marker_commands.hpp"
#include "core/model/menus.hpp"

#include <vector>

namespace vesk {

/// One command may have several entries, with different labels in different menus.
struct FunctionEntry {
    Command command;
    MenuSet menu_mask;
    const char* label;
    const char* help_text;

    /// An empty line follows this entry in the help text.
    bool gap_after = false;
};

inline std::vector<FunctionEntry> function_list;

constexpr const char* label_when_alone = "Exit";
constexpr const char* label_when_several = "Close";

/// The entry that offers the command in the menu, or null.
FunctionEntry* find_function_entry(MenuBit menu, Command command);

/// All the menus in which the command has an entry.
MenuSet menus_listing(Command command);

/// How many items the help rows of the menu hold on a screen of this width.
int count_menu_entries(MenuBit menu, int screen_width);

} // namespace vesk
