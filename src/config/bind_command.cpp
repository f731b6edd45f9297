/*
 * Turns the words of a `bind` or `unbind` line into changes to `binding_list`. Helpers take the
 * key, the function and the menu off the front of the same view, from left to right, and return
 * nothing on failure, so that the handlers simply stop. A bind first takes the key away from older
 * bindings in the chosen menus and then puts the new one in. A separate check ends the program
 * when a menu that offers a way out has no key for it.
 */
#include "config/bind_command.hpp"

#include "config/function_names.hpp"
#include "config/rc_errors.hpp"
#include "config/rc_words.hpp"
#include "core/app/exit.hpp"
#include "core/model/function_list.hpp"

#include <algorithm>
#include <cctype>

namespace vesk {
namespace {

struct NamedMenu {
    const char* name;
    MenuSet menus;
};

// clang-format off
constexpr NamedMenu rc_menu_names[] = {
    {"main", MENU_MAIN},         {"search", MENU_SEARCH},
    {"replace", MENU_REPLACE},   {"replacewith", MENU_REPLACEWITH},
    {"yesno", MENU_YESNO},       {"gotoline", MENU_GOTOLINE},
    {"writeout", MENU_WRITEOUT}, {"insert", MENU_INSERT},
    {"execute", MENU_EXECUTE},   {"help", MENU_HELP},
    {"spell", MENU_SPELL},       {"linter", MENU_LINTER},
    {"browser", MENU_BROWSER},   {"whereisfile", MENU_WHEREISFILE},
    {"gotodir", MENU_GOTODIR},   {"all", MENU_ALL},
};
// clang-format on

struct NamedKey {
    std::string name;
    KeyCode code;
};

std::optional<NamedKey> take_key(std::string_view& arguments)
{
    std::string name = split_off_word(arguments);
    if (name.empty()) {
        rc_error("Missing key name");
        return std::nullopt;
    }

    // The first letter may be written in either case: `^k` becomes `^K` and `m-u` becomes `M-u`. A
    // lone `^` has nothing after it, so it is itself the initial.
    char& initial = name[name.size() > 1 && name[0] == '^' ? 1 : 0];
    initial = static_cast<char>(std::toupper(static_cast<unsigned char>(initial)));
    const KeyCode code = parse_key_name(name);
    if (code < 0) {
        rc_error("Key name %s is invalid", name.c_str());
        return std::nullopt;
    }
    return NamedKey{std::move(name), code};
}

const NamedMenu* take_menu(std::string_view& arguments)
{
    const std::string name = split_off_word(arguments);
    const NamedMenu* menu = std::ranges::find(rc_menu_names, name, &NamedMenu::name);
    if (name.empty())
        rc_error("Must specify a menu (or \"all\") in which to bind/unbind the key");
    else if (menu == std::end(rc_menu_names))
        rc_error("Unknown menu: %s", name.c_str());
    else
        return menu;
    return nullptr;
}

void unbind_key(KeyCode code, MenuSet menus)
{
    // Only clears menus from the mask: a key bound in main and search and unbound in search keeps
    // main. An entry left with no menu stays in the list.
    for (KeyBinding& binding : binding_list)
        if (binding.key_code == code)
            binding.menu_mask = binding.menu_mask & all_but(menus);
}

std::optional<KeyBinding> create_binding(const Argument& function)
{
    if (function.quoted)
        return KeyBinding{.command = inject_bound_text, .bound_text = function.text};

    auto binding = create_binding_for_function(function.text);
    if (!binding)
        rc_error("Unknown function: %s", function.text.c_str());
    return binding;
}

} // namespace

void handle_bind_command(std::string_view arguments)
{
    const auto key = take_key(arguments);
    if (!key)
        return;
    if (arguments.empty()) {
        rc_error("Must specify a function to bind the key to");
        return;
    }
    const Argument function = take_argument(arguments);
    const NamedMenu* menu = function.unterminated ? nullptr : take_menu(arguments);
    auto binding = menu ? create_binding(function) : std::nullopt;
    if (!binding)
        return;

    // A line with a missing or unknown word has returned by now and left the old bindings alone.
    // From here on they are gone, even when the new binding is turned down below.
    unbind_key(key->code, menu->menus);
    binding->key_name = key->name;
    binding->key_code = key->code;
    // With `all`, this narrows the binding to the menus where it is allowed.
    binding->menu_mask = menu->menus & menus_allowing(*binding);

    if (binding->menu_mask == MENU_NONE) {
        // These two modes leave functions out, which is no mistake of the file's.
        const std::string written = function.quoted ? '"' + function.text + '"' : function.text;
        if (!is_set(FLAG_VIEW) && !is_set(FLAG_RESTRICTED))
            rc_error("Function '%s' does not exist in menu '%s'", written.c_str(), menu->name);
    } else if (key->code == CODE_ESCAPE) {
        rc_error("Keystroke %s may not be rebound", key->name.c_str());
    } else {
        // At the front, so that a walk from the start meets the newest binding of a key first.
        binding_list.insert(binding_list.begin(), std::move(*binding));
    }
}

void handle_unbind_command(std::string_view arguments)
{
    if (const auto key = take_key(arguments))
        if (const NamedMenu* menu = take_menu(arguments))
            unbind_key(key->code, menu->menus);
}

void check_essential_bindings()
{
    constexpr std::pair<MenuBit, Command> essentials[] = {{MENU_MAIN, cmd_exit},
                                                          {MENU_BROWSER, cmd_exit},
                                                          {MENU_HELP, cmd_exit},
                                                          {MENU_YESNO, cmd_cancel}};

    for (const auto& [menu, command] : essentials) {
        // A menu that does not offer the function needs no key for it.
        const FunctionEntry* entry = find_function_entry(menu, command);
        if (!entry || binding_for_function(menu, command))
            continue;
        // Each of the four menus has its own entry in the table, so the result of the search can
        // be dereferenced.
        rc_error("No key is bound to function '%s' in menu '%s'.  Exiting.", entry->label,
                 std::ranges::find(rc_menu_names, menu, &NamedMenu::menus)->name);
        exit_fatally("\nIf needed, use vesk with the -I option to adjust your veskrc settings.\n");
    }
}

} // namespace vesk
