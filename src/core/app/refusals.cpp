/*
 * Answers requests that will not be carried out. One check looks a command up in a fixed table of
 * those refused in view mode, and leaves the notice to a separate call; the restricted-mode check
 * gives its own notice and returns true so that its caller can stop there. A key bound to nothing
 * has its code turned into words for the status row.
 */
#include "core/app/refusals.hpp"

#include "core/app/bindable_commands.hpp"
#include "core/base/formatting.hpp"
#include "core/model/key_bindings.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/text_injection.hpp"

#include <algorithm>
#include <cctype>

namespace vesk {
namespace {

constexpr Command changing_commands[] = {
    cmd_writeout, cmd_savefile,  cmd_enter,        cmd_tab,           cmd_indent,
    cmd_unindent, cmd_comment,   cmd_delete,       cmd_backspace,     cmd_cut,
    cmd_paste,    cmd_zap,       cmd_chopwordleft, cmd_chopwordright, cmd_cutrestoffile,
    cmd_execute,  cmd_formatter, cmd_complete,     cmd_verbatim,      cmd_replace,
};

std::string describe_useless_key(Keystroke key)
{
    const KeyCode code = key.code;
    if (code == CODE_UNKNOWN_SEQUENCE)
        return "Unknown sequence";
    if (code == CODE_INJECTED_UNKNOWN)
        return "Unknown function: " + injected_function_name();
    if (code == CODE_INJECTED_MISSING_BRACE)
        return "Missing }";
    if (code > CODE_F0 && code <= CODE_F0 + highest_function_key)
        return format_text("Unbound key: F%i", code - CODE_F0);
    if (code >= 0x80)
        return "Unbound key";

    // Adding '@' (0x40) gives the letter of a control code: 0x01 with Meta reads "M-^A", and
    // Escape, 0x1B, reads "^[".
    if (code < ' ' && (key.had_meta || code == CODE_ESCAPE))
        return format_text("Unbindable key: %s^%c", key.had_meta ? "M-" : "", code + '@');
    if (code < ' ')
        return format_text("Unbound key: ^%c", code + '@');
    if (!key.had_meta)
        return format_text("Unbound key: %c", code);
    // The letter is shown in upper case, so Shift has to be spelled out where case matters: 'a'
    // gives "M-A", 'A' gives "Sh-M-A".
    return format_text("Unbound key: %s%c", meta_keeps_case && std::isupper(code) ? "Sh-M-" : "M-",
                       std::toupper(code));
}

} // namespace

bool is_refused_in_view_mode(Command function)
{
    return std::ranges::count(changing_commands, function) > 0;
}

void note_view_mode_refusal()
{
    show_status_message(MESSAGE_MISTAKE, "Key is invalid in view mode");
}

bool deny_when_restricted()
{
    if (!is_set(FLAG_RESTRICTED))
        return false;
    show_status_message(MESSAGE_MISTAKE, "This function is disabled in restricted mode");
    ring_bell();
    return true;
}

void report_key_without_function(Keystroke key)
{
    // The text goes through "%s" because the key itself may be a percent sign.
    show_status_message(MESSAGE_MISTAKE, "%s", describe_useless_key(key).c_str());
    erase_status_after_next_key();
}

} // namespace vesk
