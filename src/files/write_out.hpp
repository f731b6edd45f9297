// Deciding where and how the current buffer is saved: the Write Out prompt and its safety
// questions.
#pragma once

namespace vesk {

enum class SaveOccasion {
    write_out, ///< Always asks for a name; writes the marked region if there is one.
    save,      ///< Asks only when the buffer has no name.
    exit,      ///< Asks unless the buffer has a name and FLAG_SAVEONEXIT is on.
};

enum class SaveOutcome {
    not_saved, ///< Cancelled at the prompt, or the write failed.
    settled,   ///< Written, or the user chose to leave a file that has changed on disk alone.
    discard,   ///< The user wants the buffer closed unsaved.
};

SaveOutcome ask_and_save_buffer(SaveOccasion occasion);

void cmd_writeout();
void cmd_savefile();

} // namespace vesk
