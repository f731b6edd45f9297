// Key codes: 0 to 255 are bytes as typed, the codes above those are curses', and from 0x401 on
// come the editor's own.
#pragma once

namespace vesk {

using KeyCode = int;

/// The control code typed with Ctrl and this upper-case letter.
constexpr KeyCode control_key(char letter)
{
    return letter - '@';
}

constexpr KeyCode CODE_NONE = -1;
constexpr KeyCode CODE_RESIZED = -2;
constexpr KeyCode CODE_ESCAPE = 0x1B;
constexpr KeyCode CODE_DEL = 0x7F;

// The few curses codes that key names can stand for.
constexpr KeyCode CODE_F0 = 264;
constexpr KeyCode CODE_DELETE_KEY = 330;
constexpr KeyCode CODE_INSERT_KEY = 331;
constexpr int highest_function_key = 24;

constexpr KeyCode CODE_CTRL_LEFT = 0x401;
constexpr KeyCode CODE_CTRL_RIGHT = 0x402;
constexpr KeyCode CODE_CTRL_UP = 0x403;
constexpr KeyCode CODE_CTRL_DOWN = 0x404;
constexpr KeyCode CODE_CTRL_HOME = 0x405;
constexpr KeyCode CODE_CTRL_END = 0x406;
constexpr KeyCode CODE_CTRL_DELETE = 0x40D;
constexpr KeyCode CODE_CTRL_SHIFT_DELETE = 0x41D;
constexpr KeyCode CODE_ALT_LEFT = 0x421;
constexpr KeyCode CODE_ALT_RIGHT = 0x422;
constexpr KeyCode CODE_ALT_UP = 0x423;
constexpr KeyCode CODE_ALT_DOWN = 0x424;
constexpr KeyCode CODE_ALT_HOME = 0x425;
constexpr KeyCode CODE_ALT_END = 0x426;
constexpr KeyCode CODE_ALT_PAGEUP = 0x427;
constexpr KeyCode CODE_ALT_PAGEDOWN = 0x428;
constexpr KeyCode CODE_ALT_INSERT = 0x42C;
constexpr KeyCode CODE_ALT_DELETE = 0x42D;
constexpr KeyCode CODE_SHIFT_DELETE = 0x45D;
constexpr KeyCode CODE_SHIFT_TAB = 0x45F;

// These never leave the decoder: it turns them into another key with Shift, or drops them.
constexpr KeyCode CODE_CTRL_SHIFT_LEFT = 0x411;
constexpr KeyCode CODE_CTRL_SHIFT_RIGHT = 0x412;
constexpr KeyCode CODE_CTRL_SHIFT_UP = 0x413;
constexpr KeyCode CODE_CTRL_SHIFT_DOWN = 0x414;
constexpr KeyCode CODE_CTRL_SHIFT_HOME = 0x415;
constexpr KeyCode CODE_CTRL_SHIFT_END = 0x416;
constexpr KeyCode CODE_ALT_SHIFT_LEFT = 0x431;
constexpr KeyCode CODE_ALT_SHIFT_RIGHT = 0x432;
constexpr KeyCode CODE_ALT_SHIFT_UP = 0x433;
constexpr KeyCode CODE_ALT_SHIFT_DOWN = 0x434;
constexpr KeyCode CODE_SHIFT_UP = 0x453;
constexpr KeyCode CODE_SHIFT_DOWN = 0x454;
constexpr KeyCode CODE_SHIFT_HOME = 0x455;
constexpr KeyCode CODE_SHIFT_END = 0x456;
constexpr KeyCode CODE_SHIFT_PAGEUP = 0x457;
constexpr KeyCode CODE_SHIFT_PAGEDOWN = 0x458;
constexpr KeyCode CODE_FOCUS_IN = 0x491;
constexpr KeyCode CODE_FOCUS_OUT = 0x499;

constexpr KeyCode CODE_INJECTED_NEXT = 0x4EA; ///< In the queue: go on with a bound string.
constexpr KeyCode CODE_INJECTED_MISSING_BRACE = 0x4EB;
constexpr KeyCode CODE_INJECTED_COMMAND = 0x4EC; ///< A bound string named a function in braces.
constexpr KeyCode CODE_INJECTED_UNKNOWN = 0x4EF;
constexpr KeyCode CODE_INDENT_MARKED = 0x4F1; ///< Tab while the mark is on another line.
constexpr KeyCode CODE_PASTE_MARK = 0x4FB;    ///< Either end of a bracketed paste.
constexpr KeyCode CODE_UNKNOWN_SEQUENCE = 0x4FC;

/// A decoded key, with the circumstances that decide what it means.
struct Keystroke {
    KeyCode code = CODE_NONE;
    bool had_meta = false;
    bool shifted = false;

    /// A bracketed paste has begun, with this key or before it, and not yet ended.
    bool in_paste = false;

    /// Whether this is a byte of text and not a key at all.
    constexpr bool is_typed_text() const { return !had_meta && code >= 0x20 && code <= 0xFF; }
};

} // namespace vesk
