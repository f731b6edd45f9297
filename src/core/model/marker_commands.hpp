// Commands that do nothing. Keys are bound to them like to any other, and whoever reads the key
// recognises the command by its address and acts on it.
#pragma once

namespace vesk {

using Command = void (*)();

inline void cmd_cancel() {}

// At the search and go-to-line prompts.
inline void cmd_casesens() {}
inline void cmd_regexp() {}
inline void cmd_backwards() {}
inline void cmd_flipreplace() {}
inline void cmd_flipgoto() {}

// At the Write Out prompt.
inline void cmd_dosformat() {}
inline void cmd_macformat() {}
inline void cmd_append() {}
inline void cmd_prepend() {}
inline void cmd_backup() {}
inline void cmd_discardbuffer() {}

// At the insert and execute prompts.
inline void cmd_flipexecute() {}
inline void cmd_flippipe() {}
inline void cmd_flipconvert() {}
inline void cmd_flipnewbuffer() {}

// For bindings that carry an option or a text, and for the ends of a bracketed paste.
inline void cmd_toggle() {}
inline void inject_bound_text() {}
inline void ignore_paste_marker() {}

} // namespace vesk
