/*
 * Fills binding_list from two fixed tables. build_binding_list walks rows in order, asks each
 * row's condition whether it holds now, and hands those that pass to append_binding, which settles
 * the key code and the name to show; the toggle keys follow, each tied to its option. Two layouts
 * live side by side in rows, picked by FLAG_MODERNBINDINGS, with shared rows around them. Since an
 * earlier row goes before a later one with the same key and menu, moving a row can change what a
 * key does.
 */
#include "core/app/builtin_bindings.hpp"

#include "core/app/bindable_commands.hpp"
#include "core/app/table_conditions.hpp"
#include "core/base/characters.hpp"
#include "core/model/key_bindings.hpp"
#include "terminal/curses.hpp"
#include "terminal/key_aliases.hpp"
#include "terminal/terminal_modes.hpp"

namespace vesk {
namespace {

// A key whose name does not tell its code brings the code along.
struct Key {
    std::string_view name;
    // CODE_NONE tells append_binding to parse the name instead. The rows with an arrow or an empty
    // name all bring a code, so those names never reach the parser.
    KeyCode code = CODE_NONE;

    // Not explicit, so that a row or a toggle key can give a bare string such as "^M" where a Key
    // is wanted.
    constexpr Key(const char* parsable_name) : name{parsable_name} {}
    constexpr Key(const char* shown_name, KeyCode key_code) : name{shown_name}, code{key_code} {}
};

// The defaults keep the table short: {"M-U", cmd_undo} is bound in the main menu under either
// layout. A row with a condition has to spell out its menus too, since members are filled by
// position.
struct Row {
    Key key;
    Command command;
    MenuSet menus = MENU_MAIN;
    Condition applies = always;
};

// Where the Backspace key sends ^H, that cannot be the help key.
bool backspace_sends_control_h()
{
    // The terminal's kbs entry is what its Backspace key sends. Without one, ^H is assumed, which
    // keeps help off that key; otherwise the first byte decides.
    const char* sequence = find_terminal_sequence("kbs");
    return !sequence || sequence[0] == control_key('H');
}

// Each condition is a function, not a value, because the table is constant while options and
// terminal become known at run time. It is called when build_binding_list reaches the row.
constexpr Condition if_modern = [] { return is_set(FLAG_MODERNBINDINGS); };
constexpr Condition if_classic = [] { return !if_modern(); };
// This and the next condition split the modern layout in two, so exactly one pair of help rows
// applies. Where Backspace sends ^H, help sits on ^N; elsewhere on ^H. The same key leaves the
// help viewer again, and its row stands before the ^Q one, so it is the key shown for cmd_exit
// there.
constexpr Condition if_help_is_n = [] { return if_modern() && backspace_sends_control_h(); };
constexpr Condition if_help_is_h = [] { return if_modern() && !backspace_sends_control_h(); };
// With FLAG_PRESERVE set, the classic layout has no built-in binding for ^S or ^Q; the modern
// layout binds both whatever that flag says.
constexpr Condition if_classic_xon_free = [] { return if_classic() && !is_set(FLAG_PRESERVE); };
constexpr Condition if_discardable = [] {
    return is_set(FLAG_SAVEONEXIT) && !is_set(FLAG_PRESERVE);
};
// The console pair chooses between the names ^- and ^/ for the same command, so that just one of
// them is listed. The second test also withholds M-◂ and M-▸ as buffer switches on the Linux
// console, where "M-," and "M-." still do that.
constexpr Condition on_console = [] { return on_linux_console; };
constexpr Condition off_console = [] { return !on_linux_console; };

constexpr MenuSet main_and_help = MENU_MAIN | MENU_HELP;
constexpr MenuSet viewers = MENU_HELP | MENU_BROWSER;
constexpr MenuSet main_and_viewers = MENU_MAIN | viewers;
constexpr MenuSet paging_menus = main_and_viewers | MENU_LINTER;
// The editing menus without the main one. This lets a key have two uses: ^B searches backward in
// the main menu but moves left at a prompt.
constexpr MenuSet prompts = editing_menus & all_but(MENU_MAIN);
constexpr MenuSet search_menus = MENU_SEARCH | MENU_REPLACE;
constexpr MenuSet jump_menus = MENU_SEARCH | MENU_GOTOLINE;
constexpr MenuSet insert_menus = MENU_INSERT | MENU_EXECUTE;

// The order matters twice: a key runs its first binding, and a command is shown with its first key.
constexpr Row rows[] = {
    {"^M", cmd_enter, editing_menus | MENU_BROWSER},
    {{"Enter", KEY_ENTER}, cmd_enter, editing_menus | MENU_BROWSER},
    {"^I", cmd_tab, editing_menus},
    {{"Tab", '\t'}, cmd_tab, editing_menus},
    {"^B", cmd_wherewas, main_and_viewers},
    {"^F", cmd_whereis, main_and_viewers},

    {"^N", cmd_help, menus_with_help, if_help_is_n},
    {"^N", cmd_exit, MENU_HELP, if_help_is_n},
    {"^H", cmd_help, menus_with_help, if_help_is_h},
    {"^H", cmd_exit, MENU_HELP, if_help_is_h},
    {"^Q", cmd_exit, main_and_viewers, if_modern},
    {"^S", cmd_savefile, MENU_MAIN, if_modern},
    {"^W", cmd_writeout, MENU_MAIN, if_modern},
    {"^O", cmd_insert, MENU_MAIN, if_modern},
    {"^D", cmd_findprevious, main_and_viewers, if_modern},
    {"^G", cmd_findnext, main_and_viewers, if_modern},
    {"^R", cmd_replace, MENU_MAIN, if_modern},
    {"^T", cmd_gotoline, MENU_MAIN, if_modern},
    {"^P", cmd_location, MENU_MAIN, if_modern},
    {"^Z", cmd_undo, MENU_MAIN, if_modern},
    {"^Y", cmd_redo, MENU_MAIN, if_modern},
    {"^A", cmd_mark, MENU_MAIN, if_modern},
    {"^X", cmd_cut, MENU_MAIN, if_modern},
    {"^C", cmd_copy, MENU_MAIN, if_modern},
    {"^V", cmd_paste, MENU_MAIN, if_modern},
    {"^E", cmd_execute, MENU_MAIN, if_modern},

    {"^G", cmd_help, menus_with_help, if_classic},
    {"^X", cmd_exit, main_and_viewers, if_classic},
    {"^S", cmd_savefile, MENU_MAIN, if_classic_xon_free},
    {"^O", cmd_writeout, MENU_MAIN, if_classic},
    {"^R", cmd_insert, MENU_MAIN, if_classic},
    {"^Q", cmd_wherewas, main_and_viewers, if_classic_xon_free},
    {"^W", cmd_whereis, main_and_viewers, if_classic},
    {"^A", cmd_home, editing_menus, if_classic},
    {"^E", cmd_end, editing_menus, if_classic},
    {"^P", cmd_up, main_and_viewers, if_classic},
    {"^N", cmd_down, main_and_viewers, if_classic},
    {"^Y", cmd_pageup, paging_menus, if_classic},
    {"^V", cmd_pagedown, paging_menus, if_classic},
    {"^C", cmd_location, MENU_MAIN, if_classic},
    {"^H", cmd_backspace, editing_menus, if_classic},
    {"^D", cmd_delete, editing_menus, if_classic},
    {"^T", cmd_execute, MENU_MAIN, if_classic},

    {{"Bsp", KEY_BACKSPACE}, cmd_backspace, editing_menus},
    {{"Sh-Del", CODE_SHIFT_DELETE}, cmd_backspace, editing_menus},
    {"Del", cmd_delete, editing_menus},
    {"Ins", cmd_insert},
    {"^\\", cmd_replace},
    {"M-R", cmd_replace},
    {"^K", cmd_cut, editing_menus},
    {"M-6", cmd_copy, editing_menus},
    {"M-^", cmd_copy, editing_menus},
    {"^U", cmd_paste, editing_menus},
    {"^Y", cmd_linter, MENU_EXECUTE},
    {"^O", cmd_formatter, MENU_EXECUTE},
    {"^-", cmd_gotoline, MENU_MAIN, on_console},
    {"^/", cmd_gotoline, MENU_MAIN, off_console},
    {"M-G", cmd_gotoline},
    {"^_", cmd_gotoline},

    {{"PgUp", KEY_PPAGE}, cmd_pageup, paging_menus},
    {{"PgDn", KEY_NPAGE}, cmd_pagedown, paging_menus},
    {{"Bsp", KEY_BACKSPACE}, cmd_pageup, viewers},
    {{"Sh-Del", CODE_SHIFT_DELETE}, cmd_pageup, viewers},
    {{"Space", ' '}, cmd_pagedown, viewers},
    {"M-\\", cmd_firstline, main_and_help},
    {{"^Home", CODE_CTRL_HOME}, cmd_firstline, main_and_help},
    {"M-/", cmd_lastline, main_and_help},
    {{"^End", CODE_CTRL_END}, cmd_lastline, main_and_help},
    {"M-B", cmd_findprevious, main_and_viewers},
    {"M-F", cmd_findnext, main_and_viewers},
    {"M-W", cmd_findnext, main_and_viewers},
    {"M-Q", cmd_findprevious, main_and_viewers},
    {"M-]", cmd_findbracket},

    {"M-A", cmd_mark},
    {"^6", cmd_mark},
    {"^^", cmd_mark},
    {"M-}", cmd_indent},
    {{"", CODE_INDENT_MARKED}, cmd_indent},
    {"M-{", cmd_unindent},
    {{"Sh-Tab", CODE_SHIFT_TAB}, cmd_unindent},
    {"M-:", cmd_recordmacro},
    {"M-;", cmd_runmacro},
    {"M-U", cmd_undo},
    {"M-E", cmd_redo},
    {{"M-Bsp", CODE_CTRL_SHIFT_DELETE}, cmd_chopwordleft},
    {{"Sh-^Del", CODE_CTRL_SHIFT_DELETE}, cmd_chopwordleft},
    {{"^Del", CODE_CTRL_DELETE}, cmd_chopwordright},
    {{"M-Del", CODE_ALT_DELETE}, cmd_zap},
    {{"M-Ins", CODE_ALT_INSERT}, cmd_anchor},
    {{"M-Home", CODE_ALT_HOME}, cmd_toprow},
    {{"M-End", CODE_ALT_END}, cmd_bottomrow},
    {{"M-PgUp", CODE_ALT_PAGEUP}, cmd_prevanchor},
    {{"M-PgDn", CODE_ALT_PAGEDOWN}, cmd_nextanchor},
    {"M-\"", cmd_anchor},
    {"M-'", cmd_nextanchor},
    {"^]", cmd_complete},
    {"M-3", cmd_comment},

    {"^B", cmd_left, prompts},
    {"^F", cmd_right, prompts},
    {{"◂", KEY_LEFT}, cmd_left, all_but(MENU_YESNO)},
    {{"▸", KEY_RIGHT}, cmd_right, all_but(MENU_YESNO)},
    {{"^◂", CODE_CTRL_LEFT}, cmd_prevword, editing_menus | MENU_BROWSER},
    {{"^▸", CODE_CTRL_RIGHT}, cmd_nextword, editing_menus | MENU_BROWSER},
    {{"M-◂", CODE_ALT_LEFT}, cmd_prevbuf, MENU_MAIN, off_console},
    {{"M-▸", CODE_ALT_RIGHT}, cmd_nextbuf, MENU_MAIN, off_console},
    {"M-Space", cmd_prevword, editing_menus},
    {"^Space", cmd_nextword, editing_menus},
    {{"Home", KEY_HOME}, cmd_home, editing_menus},
    {{"End", KEY_END}, cmd_end, editing_menus},
    {{"▴", KEY_UP}, cmd_up, main_and_viewers},
    {{"▾", KEY_DOWN}, cmd_down, main_and_viewers},
    {{"^▴", CODE_CTRL_UP}, cmd_prevblock, MENU_MAIN | MENU_BROWSER | MENU_LINTER},
    {{"^▾", CODE_CTRL_DOWN}, cmd_nextblock, MENU_MAIN | MENU_BROWSER | MENU_LINTER},
    {"M-7", cmd_prevblock},
    {"M-8", cmd_nextblock},
    {{"M-▴", CODE_ALT_UP}, cmd_scrollup, main_and_help},
    {{"M-▾", CODE_ALT_DOWN}, cmd_scrolldown, main_and_help},
    {"M--", cmd_scrollup, main_and_help},
    {"M-_", cmd_scrollup, main_and_help},
    {"M-+", cmd_scrolldown, main_and_help},
    {"M-=", cmd_scrolldown, main_and_help},

    {"M-,", cmd_prevbuf},
    {"M-<", cmd_prevbuf},
    {"M-.", cmd_nextbuf},
    {"M->", cmd_nextbuf},
    {"M-V", cmd_verbatim, editing_menus},
    {"M-T", cmd_cutrestoffile},
    {"^V", cmd_cutrestoffile, MENU_EXECUTE},
    {"^Z", cmd_suspend, MENU_EXECUTE},
    {"^Z", hint_suspend_keys},
    {"M-D", cmd_wordcount},
    {"^L", cmd_center},
    {"^L", cmd_refresh, MENU_ALL},

    {"^C", cmd_cancel, cancellable_menus},
    {"M-C", cmd_casesens, search_menus},
    {"M-R", cmd_regexp, search_menus},
    {"M-B", cmd_backwards, search_menus},
    {"^R", cmd_flipreplace, search_menus},
    {"^T", cmd_flipgoto, jump_menus},
    {"^-", cmd_flipgoto, jump_menus, on_console},
    {"^/", cmd_flipgoto, jump_menus, off_console},
    {"^Y", cmd_firstline, jump_menus | MENU_HELPSEARCH},
    {"^V", cmd_lastline, jump_menus | MENU_HELPSEARCH},

    {"^Q", cmd_discardbuffer, MENU_WRITEOUT, if_discardable},
    {"M-D", cmd_dosformat, MENU_WRITEOUT},
    {"M-M", cmd_macformat, MENU_WRITEOUT},
    {"M-A", cmd_append, MENU_WRITEOUT, if_unlimited},
    {"M-P", cmd_prepend, MENU_WRITEOUT, if_unlimited},
    {"M-B", cmd_backup, MENU_WRITEOUT, if_unlimited},
    {"^X", cmd_flipexecute, insert_menus, if_unlimited},
    {"M-N", cmd_flipconvert, MENU_INSERT},
    {"M-F", cmd_flipnewbuffer, insert_menus, if_unlimited},
    {"M-\\", cmd_flippipe, MENU_EXECUTE, if_unlimited},

    {"^C", cmd_exit, viewers},
    {"^G", cmd_exit, MENU_HELP},
    {"F1", cmd_exit, MENU_HELP},
    {{"Home", KEY_HOME}, cmd_firstline, MENU_HELP},
    {{"End", KEY_END}, cmd_lastline, MENU_HELP},
    {"^X", cmd_cancel, MENU_LINTER},

    {"F1", cmd_help, menus_with_help& editing_menus},
    {"F2", cmd_exit, main_and_viewers},
    {"F3", cmd_writeout},
    {"F5", cmd_insert},
    {"F6", cmd_whereis, main_and_viewers},
    {"F7", cmd_pageup, paging_menus},
    {"F8", cmd_pagedown, paging_menus},
    {"F9", cmd_cut, editing_menus},
    {"F10", cmd_paste, editing_menus},
    {"F11", cmd_location},

    {{"", KEY_CANCEL}, cmd_cancel, cancellable_menus},
    {{"", KEY_SIC}, cmd_insert},
    {{"", CODE_PASTE_MARK}, ignore_paste_marker, MENU_ALL},
};

// FLAG_SOFTWRAP and FLAG_LINENUMBERS have two keys each. M-C, M-N and M-P also occur in rows, for
// other commands; menus_for_toggle decides where the toggles hold, and since these bindings go in
// last, a row would win any clash.
constexpr std::pair<const char*, OptionFlag> toggle_keys[] = {
    {"M-Z", FLAG_ZERO},           {"M-X", FLAG_NOHELP},
    {"M-C", FLAG_CONSTANTSHOW},   {"M-S", FLAG_SOFTWRAP},
    {"M-$", FLAG_SOFTWRAP},       {"M-N", FLAG_LINENUMBERS},
    {"M-#", FLAG_LINENUMBERS},    {"M-P", FLAG_WHITESPACEDISPLAY},
    {"M-Y", FLAG_NOSYNTAX},       {"M-H", FLAG_SMARTHOME},
    {"M-I", FLAG_AUTOINDENT},     {"M-K", FLAG_CUTFROMCURSOR},
    {"M-L", FLAG_BREAKLONGLINES}, {"M-O", FLAG_TABSTOSPACES},
};

// Without UTF-8, the arrows are spelled out.
std::string shown_name(std::string_view name)
{
    constexpr std::pair<std::string_view, std::string_view> arrows[] = {
        {"◂", "Left"}, {"▸", "Right"}, {"▴", "Up"}, {"▾", "Down"}};
    // Only the arrow at the end is replaced, so modifiers stay. The sizes are in bytes: "M-◂" has
    // 5, of which the arrow takes 3, and the 2 that remain, "M-", get "Left" appended.
    for (const auto& [arrow, word] : arrows)
        if (!utf8_mode && name.ends_with(arrow))
            return std::string{name.substr(0, name.size() - arrow.size())}.append(word);
    return std::string{name};
}

// Returns the new entry so that the caller can complete it, which should be done before the next
// append.
KeyBinding& append_binding(Key key, Command command, MenuSet menus)
{
    const KeyCode code = key.code != CODE_NONE ? key.code : parse_key_name(key.name);
    return binding_list.emplace_back(KeyBinding{shown_name(key.name), code, menus, command});
}

} // namespace

void build_binding_list()
{
    // Starting afresh lets this be called again after options change without doubling the
    // bindings; it also drops whatever was added to the list since.
    binding_list.clear();
    // An upper bound, as rows whose condition fails are left out.
    binding_list.reserve(std::size(rows) + std::size(toggle_keys));
    // Table order carries over into the list, and precedence rests on it: ^L centers in the main
    // menu because that row stands before the one that binds ^L to cmd_refresh in MENU_ALL.
    for (const Row& row : rows)
        if (row.applies())
            append_binding(row.key, row.command, row.menus);
    // All toggles share cmd_toggle, so toggled_option is what tells them apart; bindings made from
    // rows keep its default.
    for (const auto& [key, option] : toggle_keys)
        append_binding(key, cmd_toggle, menus_for_toggle(option)).toggled_option = option;
}

} // namespace vesk
