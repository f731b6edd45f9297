/*
 * Maps function names to key bindings and decides in which menus such a binding may be used. A
 * name is looked up among the commands and then among the toggles, which all share cmd_toggle and
 * differ in toggled_option. The caller adds the key and the menus, and menus_allowing tells it
 * which menus are open to the result. Both functions only read constant tables and keep no state.
 */
#include "config/function_names.hpp"

#include "core/app/bindable_commands.hpp"
#include "core/model/function_list.hpp"

#include <algorithm>

namespace vesk {
namespace {

struct NamedCommand {
    std::string_view name;
    Command command;
};

// Several names may lead to one command: back and left both give cmd_left, and nextline and down
// both give cmd_down. The lookup stops at the first entry that matches, so a second entry with the
// same name would have no effect.
constexpr NamedCommand named_commands[] = {
    {"anchor", cmd_anchor},
    {"append", cmd_append},
    {"back", cmd_left},
    {"backspace", cmd_backspace},
    {"backup", cmd_backup},
    {"backwards", cmd_backwards},
    {"bottomrow", cmd_bottomrow},
    {"cancel", cmd_cancel},
    {"casesens", cmd_casesens},
    {"center", cmd_center},
    {"chopwordleft", cmd_chopwordleft},
    {"chopwordright", cmd_chopwordright},
    {"comment", cmd_comment},
    {"complete", cmd_complete},
    {"copy", cmd_copy},
    {"cut", cmd_cut},
    {"cutrestoffile", cmd_cutrestoffile},
    {"delete", cmd_delete},
    {"discardbuffer", cmd_discardbuffer},
    {"dosformat", cmd_dosformat},
    {"down", cmd_down},
    {"end", cmd_end},
    {"enter", cmd_enter},
    {"execute", cmd_execute},
    {"exit", cmd_exit},
    {"findbracket", cmd_findbracket},
    {"findnext", cmd_findnext},
    {"findprevious", cmd_findprevious},
    {"firstline", cmd_firstline},
    {"flipconvert", cmd_flipconvert},
    {"flipexecute", cmd_flipexecute},
    {"flipgoto", cmd_flipgoto},
    {"flipnewbuffer", cmd_flipnewbuffer},
    {"flippipe", cmd_flippipe},
    {"flipreplace", cmd_flipreplace},
    {"formatter", cmd_formatter},
    {"forward", cmd_right},
    {"gotoline", cmd_gotoline},
    {"help", cmd_help},
    {"home", cmd_home},
    {"indent", cmd_indent},
    {"insert", cmd_insert},
    {"lastline", cmd_lastline},
    {"left", cmd_left},
    {"linter", cmd_linter},
    {"location", cmd_location},
    {"macformat", cmd_macformat},
    {"mark", cmd_mark},
    {"nextanchor", cmd_nextanchor},
    {"nextblock", cmd_nextblock},
    {"nextbuf", cmd_nextbuf},
    {"nextline", cmd_down},
    {"nextpage", cmd_pagedown},
    {"nextword", cmd_nextword},
    {"pagedown", cmd_pagedown},
    {"pageup", cmd_pageup},
    {"paste", cmd_paste},
    {"prepend", cmd_prepend},
    {"prevanchor", cmd_prevanchor},
    {"prevblock", cmd_prevblock},
    {"prevbuf", cmd_prevbuf},
    {"prevline", cmd_up},
    {"prevpage", cmd_pageup},
    {"prevword", cmd_prevword},
    {"recordmacro", cmd_recordmacro},
    {"redo", cmd_redo},
    {"refresh", cmd_refresh},
    {"regexp", cmd_regexp},
    {"replace", cmd_replace},
    {"right", cmd_right},
    {"runmacro", cmd_runmacro},
    {"savefile", cmd_savefile},
    {"scrolldown", cmd_scrolldown},
    {"scrollup", cmd_scrollup},
    {"suspend", cmd_suspend},
    {"tab", cmd_tab},
    {"toprow", cmd_toprow},
    {"undo", cmd_undo},
    {"unindent", cmd_unindent},
    {"up", cmd_up},
    {"verbatim", cmd_verbatim},
    {"whereis", cmd_whereis},
    {"wherewas", cmd_wherewas},
    {"wordcount", cmd_wordcount},
    {"writeout", cmd_writeout},
    {"zap", cmd_zap},
};

// These edit an answer just as they edit the buffer.
constexpr Command bindable_everywhere[] = {
    cmd_left,      cmd_right, cmd_home,  cmd_end, cmd_prevword, cmd_nextword, cmd_delete,
    cmd_backspace, cmd_cut,   cmd_paste, cmd_tab, cmd_enter,    cmd_verbatim,
};

} // namespace

std::optional<KeyBinding> create_binding_for_function(std::string_view name)
{
    // Commands come first, so a name that is both a command and a toggle gives the command.
    for (const NamedCommand& named : named_commands)
        if (named.name == name)
            return KeyBinding{.command = named.command};

    // A toggle goes by its rc_name, and the one for FLAG_BREAKLONGLINES answers to nowrap as well.
    // Either name gives cmd_toggle with that flag as its option.
    for (const Toggle& toggle : toggles)
        if (toggle.rc_name == name || (toggle.option == FLAG_BREAKLONGLINES && name == "nowrap"))
            return KeyBinding{.command = cmd_toggle, .toggled_option = toggle.option};
    return std::nullopt;
}

// The special cases come before the general one: a command that matches an earlier test never gets
// as far as menus_listing.
MenuSet menus_allowing(const KeyBinding& binding)
{
    if (std::ranges::count(bindable_everywhere, binding.command) > 0)
        return all_but(MENU_HELP | MENU_YESNO);
    // The command of a toggle is cmd_toggle whatever it toggles, so the menus have to be found
    // from the option.
    if (binding.toggled_option)
        return menus_for_toggle(*binding.toggled_option);
    if (binding.command == cmd_refresh)
        return MENU_ALL;
    // Text bound to a key has no function name, so create_binding_for_function never gives this
    // command. It is barred only from the yes-no menu, where the editing commands above are barred
    // from the help viewer too.
    if (binding.command == inject_bound_text)
        return all_but(MENU_YESNO);
    return menus_listing(binding.command);
}

} // namespace vesk
