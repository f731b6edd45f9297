/*
 * Waits for one key and carries out what it stands for. A key with a binding injects text, toggles
 * an option, takes in a paste or runs a command; a key without one is inserted as text or
 * reported. Around that, the code ends runs of cuts and completions that the key breaks, and sets
 * or drops the mark that belongs to Shift. View mode is checked on each path that inserts text or
 * runs a command.
 */
#include "core/app/dispatcher.hpp"

#include "core/app/bindable_commands.hpp"
#include "core/app/refusals.hpp"
#include "core/app/toggles.hpp"
#include "core/model/key_bindings.hpp"
#include "terminal/key_decoder.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/text_injection.hpp"
#include "terminal/title_bar.hpp"

#include <algorithm>

namespace vesk {
namespace {

// These count as movements even when the cursor cannot move, so that cmd_left at the very start of
// the text still drops a Shift selection.
constexpr Command cursor_movements[] = {
    cmd_left,      cmd_right,    cmd_up,       cmd_down,      cmd_home,
    cmd_end,       cmd_prevword, cmd_nextword, cmd_prevblock, cmd_nextblock,
    cmd_firstline, cmd_lastline, cmd_pageup,   cmd_pagedown,
};

// The hint is shown at most once, and not at all after a Meta key has been used with a binding.
bool notation_hint_pending = true;

bool is_cursor_movement(Command function)
{
    return std::ranges::count(cursor_movements, function) > 0;
}

// These work on the selected lines, and may well be repeated.
bool keeps_selection(Command function)
{
    return function == cmd_indent || function == cmd_unindent || function == cmd_comment;
}

// A mark that was not made with Shift stays.
void drop_shift_mark()
{
    if (current_buffer->has_mark() && current_buffer->mark_from_shift) {
        current_buffer->drop_mark();
        full_redraw_pending = true;
    }
}

// A null function matches none of these commands and so ends both runs.
void end_runs_broken_by(Command function)
{
    if (function != cmd_cut && function != cmd_copy && function != cmd_zap)
        append_next_cut = false;
    if (function != cmd_complete)
        end_word_completion();
}

// ^H at the very start of the text is most likely someone looking for help.
void offer_notation_hint(Keystroke key)
{
    if (key.code == control_key('H') && notation_hint_pending && !is_set(FLAG_NOHELP) &&
        current_buffer->cursor() == start_of(current_buffer->first_line())) {
        show_plain_message("^W = Ctrl+W    M-W = Alt+W");
        notation_hint_pending = false;
    } else if (key.had_meta) {
        notation_hint_pending = false;
    }
}

LineChain collect_bracketed_paste()
{
    // Starts with one empty line, so that there is a last line to append to. Pasting "a", a
    // newline and "b" gives the two lines "a" and "b".
    LineChain pasted{""};
    // The made-up first key only gets the loop going. The key that ends the paste still passes
    // through the body, where a paste mark adds nothing and rings no bell.
    for (Keystroke key{.in_paste = true}; key.in_paste;) {
        key = wait_for_key({.window = InputWindow::edit, .show_cursor = false});
        if (key.code == '\n' || key.code == '\r')
            pasted.append_line("");
        else if (key.code == '\t' || (key.code >= ' ' && key.code <= 0xFF && key.code != CODE_DEL))
            pasted.last()->text += static_cast<char>(key.code);
        else if (key.code != CODE_PASTE_MARK && key.code != CODE_RESIZED)
            ring_bell();
    }
    return pasted;
}

void take_bracketed_paste()
{
    // The paste is read to its end even in view mode; otherwise its characters would arrive later
    // as separate keystrokes.
    LineChain pasted = collect_bracketed_paste();
    if (is_set(FLAG_VIEW))
        note_view_mode_refusal();
    else
        paste_line_list(std::move(pasted));
}

void run_function(Command function, Keystroke key)
{
    const OpenBuffer* const old_buffer = current_buffer;
    const TextPosition old_cursor = current_buffer->cursor();
    // Taken before the command runs, as the command may delete the line.
    const LineNumber old_line_number = old_cursor.line->number;
    // The mark must be set before the cursor moves, to anchor the selection where it began. An
    // existing mark is kept, so further shifted keys extend the same region.
    if (key.shifted && !current_buffer->has_mark()) {
        current_buffer->set_mark(old_cursor);
        current_buffer->mark_from_shift = true;
    }

    function();

    OpenBuffer& buffer = *current_buffer;
    const bool moved = buffer.cursor() != old_cursor || is_cursor_movement(function);
    // After Shift+Right, a plain Right drops the mark, but cmd_indent keeps it even if it shifts
    // the cursor. A switch to another buffer leaves that buffer's mark alone.
    if (moved && !key.shifted && &buffer == old_buffer && !keeps_selection(function))
        drop_shift_mark();
    if (&buffer != old_buffer || buffer.cursor_line->number != old_line_number)
        buffer.include_region_end_line = false;
}

void handle_bound_key(const KeyBinding& binding, Keystroke key)
{
    // Comes first, so that a refused command does not break a run or use up the hint.
    if (is_set(FLAG_VIEW) && is_refused_in_view_mode(binding.command)) {
        note_view_mode_refusal();
        return;
    }

    offer_notation_hint(key);
    end_runs_broken_by(binding.command);
    if (binding.command == inject_bound_text)
        start_text_injection(binding.bound_text);
    else if (binding.toggled_option)
        toggle_option(*binding.toggled_option);
    else if (key.in_paste)
        take_bracketed_paste();
    else
        run_function(binding.command, key);
}

void handle_unbound_key(Keystroke key)
{
    end_runs_broken_by(nullptr);
    if (!key.is_typed_text()) {
        report_key_without_function(key);
    } else if (is_set(FLAG_VIEW)) {
        note_view_mode_refusal();
    } else {
        // Only the mark goes; the text that was selected stays where it is.
        drop_shift_mark();
        insert_text_at_cursor(collect_typed_text(key, InputWindow::edit));
    }
}

} // namespace

void handle_one_key()
{
    const bool had_mark = current_buffer->has_mark();
    const Keystroke key = wait_for_key({InputWindow::edit});
    // Reset before the key is handled, so that an earlier message does not outrank one that this
    // key brings.
    shown_message_level = MESSAGE_NONE;
    if (key.code == CODE_RESIZED)
        return;

    if (const KeyBinding* binding = binding_for_key(key))
        handle_bound_key(*binding, key);
    else
        handle_unbound_key(key);

    if (is_set(FLAG_STATEFLAGS) && current_buffer->has_mark() != had_mark)
        draw_title_bar();
}

} // namespace vesk
