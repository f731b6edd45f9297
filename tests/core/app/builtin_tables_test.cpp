/*
 * Checks the built-in function and key tables, first as data and then through a running editor.
 * The fixture sets the global option flags, rebuilds both global lists from them and searches the
 * result for entries without a key and for keys with two meanings. The remaining tests press keys
 * in an editor started with the modern bindings or other options, to show that the tables reach
 * the user. The lists depend on the flags at the moment of building, so flags must be set before
 * the build calls.
 */
#include "core/app/bindable_commands.hpp"
#include "core/app/builtin_bindings.hpp"
#include "core/app/builtin_functions.hpp"
#include "core/base/set_aside.hpp"
#include "core/model/function_list.hpp"
#include "core/model/key_bindings.hpp"
#include "support/cases.hpp"

#include <set>

namespace vesk::test {
namespace {

using Names = std::set<std::string>;

// Menus missing from this list are not searched by the two helpers below, so a new menu has to be
// added here to be covered.
constexpr MenuBit live_menus[] = {
    MENU_MAIN,   MENU_SEARCH,  MENU_REPLACE, MENU_REPLACEWITH, MENU_GOTOLINE, MENU_WRITEOUT,
    MENU_INSERT, MENU_EXECUTE, MENU_HELP,    MENU_YESNO,       MENU_LINTER,   MENU_HELPSEARCH,
};

// Tests here overwrite three program globals. The SetAside members are constructed before a test
// body runs, and so before build() can touch those globals.
class BuiltinTables : public testing::Test {
protected:
    // Clears the flags first, so a test may call this repeatedly without options from an earlier
    // call leaking into the next tables.
    static void build(std::initializer_list<OptionFlag> flags)
    {
        option_flags = {};
        for (const OptionFlag flag : flags)
            option_flags.set(flag);
        build_function_list();
        build_binding_list();
    }

    // Looks up a binding in each listed menu that an entry belongs to. One menu without a key is
    // enough to report the label, and the set keeps it once even when several menus lack it.
    static Names labels_without_key()
    {
        Names labels;
        for (const FunctionEntry& entry : function_list)
            for (const MenuBit menu : live_menus)
                if ((entry.menu_mask & menu) && !binding_for_function(menu, entry.command))
                    labels.insert(entry.label);
        return labels;
    }

