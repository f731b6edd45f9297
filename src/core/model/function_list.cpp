/*
 * Answers questions about the function list by scanning it from the front, so that the first
 * fitting entry wins. The count for the help rows also consults the key bindings.
 */
#include "core/model/function_list.hpp"

#include "core/model/key_bindings.hpp"

#include <algorithm>

namespace vesk {

FunctionEntry* find_function_entry(MenuBit menu, Command command)
{
    const auto found = std::ranges::find_if(function_list, [&](const FunctionEntry& entry) {
        return entry.command == command && (entry.menu_mask & menu);
    });
    return found == function_list.end() ? nullptr : &*found;
}

MenuSet menus_listing(Command command)
{
    MenuSet menus = MENU_NONE;
    for (const FunctionEntry& entry : function_list)
        if (entry.command == command)
            menus = menus | entry.menu_mask;
    return menus;
}

int count_menu_entries(MenuBit menu, int screen_width)
{
    // Always even, for two rows: width 80 gives 120 / 20 * 2 = 12, and so does 99, but 100 gives
    // 14.
    const int cap = (screen_width + 40) / 20 * 2;
    const auto count = static_cast<int>(std::ranges::count_if(
        function_list, [menu](const FunctionEntry& entry) { return entry.menu_mask & menu; }));
    if (count >= cap)
        return cap;

    const bool discard_is_hidden =
        menu == MENU_WRITEOUT && !binding_for_function(menu, cmd_discardbuffer);
    return discard_is_hidden ? count - 1 : count;
}

} // namespace vesk
