#include "terminal/key_aliases.hpp"

#include "core/base/options.hpp"
#include "terminal/curses.hpp"
#include "terminal/terminal_modes.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace vesk {
namespace {

struct ModifiedKey {
    const char* capability;
    KeyCode code;
};

struct Alias {
    KeyCode from, to;
};

// clang-format off
constexpr ModifiedKey modified_keys[] = {
    {"kLFT5", CODE_CTRL_LEFT},       {"kRIT5", CODE_CTRL_RIGHT},
    {"kUP5", CODE_CTRL_UP},          {"kDN5", CODE_CTRL_DOWN},
    {"kHOM5", CODE_CTRL_HOME},       {"kEND5", CODE_CTRL_END},
    {"kDC5", CODE_CTRL_DELETE},      {"kDC6", CODE_CTRL_SHIFT_DELETE},
    {"kUP", CODE_SHIFT_UP},          {"kDN", CODE_SHIFT_DOWN},
    {"kLFT6", CODE_CTRL_SHIFT_LEFT}, {"kRIT6", CODE_CTRL_SHIFT_RIGHT},
    {"kUP6", CODE_CTRL_SHIFT_UP},    {"kDN6", CODE_CTRL_SHIFT_DOWN},
    {"kHOM6", CODE_CTRL_SHIFT_HOME}, {"kEND6", CODE_CTRL_SHIFT_END},
    {"kLFT3", CODE_ALT_LEFT},        {"kRIT3", CODE_ALT_RIGHT},
    {"kUP3", CODE_ALT_UP},           {"kDN3", CODE_ALT_DOWN},
    {"kHOM3", CODE_ALT_HOME},        {"kEND3", CODE_ALT_END},
    {"kPRV3", CODE_ALT_PAGEUP},      {"kNXT3", CODE_ALT_PAGEDOWN},
    {"kIC3", CODE_ALT_INSERT},       {"kDC3", CODE_ALT_DELETE},
    {"kLFT4", CODE_ALT_SHIFT_LEFT},  {"kRIT4", CODE_ALT_SHIFT_RIGHT},
    {"kUP4", CODE_ALT_SHIFT_UP},     {"kDN4", CODE_ALT_SHIFT_DOWN},
    {"kxIN", CODE_FOCUS_IN},         {"kxOUT", CODE_FOCUS_OUT},
};

constexpr Alias shifted_aliases[] = {
    {KEY_SLEFT, KEY_LEFT},      {KEY_SRIGHT, KEY_RIGHT},
    {KEY_SR, KEY_UP},           {CODE_SHIFT_UP, KEY_UP},
    {KEY_SF, KEY_DOWN},         {CODE_SHIFT_DOWN, KEY_DOWN},
    {KEY_SHOME, KEY_HOME},      {CODE_SHIFT_HOME, KEY_HOME},      {CODE_ALT_SHIFT_LEFT, KEY_HOME},
    {KEY_SEND, KEY_END},        {CODE_SHIFT_END, KEY_END},        {CODE_ALT_SHIFT_RIGHT, KEY_END},
    {KEY_SPREVIOUS, KEY_PPAGE}, {CODE_SHIFT_PAGEUP, KEY_PPAGE},   {CODE_ALT_SHIFT_UP, KEY_PPAGE},
    {KEY_SNEXT, KEY_NPAGE},     {CODE_SHIFT_PAGEDOWN, KEY_NPAGE}, {CODE_ALT_SHIFT_DOWN, KEY_NPAGE},
    {CODE_CTRL_SHIFT_LEFT, CODE_CTRL_LEFT}, {CODE_CTRL_SHIFT_RIGHT, CODE_CTRL_RIGHT},
    {CODE_CTRL_SHIFT_UP, CODE_CTRL_UP},     {CODE_CTRL_SHIFT_DOWN, CODE_CTRL_DOWN},
    {CODE_CTRL_SHIFT_HOME, CODE_CTRL_HOME}, {CODE_CTRL_SHIFT_END, CODE_CTRL_END},
};

constexpr Alias plain_aliases[] = {
    {CODE_DEL, KEY_BACKSPACE},  {KEY_EOL, CODE_CTRL_END},
    {KEY_A1, KEY_HOME},         {KEY_A3, KEY_PPAGE}, {KEY_C1, KEY_END}, {KEY_C3, KEY_NPAGE},
    {KEY_BTAB, CODE_SHIFT_TAB}, {KEY_SDC, CODE_SHIFT_DELETE}, {KEY_SCANCEL, KEY_CANCEL},
    {KEY_SUSPEND, control_key('Z')}, {KEY_SSUSPEND, control_key('Z')},
    {KEY_B2, CODE_NONE},        {KEY_BEG, CODE_NONE},       {KEY_SBEG, CODE_NONE},
    {KEY_RESIZE, CODE_NONE},    {CODE_FOCUS_IN, CODE_NONE}, {CODE_FOCUS_OUT, CODE_NONE},
};

constexpr Alias swapped_deletion_keys[] = {{KEY_DC, KEY_BACKSPACE}, {KEY_BACKSPACE, KEY_DC}};

// A Linux console sends the same sequence whatever modifiers are down.
constexpr Alias console_alt_keys[] = {
    {KEY_DC, CODE_ALT_DELETE},    {KEY_IC, CODE_ALT_INSERT},
    {KEY_UP, CODE_ALT_UP},        {KEY_DOWN, CODE_ALT_DOWN},
    {KEY_HOME, CODE_ALT_HOME},    {KEY_END, CODE_ALT_END},
    {KEY_PPAGE, CODE_ALT_PAGEUP}, {KEY_NPAGE, CODE_ALT_PAGEDOWN},
};

constexpr Alias console_ctrl_keys[] = {
    {KEY_LEFT, CODE_CTRL_LEFT}, {KEY_RIGHT, CODE_CTRL_RIGHT},
    {KEY_UP, CODE_CTRL_UP},     {KEY_DOWN, CODE_CTRL_DOWN},
    {KEY_HOME, CODE_CTRL_HOME}, {KEY_END, CODE_CTRL_END},
    {KEY_DC, CODE_CTRL_DELETE},
};

constexpr Alias console_shift_alt_keys[] = {
    {KEY_UP, KEY_PPAGE}, {KEY_DOWN, KEY_NPAGE}, {KEY_LEFT, KEY_HOME}, {KEY_RIGHT, KEY_END},
};
// clang-format on

// From the codes that this terminal's description gives the modified keys, to the editor's own.
std::array<Alias, std::size(modified_keys)> terminal_aliases{};

KeyCode translate(KeyCode code, std::span<const Alias> aliases)
{
    const auto found = std::ranges::find(aliases, code, &Alias::from);
    return found == aliases.end() ? code : found->to;
}

Keystroke with_console_modifiers(Keystroke key, int modifiers)
{
    const bool shift = (modifiers & CONSOLE_SHIFT) != 0;
    if (shift && key.code == '\t') {
        key.code = CODE_SHIFT_TAB;
    } else if (key.code == KEY_DC && modifiers == CONSOLE_SHIFT) {
        key.code = CODE_SHIFT_DELETE;
    } else if (key.code == KEY_DC && modifiers == (CONSOLE_SHIFT | CONSOLE_CTRL)) {
        key.code = CODE_CTRL_SHIFT_DELETE;
    } else {
        key.shifted = key.shifted || (shift && !key.had_meta);
        if (modifiers == CONSOLE_ALT)
            key.code = translate(key.code, console_alt_keys);
        if (modifiers & CONSOLE_CTRL)
            key.code = translate(key.code, console_ctrl_keys);
        if (shift && (modifiers & CONSOLE_ALT))
            key.code = translate(key.code, console_shift_alt_keys);
    }
    return key;
}

// The code under which curses delivers the key of a capability, or else `fallback`.
KeyCode keycode_for_capability(const char* capability, KeyCode fallback)
{
    const char* sequence = find_terminal_sequence(capability);
    const KeyCode code = sequence ? key_defined(sequence) : 0;
    return code > 0 ? code : fallback;
}

} // namespace

const char* find_terminal_sequence(const char* capability)
{
    const char* sequence = tigetstr(capability);
    return reinterpret_cast<std::intptr_t>(sequence) == -1 ? nullptr : sequence;
}

void learn_modified_key_codes()
{
    std::ranges::transform(modified_keys, terminal_aliases.begin(), [](ModifiedKey key) {
        return Alias{keycode_for_capability(key.capability, key.code), key.code};
    });
}

Keystroke normalize_key(Keystroke key, int console_modifiers)
{
    key.code = translate(key.code, terminal_aliases);
    if (key.code > KEY_F(highest_function_key) && key.code <= KEY_F(63))
        key.code = CODE_UNKNOWN_SEQUENCE;
    key = with_console_modifiers(key, console_modifiers);

    if (const KeyCode unshifted = translate(key.code, shifted_aliases); unshifted != key.code) {
        key.code = unshifted;
        key.shifted = true;
    }
    key.code = translate(key.code, plain_aliases);
    if (is_set(FLAG_REBINDDELETE))
        key.code = translate(key.code, swapped_deletion_keys);
    return key;
}

} // namespace vesk
