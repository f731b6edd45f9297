/*
 * Runs a child program on a pseudo-terminal and tells from the state of its process when it has
 * taken its input. Input is queued and written without blocking, and output is fed to the emulated
 * screen. Waits repeat one round: exchange() moves bytes both ways and notices an end, then the
 * condition is tested, then doze() sleeps. Once has_failed_ is set, waits return false at once.
 * The ended program stays unreaped until the destructor, so pid_ remains valid throughout.
 */
#include "support/session.hpp"

#include "support/failure.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

namespace vesk::test {
namespace {

using namespace std::chrono_literals;

constexpr auto shortest_doze = 20us;
constexpr auto longest_doze = 2000us;

bool is_ready(const OwnedFd& fd, short event)
{
    // The zero timeout makes this a query that returns at once. poll() can also report hang-ups
    // and errors unasked, hence the mask.
    pollfd entry{fd.get(), event, 0};
    return poll(&entry, 1, 0) > 0 && (entry.revents & event);
}

void hand_over(const OwnedFd& fd)
{
    require(fchown(fd.get(), test_user().uid, test_user().gid) == 0, "fchown");
}

void set_window_size(const OwnedFd& terminal, Size size)
{
    winsize window{};
    window.ws_row = static_cast<unsigned short>(size.rows);
    window.ws_col = static_cast<unsigned short>(size.columns);
    // If the size changed, the kernel sends SIGWINCH to the foreground process group, which is how
    // a running program hears of it.
    ioctl(terminal.get(), TIOCSWINSZ, &window);
}

/// As much as the kernel delivers in one piece, never ending inside an escape sequence.
std::string_view next_piece(std::string_view bytes)
{
    constexpr std::size_t most = 1024;
    constexpr std::size_t longest_sequence = 16;
    if (bytes.size() <= most)
        return bytes;
    // With 1500 bytes and the last escape at 1015, 1015 + 16 exceeds 1024, so the piece ends at
    // 1015 and the next starts with the escape. With the escape at 1000 the full 1024 go out. An
    // escape at 0 never cuts, so no piece is empty.
    const std::size_t escape = bytes.substr(0, most).rfind('\x1b');
    return bytes.substr(0,
                        escape != bytes.npos && escape + longest_sequence > most ? escape : most);
}

} // namespace

Session::Session(const Sandbox& sandbox, const Launch& launch) : screen_{launch.size}
{
    // This must come before spawn(): it also records the modes that terminal_is_restored()
    // compares with, while the program cannot have changed them yet.
    open_terminal(launch.size);
    if (launch.piped)
        open_pipe(launch);
    pid_ = spawn(launch, sandbox, slave_.get(), launch.piped ? pipe_out_.get() : slave_.get());
}

Session::~Session()
{
    // Picks up the last output and a sanitizer's report even when no wait ran after the program's
    // end.
    notice_exit();
    // The program is reaped only here, so until now its number cannot have passed to another.
    kill(-pid_, SIGKILL);
    // The group kill fails if no group has this number; this one reaches the program itself.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

void Session::open_terminal(Size size)
{
    // O_NONBLOCK lets read_output() stop when nothing is left, and O_NOCTTY keeps this from
    // becoming the test program's own controlling terminal.
    master_ = OwnedFd{posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK)};
    require(master_.is_open() && grantpt(master_.get()) == 0 && unlockpt(master_.get()) == 0,
            "open a pseudo-terminal");
    // Our copy stays open so that modes and waiting input can be examined, and so that reads from
    // the master do not fail once the program has closed its own.
    slave_ = OwnedFd{open(ptsname(master_.get()), O_RDWR | O_NOCTTY | O_CLOEXEC)};
    require(slave_.is_open(), "open the program's side of a pseudo-terminal");
    hand_over(slave_);
    set_window_size(master_, size);
    first_modes_ = terminal_modes();
}

// Keeping the reading end open too spares us SIGPIPE.
void Session::open_pipe(const Launch& launch)
{
    int ends[2];
    require(pipe2(ends, O_CLOEXEC) == 0, "pipe");
    pipe_out_ = OwnedFd{ends[0]};
    pipe_in_ = OwnedFd{ends[1]};
    // The flag belongs to the writing end alone; the program's reading end still blocks as usual.
    fcntl(pipe_in_.get(), F_SETFL, O_NONBLOCK);
    hand_over(pipe_out_);
    unsent_piped_ = *launch.piped;
    hold_pipe_open_ = launch.hold_pipe_open;
}

void Session::press(std::string_view keys)
{
    // The keys are translated before the first is sent, so all follow the cursor key mode of that
    // moment.
    for (const Keystroke& key : parse_keys(keys, screen_.cursor_keys())) {
        send_bytes(key.bytes);
        if (!settle_after(key.name))
            return;
    }
}

void Session::type(std::string_view bytes)
{
    send_bytes(bytes);
    settle_after("a burst of bytes");
}

void Session::paste(std::string_view text)
{
    type(std::string{"\x1b[200~"}.append(text).append("\x1b[201~"));
}

void Session::resize(Size size)
{
    // Output for the old size is shown first. The screen then changes before the program is told,
    // so that its redrawing lands on the new, blank screen.
    read_output();
    screen_.resize(size);
    set_window_size(master_, size);
    settle_after("a resize");
}

void Session::signal(int number)
{
    send_signal(number);
    settle_after("a signal");
}

void Session::send(std::string_view keys)
{
    std::string bytes;
    for (const Keystroke& key : parse_keys(keys, screen_.cursor_keys()))
        bytes += key.bytes;
    send_bytes(bytes);
}

void Session::send_bytes(std::string_view bytes)
{
    if (has_ended())
        fail("The program ended, with status " + std::to_string(*exit_status_) +
             ", before all keys were pressed");
    unsent_keys_ += bytes;
    // Tried at once, since send() and its like do no wait that would carry the bytes out.
    write_keys();
}

void Session::send_signal(int number)
{
    kill(pid_, number);
}

void Session::close_pipe()
{
    hold_pipe_open_ = false;
    // Closes the pipe now if all has been written; otherwise the exchange that writes the rest
    // closes it.
    write_pipe();
}

void Session::hang_up()
{
    read_output();
    master_.close();
}

bool Session::settle()
{
    return wait_until([this] { return is_settled(); }, "the program to want a key");
}

bool Session::settle_after(std::string_view action)
{
    return wait_until([this] { return is_settled(); },
                      std::string{"the program to want a key after "}.append(action));
}

bool Session::wait_for_text(std::string_view text)
{
    return wait_until([&] { return screen_.contains(text); },
                      std::string{"the text: "}.append(text));
}

bool Session::wait_until_blocked()
{
    // Unlike in settle(), an end does not satisfy this condition, so it fails the wait.
    return wait_until(
        [this] { return input_is_consumed() && probe_activity(pid_) == Activity::blocked; },
        "the program to block");
}

int Session::wait_for_exit()
{
    wait_until([this] { return has_ended(); }, "the program to end");
    return exit_status_.value_or(-1);
}

bool Session::wait_until(const std::function<bool()>& condition, std::string_view what)
{
    const auto give_up = std::chrono::steady_clock::now() + deadline_;
    // Pauses grow by half: 20, 30, 45, 67, 100 and so on, up to 2000 microseconds. Quick answers
    // are seen quickly, and long waits cost little processor time.
    for (auto pause = shortest_doze; !has_failed_; pause = std::min(pause * 3 / 2, longest_doze)) {
        // Taken before the exchange, so the condition is tested once more after the deadline
        // before the wait fails.
        const bool too_late = std::chrono::steady_clock::now() > give_up;
        exchange();
        if (condition()) {
            // The program may have written more just before it fell asleep.
            read_output();
            return true;
        }
        // Tested after the condition, so a wait that the ended program's last output satisfies
        // still succeeds.
        if (too_late || has_ended())
            fail(std::string{"Waited in vain for "}.append(what));
        doze(pause);
    }
    return false;
}

bool Session::is_stopped() const
{
    return probe_activity(pid_) == Activity::stopped;
}

termios Session::terminal_modes() const
{
    termios modes{};
    tcgetattr(slave_.get(), &modes);
    return modes;
}

bool Session::terminal_is_restored() const
{
    // The modes are read afresh, but the screen's part is only as recent as the last output read.
    const termios now = terminal_modes();
    return now.c_iflag == first_modes_.c_iflag && now.c_oflag == first_modes_.c_oflag &&
           now.c_cflag == first_modes_.c_cflag && now.c_lflag == first_modes_.c_lflag &&
           std::ranges::equal(now.c_cc, first_modes_.c_cc) && screen_.cursor_visible() &&
           !screen_.on_alternate_screen() && !screen_.brackets_pastes() &&
           screen_.cursor_keys() == CursorKeys::normal;
}

void Session::exchange()
{
    write_keys();
    write_pipe();
    read_output();
    notice_exit();
}

void Session::write_keys()
{
    while (keys_sent_ < unsent_keys_.size()) {
        if (!is_ready(master_, POLLOUT))
            return;
        const auto piece = next_piece(std::string_view{unsent_keys_}.substr(keys_sent_));
        const ssize_t written = write(master_.get(), piece.data(), piece.size());
        if (written <= 0)
            return;
        // A write may take only part of a piece. The string is cleared when all is out, so until
        // then a non-empty unsent_keys_ means that keys are waiting.
        keys_sent_ += written;
    }
    unsent_keys_.clear();
    keys_sent_ = 0;
}

void Session::write_pipe()
{
    if (!pipe_in_.is_open())
        return;
    const ssize_t written = write(pipe_in_.get(), unsent_piped_.data(), unsent_piped_.size());
    // A full pipe gives -1, which must count as nothing written.
    unsent_piped_.erase(0, std::max<ssize_t>(written, 0));
    if (unsent_piped_.empty() && !hold_pipe_open_)
        pipe_in_.close();
}

void Session::read_output()
{
    // Far more than a terminal holds, but a program that writes for ever must meet the deadline.
    constexpr int most_reads = 256;
    char bytes[4096];
    for (int reads = 0; reads < most_reads; ++reads) {
        const ssize_t length = read(master_.get(), bytes, sizeof bytes);
        if (length <= 0)
            return;
        screen_.feed({bytes, static_cast<std::size_t>(length)});
    }
}

void Session::notice_exit()
{
    siginfo_t end{};
    // WNOWAIT leaves the program unreaped, and WNOHANG leaves si_pid at 0 while it still runs.
    if (has_ended() || waitid(P_PID, pid_, &end, WEXITED | WNOHANG | WNOWAIT) != 0 || !end.si_pid)
        return;
    // Signal 9 gives 137, for example.
    exit_status_ = end.si_code == CLD_EXITED ? end.si_status : 128 + end.si_status;
    read_output();

    if (exit_status_ == sanitizer_exit_status) {
        const std::string& output = screen_.raw_output();
        // The earlier of the two marks counts, and the report starts after the newline or escape
        // before it. If there is none, npos + 1 is 0 and the whole output is shown.
        const std::size_t finding = std::min(output.find("runtime error"), output.find("==ERROR"));
        const std::size_t start = output.find_last_of("\n\x1b", finding) + 1;
        // Set here and not through fail(), so this report appears even after an earlier failure.
        has_failed_ = true;
        report_failure("A sanitizer ended the program:\n" + output.substr(start));
    }
}

void Session::doze(std::chrono::microseconds longest) const
{
    // POLLOUT is asked for only when keys wait; a terminal with room would otherwise end each
    // sleep at once. Likewise poll skips the entry with -1.
    const short wanted = unsent_keys_.empty() ? POLLIN : POLLIN | POLLOUT;
    pollfd entries[] = {{master_.get(), wanted, 0},
                        {unsent_piped_.empty() ? -1 : pipe_in_.get(), POLLOUT, 0}};
    const timespec limit{0, std::chrono::nanoseconds{longest}.count()};
    ppoll(entries, std::size(entries), &limit, nullptr);
}

// Input crosses a pseudo-terminal in the background, but polling the far side makes the kernel
// finish delivering it. So if nothing is readable there, the program has taken all of it.
bool Session::input_is_consumed() const
{
    // After hang_up() unsent keys no longer count, as they can go nowhere.
    const bool keys_wait = master_.is_open() && (!unsent_keys_.empty() || is_ready(slave_, POLLIN));
    return !keys_wait && unsent_piped_.empty();
}

bool Session::is_settled() const
{
    if (has_ended())
        return true;
    // In this order: a wait seen after the input has gone cannot be the wait from before it came.
    const bool consumed = input_is_consumed();
    const Activity activity = probe_activity(pid_);
    // A stopped program cannot read, so it counts as settled even with input waiting.
    return activity == Activity::stopped || (consumed && activity == Activity::awaiting_key);
}

void Session::fail(const std::string& message)
{
    // Only the first failure is reported, as later ones mostly follow from it.
    if (!std::exchange(has_failed_, true))
        report_failure(message);
}

} // namespace vesk::test
