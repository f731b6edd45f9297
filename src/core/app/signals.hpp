// Signals, and all waiting, since a signal can end any wait.
//
// Apart from a crash, a signal only leaves a note and wakes the editor. The note is acted on
// where the buffers are whole: a hang-up ends the program before the next key or the next line of
// a search, and cuts short whatever is being waited for until then. Should that take too long, a
// timer ends it in the middle of a match, or sets a stalled terminal going.
#pragma once

#include <poll.h>

#include <chrono>
#include <optional>
#include <span>

namespace vesk {

void install_signal_handlers();

/// For a child process, between fork() and exec().
void restore_default_signals();

/// Whether the terminal has changed size, or the editor was continued, since the last call.
bool take_resize_notice();

/// Whether a hang-up or a terminate signal has come.
bool termination_requested();

/// Takes the fatal exit if one has.
void exit_if_terminated();

/// While this lives, ^C interrupts instead of being a key.
class [[nodiscard]] CatchingSigint {
public:
    CatchingSigint();
    CatchingSigint(const CatchingSigint&) = delete;
    CatchingSigint& operator=(const CatchingSigint&) = delete;
    ~CatchingSigint();
};

/// Whether to stop reading or waiting: ^C has been caught, or the editor is to end.
bool interrupted();

using Deadline = std::optional<std::chrono::steady_clock::time_point>;

Deadline deadline_after(std::chrono::milliseconds delay);
bool has_passed(Deadline deadline);

/// Sleeps until one of at most two descriptors is ready, a signal comes, a child ends or the
/// deadline passes. A signal that came since the last wait counts too, so none is missed by a
/// caller that checks its conditions and then waits, in a loop.
void wait_for_event(std::span<pollfd> watched, Deadline deadline = {});

/// Cut short only when the editor is to end.
void pause_for(std::chrono::milliseconds delay);

} // namespace vesk
