/*
 * Reads a process's entries under /proc and its processor clock to tell whether it runs, is
 * stopped, waits for a key or sleeps on something else. The activity probe takes the same two
 * readings before and after it looks at the system call, and answers "running" when they differ.
 * An entry that cannot be read counts as empty text, which leads to "running" as well.
 */
#include "support/process_probe.hpp"

#include "support/failure.hpp"
#include "support/owned_fd.hpp"
#include "support/sandbox.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/fsuid.h>
#include <sys/syscall.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace vesk::test {
namespace {

/// Root in a container may not look into another user's process, but that user may.
class AsTestUser {
public:
    AsTestUser() { become(test_user()); }
    AsTestUser(const AsTestUser&) = delete;
    AsTestUser& operator=(const AsTestUser&) = delete;
    ~AsTestUser() { become({geteuid(), getegid()}); }

private:
    // Only the filesystem ids of the calling thread change. The effective ids stay as they were,
    // so the destructor can restore from them.
    static void become(User user)
    {
        setfsgid(user.gid);
        setfsuid(user.uid);
    }
};

OwnedFd open_entry(pid_t pid, const char* entry)
{
    const std::string path = "/proc/" + std::to_string(pid) + '/' + entry;
    return OwnedFd{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
}

// A failed open gives descriptor -1, on which read() fails too, so both cases end in an empty
// string.
std::string read_entry(pid_t pid, const char* entry)
{
    char bytes[8192];
    const ssize_t length = read(open_entry(pid, entry).get(), bytes, sizeof bytes);
    return length > 0 ? std::string(bytes, length) : std::string{};
}

std::string field_of(const std::string& status, const std::string& name)
{
    // The line break in front ties the label to the start of a line, so the tail of a longer label
    // does not match.
    const std::size_t label = status.find('\n' + name + ":\t");
    if (label == std::string::npos)
        return {};
    const std::size_t start = status.find('\t', label) + 1;
    return status.substr(start, status.find('\n', start) - start);
}

// Every sleep adds to the count of voluntary switches, so two equal schedules belong to one sleep.
struct Schedule {
    std::string state;
    std::string times_slept;

    bool operator==(const Schedule&) const = default;
};

Schedule read_schedule(pid_t pid)
{
    const std::string status = read_entry(pid, "status");
    return {field_of(status, "State"), field_of(status, "voluntary_ctxt_switches")};
}

bool is_poll(long call)
{
#ifdef SYS_poll
    if (call == SYS_poll)
        return true;
#endif
    // A poll with a time limit goes on under another number after a stop.
    return call == SYS_ppoll || call == SYS_restart_syscall;
}

Activity reason_for_sleep(pid_t pid)
{
    const AsTestUser guard;
    long call = 0;
    unsigned long address = 0;
    unsigned long count = 0;
    // For a running process the entry holds a word and no numbers, so nothing is converted.
    if (std::sscanf(read_entry(pid, "syscall").c_str(), "%ld %lx %lx", &call, &address, &count) < 3)
        return Activity::running;
    if (!is_poll(call) || count != 2)
        return Activity::blocked;

    pollfd first{.fd = -1, .events = 0, .revents = 0};
    // The address is one in the other process, so it serves as the offset into that process's
    // memory.
    if (pread(open_entry(pid, "mem").get(), &first, sizeof first, static_cast<off_t>(address)) < 0)
        return Activity::running;
    return first.fd == STDIN_FILENO ? Activity::awaiting_key : Activity::blocked;
}

} // namespace

Activity probe_activity(pid_t pid)
{
    const Schedule before = read_schedule(pid);
    if (before.state.starts_with('T'))
        return Activity::stopped;
    if (!before.state.starts_with('S'))
        return Activity::running;
    const Activity reason = reason_for_sleep(pid);
    // The readings are taken one after another, and count only if they are of the same sleep.
    return read_schedule(pid) == before ? reason : Activity::running;
}

std::chrono::nanoseconds probe_processor_time(pid_t pid)
{
    clockid_t clock{};
    timespec used{};
    require(clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &used) == 0,
            "read the processor time");
    return std::chrono::seconds{used.tv_sec} + std::chrono::nanoseconds{used.tv_nsec};
}

std::size_t probe_peak_memory(pid_t pid)
{
    // The value looks like "  5120 kB": strtoul skips the blanks and stops at the unit, giving
    // 5242880 bytes.
    const std::string kibibytes = field_of(read_entry(pid, "status"), "VmHWM");
    return std::strtoul(kibibytes.c_str(), nullptr, 10) * 1024;
}

} // namespace vesk::test
