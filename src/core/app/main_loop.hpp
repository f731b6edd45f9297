// The keystroke loop: bring the screen up to date, handle one key, and again.
#pragma once

namespace vesk {

[[noreturn]] void run_keystroke_loop();

} // namespace vesk
