// Menus: the key maps of the situations in which the editor reads keys, and sets of them.
#pragma once

#include <cstdint>

namespace vesk {

/// One menu, or any set of menus made with the operators below.
enum MenuBit : std::uint16_t {
    MENU_NONE = 0,
    MENU_MAIN = 1 << 0,
    MENU_SEARCH = 1 << 1,
    MENU_REPLACE = 1 << 2,
    MENU_REPLACEWITH = 1 << 3,
    MENU_GOTOLINE = 1 << 4,
    MENU_WRITEOUT = 1 << 5,
    MENU_INSERT = 1 << 6,
    MENU_EXECUTE = 1 << 7,
    MENU_HELP = 1 << 8,
    MENU_SPELL = 1 << 9, // This and the next three are never active, but keys may be bound in them.
    MENU_BROWSER = 1 << 10,
    MENU_WHEREISFILE = 1 << 11,
    MENU_GOTODIR = 1 << 12,
    MENU_YESNO = 1 << 13,
    MENU_LINTER = 1 << 14,
    MENU_HELPSEARCH = 1 << 15,
    MENU_ALL = (1 << 16) - 1,
};

using MenuSet = MenuBit;

constexpr MenuSet operator|(MenuSet a, MenuSet b)
{
    return static_cast<MenuSet>(+a | +b);
}

constexpr MenuSet operator&(MenuSet a, MenuSet b)
{
    return static_cast<MenuSet>(+a & +b);
}

constexpr MenuSet all_but(MenuSet menus)
{
    return static_cast<MenuSet>(+MENU_ALL & ~+menus);
}

/// The menus in which a line of text is edited: the buffer's, or an answer.
constexpr MenuSet editing_menus = all_but(MENU_HELP | MENU_BROWSER | MENU_YESNO);

/// The menus that have a help text.
constexpr MenuSet menus_with_help = all_but(MENU_HELP | MENU_HELPSEARCH | MENU_YESNO);

/// The menus that can be left with Cancel.
constexpr MenuSet cancellable_menus = all_but(MENU_MAIN | MENU_HELP | MENU_BROWSER);

/// The menu whose keys are live. MENU_NONE makes the main loop draw its help rows anew.
inline MenuBit active_menu = MENU_NONE;

} // namespace vesk
