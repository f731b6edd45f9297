// Handing the terminal back to the shell for a while.
#pragma once

namespace vesk {

/// Returns when the editor has been continued.
void stop_for_shell();

void cmd_suspend();

/// For those who press ^Z expecting it to suspend.
void hint_suspend_keys();

} // namespace vesk
