/*
 * Turns signals into atomic flags plus a byte in a pipe, and lets ordinary code act on them later.
 * wait_for_event polls the pipe beside the caller's descriptors, so a signal that lands just
 * before the wait still ends it. A termination also starts an alarm that repeats until the program
 * has ended, while a crash exits straight from its handler. The handlers have to be installed
 * before the first wait, since that is when the pipe is made.
 */
#include "core/app/signals.hpp"

#include "core/app/exit.hpp"
#include "core/app/suspension.hpp"
#include "core/base/descriptor.hpp"
#include "core/base/regex.hpp"
#include "terminal/terminal_modes.hpp"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace vesk {
namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned seconds_of_grace = 1;

std::atomic<bool> resize_pending, stop_pending, termination_pending;
std::atomic<bool> catching_sigint, sigint_received;

// Every handler writes a byte into this, and every wait watches it.
Pipe wake_up_pipe;

// The crash may be that the ordinary stack has run out.
std::array<char, std::size_t{256} * 1024> crash_stack;

void note_termination()
{
    // Only the first notice starts the alarm. A SIGTERM half a second after a SIGHUP would
    // otherwise push the deadline back, because alarm() replaces the one that is running.
    if (!termination_pending.exchange(true))
        alarm(seconds_of_grace);

    // In the background, each touch of the terminal would stop the editor short of the rescue.
    std::signal(SIGTTOU, SIG_IGN);
    std::signal(SIGTTIN, SIG_IGN);
}

void note_signal(int number)
{
    if (number == SIGHUP || number == SIGTERM)
        note_termination();
    else if (number == SIGWINCH || number == SIGCONT)
        resize_pending = true;
    else if (number == SIGTSTP)
        stop_pending = true;
    else if (number == SIGINT && catching_sigint)
        sigint_received = true;

    // A full pipe will wake the editor just as well.
    const int interrupted_errno = errno;
    // write() may change errno, and the interrupted code may be between a failed call and its look
    // at errno.
    [[maybe_unused]] const ssize_t written = write(wake_up_pipe.writing_end.number(), "", 1);
    errno = interrupted_errno;
}

void free_stalled_terminal()
{
    // With a timeout of zero, poll() returns 0 just when the terminal cannot take output now.
    // Otherwise nothing is stalled, and queued output must not be thrown away.
    pollfd terminal{STDOUT_FILENO, POLLOUT, 0};
    if (poll(&terminal, 1, 0) != 0)
        return;
    tcflush(STDOUT_FILENO, TCOFLUSH);

    // Only output that the program has stopped can be restarted by it.
    tcflow(STDOUT_FILENO, TCOOFF);
    tcflow(STDOUT_FILENO, TCOON);
}

// Two library calls may never return by themselves: a match, and a write to the terminal.
void on_overdue_termination(int)
{
    if (!termination_pending)
        return;
    const int interrupted_errno = errno;
    free_stalled_terminal();
    // Outside a match the flag is left for the main code to find. The alarm is set again, so a
    // stall that begins later is dealt with too.
    if (regex_is_matching())
        exit_if_terminated();
    alarm(seconds_of_grace);
    errno = interrupted_errno;
}

void on_crash_signal(int number)
{
    exit_fatally("Sorry! Vesk crashed!  Code: %d.  Please report a bug.\n", number);
}

void set_action(int number, void (*handler)(int), int flags = SA_RESTART)
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    // With every signal blocked while a handler runs, one handler does not interrupt another.
    sigfillset(&action.sa_mask);
    sigaction(number, &action, nullptr);
}

void unblock_all_signals()
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

void catch_crashes()
{
    stack_t stack{};
    stack.ss_sp = crash_stack.data();
    stack.ss_size = crash_stack.size();
    sigaltstack(&stack, nullptr);
    // SA_RESETHAND restores the default action as the handler starts, so a repeat of the same
    // signal is not caught again.
    for (const int number : {SIGSEGV, SIGABRT})
        set_action(number, on_crash_signal, static_cast<int>(SA_RESETHAND | SA_ONSTACK));
}