    // The keys that have a second meaning in some menu, hidden by their first.
    static Names shadowed_keys()
    {
        Names keys;
        for (const MenuBit menu : live_menus) {
            // Starts afresh for each menu, since one key may rightly mean different things in
            // different menus. emplace keeps an existing entry and returns it, so a later binding
            // is compared with the first: a key bound to one command and then another is reported,
            // a repeat of the same command is not.
            std::map<KeyCode, Command> first;
            for (const KeyBinding& key : binding_list)
                if ((key.menu_mask & menu) &&
                    first.emplace(key.key_code, key.command).first->second != key.command)
                    keys.insert(key.key_name);
        }
        return keys;
    }

private:
    SetAside<OptionSet> options_{option_flags};
    SetAside<std::vector<FunctionEntry>> functions_{function_list};
    SetAside<std::vector<KeyBinding>> bindings_{binding_list};
};

TEST_F(BuiltinTables, EachModeHasItsNumberOfFunctionsAndKeys)
{
    const auto sizes_with = [](std::initializer_list<OptionFlag> flags) {
        build(flags);
        return std::pair<int, int>(function_list.size(), binding_list.size());
    };
    // These totals change whenever an entry or binding is added or removed. Against the plain 90
    // and 163, view mode drops two functions and six keys, and saving on exit adds a key.
    EXPECT_EQ(sizes_with({}), std::pair(90, 163));
    EXPECT_EQ(sizes_with({FLAG_MODERNBINDINGS}), std::pair(90, 164));
    EXPECT_EQ(sizes_with({FLAG_VIEW}), std::pair(88, 157));
    EXPECT_EQ(sizes_with({FLAG_RESTRICTED}), std::pair(85, 157));
    EXPECT_EQ(sizes_with({FLAG_SAVEONEXIT}), std::pair(90, 164));
    EXPECT_EQ(sizes_with({FLAG_SAVEONEXIT, FLAG_PRESERVE}), std::pair(90, 161));
}

TEST_F(BuiltinTables, WhatAMenuOffersHasAKeyAndNoKeyHidesAnotherByAccident)
{
    const Names keyless = {"Discard buffer", "Formatter", "Linter", "Suspend"};
    build({});
    EXPECT_EQ(labels_without_key(), keyless);
    EXPECT_EQ(shadowed_keys(), Names{"^L"});

    build({FLAG_MODERNBINDINGS});
    EXPECT_EQ(labels_without_key(), keyless);
    EXPECT_EQ(shadowed_keys(), (Names{"^G", "^L", "^Z"}));
}

TEST_F(BuiltinTables, HelpRowsHoldWhatTheWidthAllowsAndOnlyWhatHasAKey)
{
    build({});
    EXPECT_EQ(count_menu_entries(MENU_MAIN, 39), 6);
    EXPECT_EQ(count_menu_entries(MENU_MAIN, 80), 12);
    EXPECT_EQ(count_menu_entries(MENU_MAIN, 100), 14);
    EXPECT_EQ(count_menu_entries(MENU_WRITEOUT, 80), 7);
    // The extra key that FLAG_SAVEONEXIT brings is matched by one more entry in this menu, 8
    // against 7 at the same width.
    build({FLAG_SAVEONEXIT});
    EXPECT_EQ(count_menu_entries(MENU_WRITEOUT, 80), 8);
}

TEST(BuiltinKeys, TheModernSet)
{
    // In the first case "a" is copied and pasted twice, making "aaab"; two undos return to "ab"
    // and one redo gives "aab". In the second the x's stand at columns 1, 3 and 5, and stepping
    // back from 5 ends at 3.
    run_cases({
        {.name = "mark, copy, paste, undo and redo",
         .args = {"-/"},
         .text = "ab\n",
         .keys = "^A Right ^C ^V ^V ^Z ^Z ^Y",
         .saved = "aab\n"},
        {.name = "find, next and previous",
         .args = {"-/"},
         .text = "-x-x-x\n",
         .keys = "^F x Enter ^G ^G ^D",
         .cursor = Position{1, 3}},
        {.name = "go to a line, replace, write out and quit",
         .args = {"-/"},
         .text = "a\na\n",
         .keys = "^T 2 Enter ^R a Enter b Enter y ^C ^W Enter ^Q",
         .on_disk = {{"file.txt", "a\nb\n"}},
         .exit_status = 0},
        {.name = "insert a file, and the output of a command",
         .args = {"-/"},
         .files = {{"other", "a\n"}},
         .keys = "^O 'other' Enter ^E 'echo b' Enter",
         .rows = {"a", "b"}},
        {.name = "help is on ^H where Backspace sends Delete",
         .program_name = "/bin/edit",
         .keys = "^N",
         .status = "Unbound key: ^N",
         .shows = {"^H Help", "^Q Exit"}},
        {.name = "and on ^N where Backspace sends ^H",
         .args = {"-/"},
         .environment = {{"TERM", "vt100"}},
         .shows = {"^N Help"}},
        {.name = "they need ^S and ^Q, so flow control is off",
         .args = {"-/", "-p"},
         .text = "",
         .keys = "x",
         .saved = "x\n"},
    });
}

TEST(BuiltinKeys, GoByTheCommandLineAndNotByTheConfiguration)
{
    // The first two cases differ in where saving on exit was requested: given as -t it brings the
    // discard key, given by the configuration it leaves the menu without it.
    run_cases({
        {.name = "saving on exit offers to discard",
         .args = {"-t"},
         .keys = "x ^O ^Q",
         .exit_status = 0},
        {.name = "but not when a file asked for it",
         .config = "set saveonexit\n",
         .keys = "x ^O",
         .hides = {"Discard"}},
        {.name = "restricted mode offers no appending",
         .args = {"-R"},
         .text = "a\n",
         .keys = "^O",
         .shows = {"DOS Format"},
         .hides = {"Append", "Prepend", "Backup"}},
        {.name = "arrows are drawn in UTF-8", .size = {100, 80}, .keys = "^G", .shows = {"^◂"}},
        {.name = "and otherwise spelled",
         .size = {100, 80},
         .environment = {{"LC_ALL", "C"}},
         .keys = "^G",
         .shows = {"^Left"}},
    });
}

} // namespace
} // namespace vesk::test
