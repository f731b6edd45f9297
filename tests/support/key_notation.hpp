// Turns a line such as "^K ^K Down ^U" into what an xterm sends for each key.
//
// Keys are separated by spaces. A key is one character, or one of
//
//     Enter Tab Bsp Esc Space Up Down Left Right Home End PgUp PgDn Ins Del F1 ... F12
//
// after any of the prefixes "Sh-", "M-" and "^": M-U, Sh-M-U, ^Space, Sh-Tab, Sh-^Right. Text in
// single quotes arrives as one burst; a quote inside it is doubled: 'don''t'. A key or a text may
// be repeated: Down*20.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vesk::test {

/// The arrows, Home and End send other bytes once a program has switched on the keypad.
enum class CursorKeys { normal, application };

struct Keystroke {
    std::string name;
    std::string bytes;
};

/// A mistake in the notation is a failure, and gives no keys at all.
std::vector<Keystroke> parse_keys(std::string_view notation, CursorKeys mode);

} // namespace vesk::test
