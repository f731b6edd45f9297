#include "terminal/key_decoder.hpp"

#include "core/base/characters.hpp"
#include "core/model/key_bindings.hpp"
#include "core/model/open_buffer.hpp"
#include "terminal/curses.hpp"
#include "terminal/escape_sequences.hpp"
#include "terminal/key_aliases.hpp"
#include "terminal/macros.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/terminal_modes.hpp"

#include <optional>
#include <utility>

namespace vesk {
namespace {

constexpr Keystroke no_key{};

int escape_state = 0;          // how many Escapes precede the next code
bool escape_was_alone = false; // nothing was waiting behind the last Escape
bool escape_was_alone_before = false;
int byte_code_digits = 0;
int byte_code_value = 0;
bool paste_in_progress = false;

KeyCode next_waiting_code()
{
    return count_waiting_keys() > 0 ? waiting_codes()[0] : CODE_NONE;
}

bool tab_means_indent()
{
    return active_menu == MENU_MAIN && !paste_in_progress && current_buffer->has_mark() &&
           current_buffer->mark_line != current_buffer->cursor_line;
}

Keystroke mapped(Keystroke key)
{
    key = normalize_key(key, keys_from_macro ? 0 : query_console_modifiers());
    if (key.code == '\t' && tab_means_indent())
        key.code = CODE_INDENT_MARKED;
    return key;
}

Keystroke meta_key(KeyCode code)
{
    if (!meta_keeps_case && code >= 'A' && code <= 'Z')
        code += 'a' - 'A';
    return mapped({.code = code, .had_meta = true});
}

bool begins_sequence(KeyCode code)
{
    return (code == '[' || code == 'O') && count_waiting_keys() > 0 &&
           next_waiting_code() != CODE_ESCAPE;
}

Keystroke key_from_escape_codes(KeyCode first)
{
    const SequenceKey key = first == '[' ? key_from_csi_codes(waiting_codes(), paste_in_progress)
                                         : key_from_ss3_codes(waiting_codes());
    drop_waiting_codes(key.consumed);
    if (key.paste != PasteChange::none)
        paste_in_progress = key.paste == PasteChange::begins;
    return {.code = key.code, .shifted = key.shifted};
}

KeyCode control_code_for(KeyCode code)
{
    if (code >= '@' && code <= '~')
        return code & 0x1F;
    if (code >= '3' && code <= '7')
        return code - '3' + CODE_ESCAPE;
    if (code == '8' || code == '?')
        return CODE_DEL;
    if (code == '2' || code == ' ')
        return 0;
    return code == '/' ? control_key('_') : code;
}

// The byte once it is complete. A digit that would lead beyond 255 stands for itself instead.
std::optional<KeyCode> add_byte_code_digit(KeyCode digit)
{
    constexpr int weights[] = {100, 10, 1};
    if (byte_code_digits == 0)
        byte_code_value = 0;
    byte_code_value += (digit - '0') * weights[byte_code_digits++];
    if (byte_code_value > 0xFF)
        return digit;
    return byte_code_digits == 3 ? std::optional{byte_code_value} : std::nullopt;
}

Keystroke decode_byte_code_digit(KeyCode digit)
{
    const auto byte = add_byte_code_digit(digit);
    if (!byte) {
        escape_state = 2;
        return no_key;
    }
    if (*byte >= 0x80 && utf8_mode) {
        push_front_key(0x80 | (*byte & 0x3F));
        return {.code = 0xC0 | *byte >> 6};
    }
    const Keystroke key{.code = *byte};
    return *byte == '\t' || *byte == CODE_DEL ? mapped(key) : key;
}

void count_escape()
{
    escape_was_alone_before = std::exchange(escape_was_alone, count_waiting_keys() == 0);
    if (std::exchange(byte_code_digits, 0) > 0)
        escape_state = 1;
    else if (++escape_state > 2)
        escape_state = escape_was_alone ? 0 : 1;
}

Keystroke decode_after_one_escape(KeyCode code)
{
    if (begins_sequence(code))
        return mapped(key_from_escape_codes(code));
    if (code >= ' ' && code <= '~')
        return meta_key(code);
    if (code == '\t')
        return {.code = CODE_SHIFT_TAB};
    if (code == '\b' || code == CODE_DEL || code == KEY_BACKSPACE)
        return {.code = CODE_CTRL_SHIFT_DELETE};
    if (code >= 0xC0 && code <= 0xFF && utf8_mode) {
        drop_waiting_codes_in(0x80, 0xBF);
        return {.code = CODE_UNKNOWN_SEQUENCE};
    }
    return mapped({.code = code, .had_meta = code < ' ' && !escape_was_alone});
}

// Some terminals send an extra Escape before an arrow's sequence when Alt is down.
std::optional<Keystroke> alt_arrow_for_letter(KeyCode letter)
{
    constexpr KeyCode plain[] = {KEY_HOME, KEY_END, CODE_CTRL_RIGHT, CODE_CTRL_LEFT};
    constexpr KeyCode shifted[] = {KEY_PPAGE, KEY_NPAGE, KEY_HOME, KEY_END};
    if (letter >= 'A' && letter <= 'D')
        return Keystroke{.code = plain[letter - 'A']};
    if (letter >= 'a' && letter <= 'd')
        return Keystroke{.code = shifted[letter - 'a'], .shifted = true};
    return std::nullopt;
}

Keystroke decode_after_two_escapes(KeyCode code)
{
    if (const auto arrow = alt_arrow_for_letter(next_waiting_code()); arrow && code == '[') {
        drop_waiting_codes(1);
        return *arrow;
    }
    if (begins_sequence(code)) {
        Keystroke key = key_from_escape_codes(code);
        key.had_meta = true;
        return mapped(key);
    }
    if (code >= '0' && code <= (byte_code_digits > 0 ? '9' : '2'))
        return decode_byte_code_digit(code);
    if (byte_code_digits > 0)
        return mapped({.code = code});

    // A stray Escape, and then the one that a terminal sends together with a key for Alt.
    if (escape_was_alone_before && !escape_was_alone)
        return meta_key(code);
    return mapped({.code = control_code_for(code)});
}

Keystroke decode_keystroke(KeyRequest request)
{
    request.within_keystroke = escape_state > 0;
    const KeyCode code = take_next_key_code(request);
    if (code == CODE_ESCAPE)
        count_escape();
    if (code == CODE_ESCAPE || code == CODE_NONE)
        return no_key;

    switch (std::exchange(escape_state, 0)) {
    case 1:
        return decode_after_one_escape(code);
    case 2:
        return decode_after_two_escapes(code);
    default:
        const Keystroke key{.code = code};
        return code == '\t' || code == CODE_DEL || code > 0xFF ? mapped(key) : key;
    }
}

} // namespace

Keystroke wait_for_key(KeyRequest request)
{
    Keystroke key;
    while (key.code == CODE_NONE)
        key = decode_keystroke(request);
    key.in_paste = paste_in_progress;

    if (request.window == InputWindow::edit)
        count_down_status_erase();
    return key;
}

std::string collect_typed_text(Keystroke first, InputWindow window)
{
    std::string text(1, static_cast<char>(first.code));
    while (Keystroke{next_waiting_code()}.is_typed_text() && next_waiting_code() != CODE_DEL)
        text += static_cast<char>(wait_for_key({window}).code);
    return text;
}

} // namespace vesk
