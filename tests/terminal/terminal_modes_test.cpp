/*
 * Checks the terminal settings at the start, after a resize and after quitting, both with -p,
 * which leaves IXON set, and with -w, where it is cleared.
 */
#include "support/cases.hpp"

namespace vesk::test {
namespace {

void expect_raw(const Editor& editor, bool flow_control)
{
    const termios modes = editor.terminal_modes();
    EXPECT_EQ(modes.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0U);
    EXPECT_EQ(modes.c_oflag & OPOST, 0U);
    // ICRNL has to be off in both cases, or Enter could not be told from ^J.
    EXPECT_EQ(modes.c_iflag & (ICRNL | IXON), flow_control ? IXON : 0U);
    EXPECT_TRUE(editor.screen().brackets_pastes());
}

TEST(TerminalModes, RawThroughoutAndRestoredAtTheEnd)
{
    for (const bool preserve : {false, true}) {
        Editor editor{{.args = {preserve ? "-p" : "-w"}, .text = "a\n"}};
        expect_raw(editor, preserve);
        editor.resize({10, 40});
        expect_raw(editor, preserve);

        editor.press("^X");
        EXPECT_TRUE(editor.terminal_is_restored());
    }
}

} // namespace
} // namespace vesk::test
