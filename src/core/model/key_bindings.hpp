// Which key runs which command in which menus, and how keys are named.
#pragma once

#include "core/base/options.hpp"
#include "core/model/key_code.hpp"
#include "core/model/marker_commands.hpp"
#include "core/model/menus.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

struct KeyBinding {
    /// As the help shows it; empty for a binding that is never shown.
    std::string key_name = {};
    KeyCode key_code = CODE_NONE;
    MenuSet menu_mask = MENU_NONE;
    Command command = nullptr;

    /// What cmd_toggle flips, and what inject_bound_text types.
    std::optional<OptionFlag> toggled_option = {};
    std::string bound_text = {};
};

/// Searched from the front, where the user's bindings stand. Fixed once start-up is over.
inline std::vector<KeyBinding> binding_list;

/// What CODE_INJECTED_COMMAND stands for: the function that a bound string last named in braces.
inline KeyBinding injected_binding;

/// Once a "Sh-M-" key has been named, letters typed with Meta keep their case.
inline bool meta_keeps_case = false;

/// Negative for a name that stands for no key.
KeyCode parse_key_name(std::string_view name);

/// What the key does in the active menu, or null.
const KeyBinding* binding_for_key(Keystroke key);
Command find_bound_function(Keystroke key);

/// The key that is shown for a command in a menu, or null.
const KeyBinding* binding_for_function(MenuBit menu, Command command);

/// Whether that key has this code, so that a hint which spells it out would be true.
bool is_first_key_of(MenuBit menu, Command command, KeyCode code);

/// An option that a key can flip.
struct Toggle {
    OptionFlag option;
    std::string_view rc_name;
    const char* description;
};

/// In the order in which the help text lists them.
inline constexpr Toggle toggles[] = {
    {FLAG_ZERO, "zero", "Hidden interface"},
    {FLAG_NOHELP, "nohelp", "Help mode"},
    {FLAG_CONSTANTSHOW, "constantshow", "Constant cursor position display"},
    {FLAG_SOFTWRAP, "softwrap", "Soft wrapping of overlong lines"},
    {FLAG_LINENUMBERS, "linenumbers", "Line numbering"},
    {FLAG_WHITESPACEDISPLAY, "whitespacedisplay", "Whitespace display"},
    {FLAG_NOSYNTAX, "nosyntax", "Color syntax highlighting"},
    {FLAG_SMARTHOME, "smarthome", "Smart home key"},
    {FLAG_AUTOINDENT, "autoindent", "Auto indent"},
    {FLAG_CUTFROMCURSOR, "cutfromcursor", "Cut to end"},
    {FLAG_BREAKLONGLINES, "breaklonglines", "Hard wrapping of overlong lines"},
    {FLAG_TABSTOSPACES, "tabstospaces", "Conversion of typed tabs to spaces"},
};

const char* describe_toggle(OptionFlag option);

/// The help rows can be switched at a prompt too; every other option only while editing.
constexpr MenuSet menus_for_toggle(OptionFlag option)
{
    return option == FLAG_NOHELP ? all_but(MENU_HELP | MENU_HELPSEARCH) : MENU_MAIN;
}

} // namespace vesk