int milliseconds_until(Deadline deadline)
{
    if (!deadline)
        return -1;
    // Rounded up, because 0.4 ms cut down to 0 would make poll() return at once and a waiting loop
    // spin until the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
    return std::max(static_cast<int>(left.count()), 0);
}

void drain_wake_up_pipe()
{
    char bytes[64];
    // Ends when the pipe is empty, which relies on the reading end being non-blocking. Many
    // waiting bytes count as one wake-up.
    while (read(wake_up_pipe.reading_end.number(), bytes, sizeof bytes) > 0) {
    }
}

} // namespace

void install_signal_handlers()
{
    if (auto pipe = make_pipe())
        wake_up_pipe = std::move(*pipe);
    // The pipe must be ready before any handler can write to it. A blocking writing end could hang
    // a handler on a full pipe.
    wake_up_pipe.reading_end.set_blocking(false);
    wake_up_pipe.writing_end.set_blocking(false);

    // SIGCHLD sets no flag in note_signal; its byte in the pipe is what ends the wait.
    for (const int number : {SIGHUP, SIGTERM, SIGINT, SIGWINCH, SIGTSTP, SIGCONT, SIGCHLD})
        set_action(number, note_signal);
    set_action(SIGALRM, on_overdue_termination);

    // A closed pipe and a file size limit then make a write fail like any other.
    for (const int number : {SIGQUIT, SIGPIPE, SIGXFSZ})
        set_action(number, SIG_IGN);

    if (!std::getenv("VESK_NOCATCH"))
        catch_crashes();
    // A blocked mask can be inherited from the parent process. It is lifted last, so that a signal
    // already pending meets its new handler.
    unblock_all_signals();
}

void restore_default_signals()
{
    // exec() resets caught signals by itself but keeps ignored ones ignored, such as SIGPIPE here.
    // The calls for SIGKILL and SIGSTOP fail harmlessly.
    for (int number = 1; number < NSIG; ++number)
        set_action(number, SIG_DFL);
    unblock_all_signals();
}

bool take_resize_notice()
{
    return resize_pending.exchange(false);
}

bool termination_requested()
{
    return termination_pending;
}

void exit_if_terminated()
{
    if (termination_pending)
        exit_fatally("Received SIGHUP or SIGTERM\n");
}

CatchingSigint::CatchingSigint()
{
    // The flag goes up before the keys change, since note_signal drops a SIGINT while it is down.
    // The destructor undoes this in reverse and then forgets any ^C that came.
    catching_sigint = true;
    set_signal_keys(true);
}

CatchingSigint::~CatchingSigint()
{
    set_signal_keys(false);
    catching_sigint = false;
    sigint_received = false;
}

bool interrupted()
{
    return sigint_received || termination_pending;
}

Deadline deadline_after(std::chrono::milliseconds delay)
{
    return Clock::now() + delay;
}

bool has_passed(Deadline deadline)
{
    return deadline && Clock::now() >= *deadline;
}

void wait_for_event(std::span<pollfd> watched, Deadline deadline)
{
    // Room for two descriptors and the pipe; a longer span would overrun the array.
    std::array<pollfd, 3> all{};
    std::ranges::copy(watched, all.begin());
    pollfd& wake_up = all[watched.size()] = {wake_up_pipe.reading_end.number(), POLLIN, 0};

    poll(all.data(), watched.size() + 1, milliseconds_until(deadline));
    for (std::size_t i = 0; i < watched.size(); ++i)
        watched[i].revents = all[i].revents;

    if (wake_up.revents != 0)
        drain_wake_up_pipe();
    // Done here and not in the handler, because stopping uses curses and stdio, which a signal
    // handler may not call.
    if (stop_pending.exchange(false))
        stop_for_shell();
}

void pause_for(std::chrono::milliseconds delay)
{
    // The deadline is fixed once, so the waits that other signals cut short do not add up to a
    // longer pause.
    const Deadline deadline = deadline_after(delay);
    while (!has_passed(deadline) && !termination_pending)
        wait_for_event({}, deadline);
}

} // namespace vesk
