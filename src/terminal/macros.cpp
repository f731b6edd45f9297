#include "terminal/macros.hpp"

#include "core/base/options.hpp"
#include "terminal/key_queue.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/title_bar.hpp"

#include <algorithm>
#include <vector>

namespace vesk {
namespace {

bool recording = false;
bool replaying = false;
std::vector<KeyCode> macro_codes;
std::size_t macro_count_before_key = 0;

void cut_off_last_keystroke()
{
    macro_codes.resize(macro_count_before_key);
}

} // namespace

bool macro_recording()
{
    return recording;
}

void note_start_of_burst()
{
    if (count_waiting_keys() == 0)
        replaying = false;
}

void note_start_of_keystroke()
{
    // Keys that a bound string feeds in belong to the keystroke that bound it. Of a burst that
    // was recorded, what has not been taken yet belongs to this keystroke or those after it.
    const std::size_t typed = count_waiting_typed_codes();
    if (typed == count_waiting_keys())
        macro_count_before_key = macro_codes.size() - std::min(typed, macro_codes.size());
}

void append_to_macro(KeyCode code)
{
    if (recording)
        macro_codes.push_back(code);
}

void cmd_recordmacro()
{
    recording = !recording;
    if (recording) {
        macro_codes.clear();
        macro_count_before_key = 0;
        show_status_message(MESSAGE_RESULT, "Recording a macro...");
    } else {
        cut_off_last_keystroke();
        show_status_message(MESSAGE_RESULT, "Stopped recording");
    }
    if (is_set(FLAG_STATEFLAGS))
        draw_title_bar();
}

void cmd_runmacro()
{
    if (recording) {
        show_status_message(MESSAGE_MISTAKE, "Cannot run macro while recording");
        cut_off_last_keystroke();
    } else if (macro_codes.empty()) {
        show_status_message(MESSAGE_MISTAKE, "Macro is empty");
    } else if (replaying) {
        // The key got into the macro at a prompt that did not open this time. Obeying it would
        // never end.
        ring_bell();
    } else {
        replaying = true;
        discard_waiting_keys();
        push_front_keys(macro_codes);
        keys_from_macro = true;
    }
}

} // namespace vesk
