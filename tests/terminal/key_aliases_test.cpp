/*
 * Checks how normalize_key folds the modifier bits of the Linux console into a plain key code,
 * giving one code and a shifted flag.
 */
#include "terminal/key_aliases.hpp"

#include "terminal/terminal_modes.hpp"

#include <gtest/gtest.h>

#include "terminal/curses.hpp"

namespace vesk::test {
namespace {

TEST(KeyAliases, ConsoleModifiersChangeAPlainKey)
{
    // Shift on Tab or Delete picks another code and leaves the flag off, whereas on a cursor key
    // it sets the flag. Alt alone leaves KEY_LEFT as it is, but Shift and Alt with KEY_DOWN give a
    // shifted KEY_NPAGE.
    const struct {
        KeyCode plain;
        int modifiers;
        KeyCode code;
        bool shifted = false;
    } rows[] = {
        {'\t', CONSOLE_SHIFT, CODE_SHIFT_TAB},
        {KEY_DC, CONSOLE_SHIFT, CODE_SHIFT_DELETE},
        {KEY_DC, CONSOLE_SHIFT | CONSOLE_CTRL, CODE_CTRL_SHIFT_DELETE},
        {KEY_DC, CONSOLE_ALT, CODE_ALT_DELETE},
        {KEY_LEFT, CONSOLE_ALT, KEY_LEFT},
        {KEY_UP, CONSOLE_ALT | CONSOLE_CTRL, CODE_CTRL_UP},
        {KEY_LEFT, CONSOLE_SHIFT, KEY_LEFT, true},
        {KEY_END, CONSOLE_SHIFT | CONSOLE_CTRL, CODE_CTRL_END, true},
        {KEY_DOWN, CONSOLE_SHIFT | CONSOLE_ALT, KEY_NPAGE, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message{} << row.plain << " with " << row.modifiers);
        const Keystroke key = normalize_key({row.plain}, row.modifiers);
        EXPECT_EQ(key.code, row.code);
        EXPECT_EQ(key.shifted, row.shifted);
    }
    EXPECT_FALSE(normalize_key({.code = 'a', .had_meta = true}, CONSOLE_SHIFT).shifted);
}

} // namespace
} // namespace vesk::test
