/*
 * Reads one keystroke with key decoding switched off and returns the bytes to insert.
 * read_verbatim_bytes() holds an UndecodedKeys for the whole read, while read_verbatim_codes()
 * takes the first code and, in UTF-8 mode, hands a hexadecimal digit on to read_unicode_entry().
 * An empty string and no value differ throughout: the first means that there is nothing to insert,
 * the second that the input was invalid.
 */
#include "terminal/verbatim_input.hpp"

#include "core/base/characters.hpp"
#include "core/base/formatting.hpp"
#include "core/base/options.hpp"
#include "core/model/menus.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/terminal_modes.hpp"
#include "terminal/windows.hpp"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace vesk {
namespace {

constexpr int most_unicode_digits = 6;
constexpr unsigned highest_code_point = 0x10FFFF;

// While this lives, every key reaches the editor just as the terminal sends it.
class [[nodiscard]] UndecodedKeys {
public:
    UndecodedKeys() { set_decoding(false); }
    // A copy would switch decoding back on when it died, while the original still needed it off.
    UndecodedKeys(const UndecodedKeys&) = delete;
    UndecodedKeys& operator=(const UndecodedKeys&) = delete;
    ~UndecodedKeys() { set_decoding(true); }

private:
    static void set_decoding(bool on)
    {
        if (is_set(FLAG_PRESERVE))
            set_xon_xoff(on);
        set_keypad_mode(on);
        set_bracketed_paste(on);
    }
};

std::optional<unsigned> value_of_hex_digit(KeyCode code)
{
    // The range test comes first because isxdigit() is undefined for values that do not fit an
    // unsigned char.
    if (code < 0 || code >= 0x80 || !std::isxdigit(code))
        return std::nullopt;
    return code <= '9' ? code - '0' : std::tolower(code) - 'a' + 10;
}

// Drops what belongs to the same keystroke as `code`, lest it be typed.
void drop_rest_of_keystroke(KeyCode code)
{
    if (code == CODE_ESCAPE) {
        // An arrow key with Ctrl may send Escape [ 1 ; 5 C: this drops the bracket, the next line
        // "1;5", and the last one the final C.
        drop_waiting_codes(1);
        drop_waiting_codes_in(0x20, 0x3F);
        if (count_waiting_keys() > 0 && waiting_codes()[0] >= 0x40 && waiting_codes()[0] <= 0x7E)
            drop_waiting_codes(1);
    } else if (code >= 0xC0 && code <= 0xFF) {
        drop_waiting_codes_in(0x80, 0xBF);
    }
}

std::optional<std::string> encode_code_point(unsigned value)
{
    char bytes[MB_LEN_MAX];
    // wctomb() also refuses values that the locale cannot encode. For zero it yields one NUL byte,
    // which the explicit length below keeps.
    const int length = value > highest_code_point ? -1 : wctomb(bytes, static_cast<wchar_t>(value));
    if (length < 0)
        return std::nullopt;
    return std::string(bytes, length);
}

std::optional<std::string> read_unicode_entry(KeyCode code, InputWindow window)
{
    unsigned value = 0;
    int digits = 0;
    // The caller has checked that the first code is a digit, so at least one is always read.
    // Typing 2 0 a c makes the value 0x2, 0x20, 0x20A, 0x20AC; a space or Enter then ends it,
    // whereas a sixth digit ends it unasked.
    while (const auto digit = value_of_hex_digit(code)) {
        value = value * 16 + *digit;
        if (++digits == most_unicode_digits)
            return encode_code_point(value);
        if (active_menu == MENU_MAIN)
            show_status_message(MESSAGE_REPORT, "Unicode Input: %*s", most_unicode_digits,
                                format_text("%0*X", digits, value).c_str());
        code = take_next_key_code({.window = window, .show_cursor = false, .verbatim = true});
    }

    if (code == ' ' || code == '\r')
        return encode_code_point(value);
    if (code == CODE_RESIZED)
        return "";
    drop_rest_of_keystroke(code);
    return std::nullopt;
}

std::optional<std::string> read_verbatim_codes(InputWindow window)
{
    const KeyRequest request{.window = window, .verbatim = true};
    const KeyCode code = take_next_key_code(request);
    if (code < 0)
        return "";
    if (utf8_mode && value_of_hex_digit(code))
        return read_unicode_entry(code, window);
    if (code >= 0x80) {
        // Back at the front of the queue, the code stays ahead of any further bytes of its
        // character.
        push_front_key(code);
        return "";
    }

    std::string bytes(1, static_cast<char>(code));
    // Looks at the queue first, so that a lone Escape does not wait for another key.
    if (code == CODE_ESCAPE && count_waiting_keys() > 0 && waiting_codes()[0] <= 0xFF)
        bytes += static_cast<char>(take_next_key_code(request));
    return bytes;
}

} // namespace

std::optional<std::string> read_verbatim_bytes(InputWindow window)
{
    const UndecodedKeys undecoded;
    auto bytes = read_verbatim_codes(window);

    // A newline byte stands either for a NUL or for itself; the other of the two cannot be held,
    // also not as the second key of a pair that an Escape began.
    if (bytes && bytes->find(newline_means_nul ? '\n' : '\0') != std::string::npos)
        return std::nullopt;
    return bytes;
}

} // namespace vesk
