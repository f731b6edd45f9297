/*
 * Builds function_list, an ordered list of functions with the menus they belong to, a short label
 * and a line of help. build_function_list goes through a constant table once from top to bottom
 * and copies the entries whose condition holds at that moment. No keys appear here: a binding and
 * an entry belong together by naming the same command, so labels and keys can be changed apart
 * from each other. One command can have several entries, since its wording or its place may depend
 * on the menu or the mode.
 */
#include "core/app/builtin_functions.hpp"

#include "core/app/bindable_commands.hpp"
#include "core/app/table_conditions.hpp"
#include "core/model/function_list.hpp"

namespace vesk {
namespace {

// The entry is what gets copied into function_list; the condition stays behind and just decides
// whether that happens. Hence the double braces in the table: the inner pair fills the entry, and
// a condition, where there is one, follows it inside the outer pair.
struct Row {
    FunctionEntry entry;
    // A condition is called anew at each build, which lets a constant table follow settings known
    // at run time. Leaving it out means that the function is listed whatever the mode.
    Condition applies = always;
};

// Naming the value makes the flag readable in the table. It fills the last member of an entry and
// closes a group, as after "Redo" or "Copy"; without it the member keeps its default. The flag
// belongs to its row, so when a condition drops that row, the gap goes too. In the write-out menu,
// "Append", "Prepend" and "Backup File" share one condition, so the group and its gap vanish
// together.
constexpr bool gap = true;

// Row order becomes list order for all menus at once: MENU_SEARCH gets "Case Sens", "Reg.exp.",
// "Backwards" and "Replace" from the upper part and "Go To Line" from far below. A command that
// flips between two menus can have a row for each, labelled with where it leads: cmd_flipreplace
// reads "Replace" in MENU_SEARCH and "No Replace" in MENU_REPLACE. cmd_execute is in MENU_MAIN
// twice, high up under unless_restricted and further down under if_restricted, so the mode settles
// its place. A row added to a group belongs before the one that holds the gap.
constexpr Row rows[] = {
    {{cmd_help, menus_with_help, "Help", "Display this help text"}},
    {{cmd_cancel, cancellable_menus, "Cancel", "Cancel the current function", gap}},
    {{cmd_exit, MENU_MAIN, label_when_alone, "Close the current buffer / Exit from vesk"}},
    {{cmd_writeout, MENU_MAIN, "Write Out",
      "Write the current buffer (or the marked region) to disk"}},
    {{cmd_insert, MENU_MAIN, "Read File",
      "Insert another file into current buffer (or into new buffer)", gap}},
    {{cmd_refresh, MENU_HELP, "Refresh", "x"}},
    {{cmd_exit, MENU_HELP, label_when_several, "x"}},
    {{cmd_whereis, MENU_MAIN | MENU_HELP, "Where Is",
      "Search forward for a string or a regular expression"}},
    {{cmd_replace, MENU_MAIN, "Replace", "Replace a string or a regular expression"}},
    {{cmd_cut, MENU_MAIN, "Cut", "Cut current line (or marked region) and store it in cutbuffer"}},
    {{cmd_paste, MENU_MAIN, "Paste", "Paste the contents of cutbuffer at current cursor position",
      gap}},
    {{cmd_execute, MENU_MAIN, "Execute", "Execute a function or an external command"},
     unless_restricted},
    {{cmd_location, MENU_MAIN, "Location", "Display the position of the cursor"}},
    {{cmd_undo, MENU_MAIN, "Undo", "Undo the last operation"}},
    {{cmd_redo, MENU_MAIN, "Redo", "Redo the last undone operation", gap}},
    {{cmd_mark, MENU_MAIN, "Set Mark", "Mark text starting from the cursor position"}},
    {{cmd_copy, MENU_MAIN, "Copy", "Copy current line (or marked region) and store it in cutbuffer",
      gap}},
    {{cmd_casesens, MENU_SEARCH | MENU_REPLACE, "Case Sens",
      "Toggle the case sensitivity of the search"}},
    {{cmd_regexp, MENU_SEARCH | MENU_REPLACE, "Reg.exp.", "Toggle the use of regular expressions"}},
    {{cmd_backwards, MENU_SEARCH | MENU_REPLACE, "Backwards", "Reverse the direction of the search",
      gap}},
    {{cmd_flipreplace, MENU_SEARCH, "Replace", "Replace a string or a regular expression", gap}},
    {{cmd_flipreplace, MENU_REPLACE, "No Replace",
      "Search forward for a string or a regular expression", gap}},
    {{cmd_findbracket, MENU_MAIN, "To Bracket", "Go to the matching bracket", gap}},
    {{cmd_wherewas, MENU_MAIN | MENU_HELP, "Where Was",
      "Search backward for a string or a regular expression"}},
    {{cmd_findprevious, MENU_MAIN | MENU_HELP, "Previous", "Search next occurrence backward"}},
    {{cmd_findnext, MENU_MAIN | MENU_HELP, "Next", "Search next occurrence forward", gap}},
    {{cmd_left, MENU_MAIN, "Back", "Go back one character"}},
    {{cmd_right, MENU_MAIN, "Forward", "Go forward one character"}},
    {{cmd_prevword, MENU_MAIN, "Prev Word", "Go back one word"}},
    {{cmd_nextword, MENU_MAIN, "Next Word", "Go forward one word"}},
    {{cmd_home, MENU_MAIN, "Home", "Go to beginning of current line"}},
    {{cmd_end, MENU_MAIN, "End", "Go to end of current line", gap}},
    {{cmd_up, MENU_MAIN | MENU_HELP | MENU_BROWSER, "Prev Line", "Go to previous line"}},
    {{cmd_down, MENU_MAIN | MENU_HELP | MENU_BROWSER, "Next Line", "Go to next line"}},
    {{cmd_scrollup, MENU_MAIN, "Scroll Up",
      "Scroll up one line without moving the cursor textually"}},
    {{cmd_scrolldown, MENU_MAIN, "Scroll Down",
      "Scroll down one line without moving the cursor textually", gap}},
    {{cmd_prevblock, MENU_MAIN, "Prev Block", "Go to previous block of text"}},
    {{cmd_nextblock, MENU_MAIN, "Next Block", "Go to next block of text"}},
    {{cmd_toprow, MENU_MAIN, "Top Row", "Go to first row in the viewport"}},
    {{cmd_bottomrow, MENU_MAIN, "Bottom Row", "Go to last row in the viewport", gap}},
    {{cmd_pageup, MENU_MAIN | MENU_HELP, "Prev Page", "Go one screenful up"}},
    {{cmd_pagedown, MENU_MAIN | MENU_HELP, "Next Page", "Go one screenful down"}},
    {{cmd_firstline, MENU_MAIN | MENU_GOTOLINE | MENU_HELP, "First Line",
      "Go to the first line of the file"}},
    {{cmd_lastline, MENU_MAIN | MENU_GOTOLINE | MENU_HELP, "Last Line",
      "Go to the last line of the file", gap}},
    {{cmd_prevbuf, MENU_MAIN, "Prev File", "Switch to the previous file buffer"}},
    {{cmd_nextbuf, MENU_MAIN, "Next File", "Switch to the next file buffer", gap}},
    {{cmd_gotoline, MENU_MAIN, "Go To Line", "Go to line and column number", gap}},
    {{cmd_tab, MENU_MAIN, "Tab", "Insert a tab at the cursor position (or indent marked lines)"}},
    {{cmd_enter, MENU_MAIN, "Enter", "Insert a newline at the cursor position", gap}},
    {{cmd_backspace, MENU_MAIN, "Backspace", "Delete the character to the left of the cursor"}},
    {{cmd_delete, MENU_MAIN, "Delete", "Delete the character under the cursor", gap}},
    {{cmd_chopwordleft, MENU_MAIN, "Chop Left", "Delete backward from cursor to word start"}},
    {{cmd_chopwordright, MENU_MAIN, "Chop Right", "Delete forward from cursor to next word start"}},
    {{cmd_cutrestoffile, MENU_MAIN, "Cut Till End",
      "Cut from the cursor position to the end of the file", gap}},
    {{cmd_wordcount, MENU_MAIN, "Word Count", "Count the number of lines, words, and characters"}},
    {{cmd_verbatim, MENU_MAIN, "Verbatim", "Insert the next keystroke verbatim", gap}},
    {{cmd_indent, MENU_MAIN, "Indent", "Indent the current line (or marked lines)"}},
    {{cmd_unindent, MENU_MAIN, "Unindent", "Unindent the current line (or marked lines)", gap}},
    {{cmd_comment, MENU_MAIN, "Comment Lines",
      "Comment/uncomment the current line (or marked lines)"}},
    {{cmd_complete, MENU_MAIN, "Complete", "Try and complete the current word", gap}},
    {{cmd_recordmacro, MENU_MAIN, "Record", "Start/stop recording a macro"}},
    {{cmd_runmacro, MENU_MAIN, "Run Macro", "Run the last recorded macro", gap}},
    {{cmd_zap, MENU_MAIN, "Zap", "Throw away the current line (or marked region)", gap}},
    {{cmd_anchor, MENU_MAIN, "Anchor", "Place or remove an anchor at the current line"}},
    {{cmd_prevanchor, MENU_MAIN, "Up to anchor", "Jump backward to the nearest anchor"}},
    {{cmd_nextanchor, MENU_MAIN, "Down to anchor", "Jump forward to the nearest anchor", gap}},
    {{cmd_linter, MENU_MAIN, "Linter", "Invoke the linter, if available"}},
    {{cmd_formatter, MENU_MAIN, "Formatter",
      "Invoke a program to format/arrange/manipulate the buffer", gap}},
    {{cmd_execute, MENU_MAIN, "Execute", "Execute a function or an external command"},
     if_restricted},
    {{cmd_suspend, MENU_MAIN, "Suspend", "Suspend the editor (return to the shell)"}},
    {{cmd_refresh, MENU_MAIN, "Refresh", "Refresh (redraw) the current screen"}},
    {{cmd_center, MENU_MAIN, "Center", "Center the line where the cursor is", gap}},
    {{cmd_savefile, MENU_MAIN, "Save", "Save file without prompting", gap}},
    {{cmd_flipnewbuffer, MENU_INSERT | MENU_EXECUTE, "New Buffer",
      "Toggle the use of a new buffer"},
     if_unlimited},
    {{cmd_flippipe, MENU_EXECUTE, "Pipe Text",
      "Pipe the current buffer (or marked region) to the command", gap}},
    {{cmd_linter, MENU_EXECUTE, "Linter", "Invoke the linter, if available", gap}},
    {{cmd_formatter, MENU_EXECUTE, "Formatter",
      "Invoke a program to format/arrange/manipulate the buffer", gap}},
    {{cmd_flipgoto, MENU_SEARCH, "Go To Line", "Go to line and column number", gap}},
    {{cmd_flipgoto, MENU_GOTOLINE, "Go To Text",
      "Search forward for a string or a regular expression", gap}},
    {{cmd_dosformat, MENU_WRITEOUT, "DOS Format", "Toggle the use of DOS format"}},
    {{cmd_macformat, MENU_WRITEOUT, "Mac Format", "Toggle the use of Mac format"}},
    {{cmd_append, MENU_WRITEOUT, "Append", "Toggle appending"}, unless_restricted},
    {{cmd_prepend, MENU_WRITEOUT, "Prepend", "Toggle prepending"}, unless_restricted},
    {{cmd_backup, MENU_WRITEOUT, "Backup File", "Toggle backing up of the original file", gap},
     unless_restricted},
    {{cmd_flipconvert, MENU_INSERT, "No Conversion", "Do not convert from DOS/Mac format", gap}},
    {{cmd_flipexecute, MENU_INSERT, "Execute Command", "Execute a function or an external command",
      gap},
     if_unlimited},
    {{cmd_cutrestoffile, MENU_EXECUTE, "Cut Till End",
      "Cut from the cursor position to the end of the file", gap}},
    {{cmd_suspend, MENU_EXECUTE, "Suspend", "Suspend the editor (return to the shell)", gap}},
    {{cmd_discardbuffer, MENU_WRITEOUT, "Discard buffer", "Close buffer without saving it", gap}},
    {{cmd_pageup, MENU_LINTER, "Previous Linter message", "Go to previous linter msg"}},
    {{cmd_pagedown, MENU_LINTER, "Next Linter message", "Go to next linter msg"}},
};

} // namespace

// Has to run after the settings that the conditions look at have been made, and again when they
// change, since the list does not follow them by itself.
void build_function_list()
{
    // Without this, a second call would list the functions twice.
    function_list.clear();
    // Entries are appended as they are met, so skipping a row moves the later ones up but never
    // reorders them.
    for (const Row& row : rows)
        if (row.applies())
            function_list.push_back(row.entry);
}

} // namespace vesk
