// A program running on a pseudo-terminal, with the keyboard and the screen in our hands.
//
// Most actions return when the program has settled: it has read all input and waits for a key,
// or it has stopped or ended. The screen changes only during an action or a wait. A wait that
// runs out of time or outlasts the program is a failure, and every later wait gives up at once.
#pragma once

#include "support/launch.hpp"
#include "support/owned_fd.hpp"
#include "support/process_probe.hpp"

#include <termios.h>

#include <chrono>
#include <csignal>

namespace vesk::test {

class Session {
public:
    /// Does not wait. The sandbox must outlive the session.
    Session(const Sandbox& sandbox, const Launch& launch);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    /// Kills the program, and its children, if they are still there.
    ~Session();

    // These settle.

    /// Presses the keys (see key_notation.hpp) one at a time, settling after each.
    void press(std::string_view keys);
    /// Any bytes, as one burst. Beyond a kilobyte they may arrive in pieces, as on a real terminal.
    void type(std::string_view bytes);
    /// The same between the markers of a bracketed paste. A terminal sends "\r" for a line end.
    void paste(std::string_view text);
    void resize(Size size);
    void signal(int number);

    // These do not settle: for long operations, and for catching the program in the act.

    /// All the keys as one burst.
    void send(std::string_view keys);
    void send_bytes(std::string_view bytes);
    void send_signal(int number);
    void close_pipe();
    /// The terminal goes away.
    void hang_up();

    // Waits. Each says whether it got what it waited for.

    bool settle();
    bool wait_for_text(std::string_view text);
    /// Until the program has read all input and sleeps on something else: a pause, a child, a FIFO.
    bool wait_until_blocked();
    bool wait_until(const std::function<bool()>& condition, std::string_view what = "a condition");
    /// The status as a shell gives it: 128 + N after signal N. -1 when the program goes on.
    int wait_for_exit();
    void set_deadline(std::chrono::seconds for_each_wait) { deadline_ = for_each_wait; }

    const Screen& screen() const { return screen_; }
    pid_t pid() const { return pid_; }
    bool has_ended() const { return exit_status_.has_value(); }
    bool is_stopped() const;
    termios terminal_modes() const;
    /// Whether the modes, the screen, the cursor and pasting are as they were before the start.
    bool terminal_is_restored() const;
    /// Of the program itself, without its children; also after its end.
    std::chrono::nanoseconds processor_time() const { return probe_processor_time(pid_); }

private:
    void open_terminal(Size size);
    void open_pipe(const Launch& launch);
    void exchange();
    void write_keys();
    void write_pipe();
    void read_output();
    void notice_exit();
    void doze(std::chrono::microseconds longest) const;
    bool input_is_consumed() const;
    bool is_settled() const;
    bool settle_after(std::string_view action);
    void fail(const std::string& message);

    Screen screen_;
    OwnedFd master_;
    OwnedFd slave_;
    termios first_modes_{};
    std::string unsent_keys_;
    std::size_t keys_sent_ = 0;

    OwnedFd pipe_in_;
    OwnedFd pipe_out_;
    std::string unsent_piped_;
    bool hold_pipe_open_ = false;

    pid_t pid_ = -1;
    std::optional<int> exit_status_;
    std::chrono::seconds deadline_{30};
    bool has_failed_ = false;
};

} // namespace vesk::test
