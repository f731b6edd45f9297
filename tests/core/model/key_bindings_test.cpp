/*
 * Checks the two halves of key handling: names are turned into key codes, and a keystroke is
 * looked up among the bindings of the active menu. The lookup goes by code, meta state, paste
 * state and menu, and takes the first binding that fits.
 */
#include "core/model/key_bindings.hpp"

#include "core/base/set_aside.hpp"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(KeyNames, EachFormGivesItsCode)
{
    const SetAside keeps_case{meta_keeps_case, false};
    // A caret name gives the character's code less 64: 'A' is 65 and gives 1, '6' is 54 and gives
    // -10. The result -1 stands for a name that is not accepted.
    const std::pair<const char*, KeyCode> rows[] = {
        {"^sPACE", 0}, {"^@", 0},    {"^`", 0},      {"^A", 1},    {"^[", 27},
        {"^_", 31},    {"^-", 31},   {"^/", 31},     {"^6", -10},  {"^?", -1},
        {"^a", -1},    {"^AB", -1},  {"M-A", 'a'},   {"M-]", ']'}, {"M-SPACE", 32},
        {"M-", -1},    {"M-AB", -1}, {"F1", 265},    {"F24", 288}, {"F0", -1},
        {"F25", -1},   {"f1", -1},   {"F+2", 266},   {"F3x", 267}, {"F99999999999", -1},
        {"ins", 331},  {"DEL", 330}, {"Sh-M-1", -1}, {"Home", -1}, {"", -1},
    };
    for (const auto& [name, code] : rows)
        EXPECT_EQ(parse_key_name(name), code) << name;
    // None of the names above may have set the flag; only the accepted shifted meta letter below
    // does, as a side effect of parsing.
    EXPECT_FALSE(meta_keeps_case);

    EXPECT_EQ(parse_key_name("sh-m-a"), 'A');
    EXPECT_TRUE(meta_keeps_case);
}

TEST(KeyLookup, TheFirstBindingInTheActiveMenuWinsAndTextIsNeverAKey)
{
    constexpr KeyCode f1 = CODE_F0 + 1;
    const SetAside menu{active_menu, MENU_SEARCH};
    // The first binding for 'a' belongs to another menu, so the second wins over the third.
    const SetAside bindings{binding_list,
                            {{"M-A", 'a', MENU_MAIN, cmd_append},
                             {"", 'a', MENU_SEARCH | MENU_HELP, cmd_regexp},
                             {"M-A", 'a', MENU_ALL, cmd_backup},
                             {"^A", 1, MENU_ALL, cmd_regexp},
                             {"F1", f1, MENU_ALL, cmd_cancel},
                             {"", CODE_PASTE_MARK, MENU_ALL, ignore_paste_marker}}};
    // Meta must agree for letters and control codes but makes no difference to F1. Within a paste
    // F1 is not looked up as a command, while the paste mark still is.
    const std::pair<Keystroke, Command> rows[] = {
        {{.code = 'a', .had_meta = true}, cmd_regexp},
        {{.code = 'a'}, nullptr},
        {{.code = 1}, cmd_regexp},
        {{.code = 1, .had_meta = true}, nullptr},
        {{.code = f1, .had_meta = true}, cmd_cancel},
        {{.code = f1, .in_paste = true}, nullptr},
        {{.code = CODE_PASTE_MARK, .in_paste = true}, ignore_paste_marker},
    };
    for (const auto& [key, command] : rows)
        EXPECT_EQ(find_bound_function(key), command) << key.code << ' ' << key.had_meta;

    // The earlier binding of this function has an empty key name and is passed over.
    EXPECT_EQ(binding_for_function(MENU_SEARCH, cmd_regexp)->key_name, "^A");
    EXPECT_EQ(binding_for_function(MENU_SEARCH, cmd_append), nullptr);
}

} // namespace
} // namespace vesk
