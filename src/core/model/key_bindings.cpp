/*
 * Turns key names into codes, and looks up bindings by key or by command. Both lookups go through
 * one search of the binding list, where the first fitting entry wins. The pointers they give point
 * into that list or at the injected binding, so they hold only while the list is unchanged.
 */
#include "core/model/key_bindings.hpp"

#include "core/base/characters.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vesk {
namespace {

bool is_spelled(std::string_view name, std::string_view in_any_case)
{
    return compare_caseless(name, in_any_case) == 0;
}

KeyCode parse_control_name(std::string_view name)
{
    if (is_spelled(name, "^Space") || name == "^`")
        return 0;
    // These must precede the general rule, which would make '-' 0x2D - 0x40 = -19, no valid key.
    if (name == "^-" || name == "^/")
        return control_key('_');
    // The bound shuts out lower-case letters: "^A" gives 1, "^a" nothing.
    if (name.size() == 2 && byte_at(name, 1) < '`')
        return control_key(name[1]);
    return CODE_NONE;
}

KeyCode parse_meta_name(std::string_view name)
{
    // The code is the bare character, so "M-A" and "M-a" both give 97.
    if (name.size() == 3 && name[1] == '-')
        return std::tolower(byte_at(name, 2));
    return is_spelled(name, "M-Space") ? ' ' : CODE_NONE;
}

// The number is read leniently, as C's atoi() would: blanks and a plus sign may come first, and
// whatever follows the digits is ignored.
KeyCode parse_function_key_name(std::string_view name)
{
    std::string_view digits = name.substr(1);
    digits.remove_prefix(std::min(digits.find_first_not_of(" \t\n\v\f\r"), digits.size()));
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    // Stays 0 when no number can be read, which the range check then refuses.
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number >= 1 && number <= highest_function_key ? CODE_F0 + number : CODE_NONE;
}

template <typename Predicate>
const KeyBinding* find_binding(MenuBit menu, Predicate fits)
{
    const auto found = std::ranges::find_if(binding_list, [&](const KeyBinding& binding) {
        return (binding.menu_mask & menu) && fits(binding);
    });
    return found == binding_list.end() ? nullptr : &*found;
}

} // namespace

KeyCode parse_key_name(std::string_view name)
{
    if (name.starts_with('^'))
        return parse_control_name(name);
    if (name.starts_with('M'))
        return parse_meta_name(name);
    if (name.starts_with('F'))
        return parse_function_key_name(name);
    if (name.size() == 6 && is_spelled(name.substr(0, 5), "Sh-M-") &&
        std::isalpha(byte_at(name, 5))) {
        // Naming the key has this lasting effect, as the upper-case code can match only if Meta
        // keeps the case.
        meta_keeps_case = true;
        return std::toupper(byte_at(name, 5));
    }
    if (is_spelled(name, "Ins"))
        return CODE_INSERT_KEY;
    return is_spelled(name, "Del") ? CODE_DELETE_KEY : CODE_NONE;
}

const KeyBinding* binding_for_key(Keystroke key)
{
    // Bindings hold no Meta flag: a plain "a" would otherwise run what is bound to "M-a", and Meta
    // with a control key what is bound to that control key alone.
    if (key.is_typed_text() || (key.had_meta && key.code < 0x20))
        return nullptr;
    // Pasted keys run no commands, but the mark must still get through.
    if (key.in_paste && key.code != CODE_PASTE_MARK)
        return nullptr;
    if (key.code == CODE_INJECTED_COMMAND)
        return injected_binding.menu_mask & active_menu ? &injected_binding : nullptr;
    return find_binding(active_menu,
                        [&](const KeyBinding& binding) { return binding.key_code == key.code; });
}

Command find_bound_function(Keystroke key)
{
    const KeyBinding* binding = binding_for_key(key);
    return binding ? binding->command : nullptr;
}

const KeyBinding* binding_for_function(MenuBit menu, Command command)
{
    // Passing over nameless bindings lets a later key that has a name stand for the command.
    return find_binding(menu, [&](const KeyBinding& binding) {
        return binding.command == command && !binding.key_name.empty();
    });
}

bool is_first_key_of(MenuBit menu, Command command, KeyCode code)
{
    const KeyBinding* binding = binding_for_function(menu, command);
    return binding && binding->key_code == code;
}

const char* describe_toggle(OptionFlag option)
{
    const Toggle* toggle = std::ranges::find(toggles, option, &Toggle::option);
    return toggle == std::end(toggles) ? "Ehm..." : toggle->description;
}

} // namespace vesk
