// Asks Linux what a process is doing, so that tests can wait for the editor to be idle without
// sleeping and without any help from it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>

namespace vesk::test {

enum class Activity {
    running,
    /// Asleep in poll() on exactly two descriptors, of which the first is standard input.
    awaiting_key,
    /// Asleep for any other reason: a pause, a child, a pipe.
    blocked,
    stopped,
};

Activity probe_activity(pid_t pid);

/// User plus system time so far.
std::chrono::nanoseconds probe_processor_time(pid_t pid);

/// The most resident memory so far, in bytes.
std::size_t probe_peak_memory(pid_t pid);

} // namespace vesk::test
