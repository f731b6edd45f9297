#include "files/child_process.hpp"

#include "core/app/signals.hpp"
#include "core/base/words.hpp"
#include "terminal/layout.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/terminal_modes.hpp"

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace vesk {
namespace {

constexpr int exit_code_not_executed = 9;

// Writes text into a pipe as fast as the pipe takes it, without ever waiting.
class Feeder {
public:
    Feeder(Region text, Descriptor pipe) : text_{text, FORMAT_UNIX}, pipe_{std::move(pipe)}
    {
        pipe_.set_blocking(false);
    }

    const Descriptor& pipe() const { return pipe_; }
    bool failed() const { return failed_; }

    void feed()
    {
        while (!failed_) {
            if (unwritten_.empty())
                unwritten_ = text_.next_block();
            if (unwritten_.empty())
                break;

            const ssize_t count = write(pipe_.number(), unwritten_.data(), unwritten_.size());
            if (count >= 0)
                unwritten_.remove_prefix(count);
            else if (errno == EAGAIN || errno == EINTR)
                return;
            else
                failed_ = true;
        }
        pipe_.close();
    }

private:
    LineEncoder text_;
    Descriptor pipe_;
    std::string_view unwritten_;
    bool failed_ = false;
};

void close_all_but_standard_descriptors()
{
#ifdef SYS_close_range
    if (syscall(SYS_close_range, STDERR_FILENO + 1, ~0U, 0) == 0)
        return;
#endif
    for (int number = STDERR_FILENO + 1; number < FD_SETSIZE; ++number)
        close(number);
}

[[noreturn]] void become_child(const std::string& program, char* const* arguments,
                               const Descriptor& input, const Descriptor& output)
{
    restore_default_signals();
    const auto redirect = [](const Descriptor& from, int to) {
        return !from || dup2(from.number(), to) >= 0;
    };
    if (redirect(input, STDIN_FILENO) && redirect(output, STDOUT_FILENO) &&
        redirect(output, STDERR_FILENO)) {
        close_all_but_standard_descriptors();
        execvp(program.c_str(), arguments);
    }
    _exit(exit_code_not_executed);
}

// Takes the child's ends of the pipes, so that the editor is left without them.
std::optional<pid_t> start_child(const ChildRequest& request, Descriptor input, Descriptor output)
{
    std::vector<std::string> words = request.arguments;
    std::vector<char*> arguments(words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i)
        arguments[i] = words[i].data();

    const pid_t child = fork();
    if (child == 0)
        become_child(request.program, arguments.data(), input, output);
    if (child > 0)
        return child;
    show_status_message(MESSAGE_ERROR, "Could not fork: %s", last_error().message().c_str());
    return std::nullopt;
}

// Goes on until the child has closed both pipes, or the editor is interrupted.
void feed_and_read(std::optional<Feeder>& feeder, Descriptor output, const ByteSink& sink)
{
    std::array<char, io_block_size> block;
    while (!interrupted() && (output || (feeder && feeder->pipe()))) {
        pollfd pipes[] = {{output.number(), POLLIN, 0},
                          {feeder ? feeder->pipe().number() : -1, POLLOUT, 0}};
        wait_for_event(pipes);
        if (pipes[1].revents != 0)
            feeder->feed();
        if (pipes[0].revents == 0)
            continue;

        const ssize_t count = read(output.number(), block.data(), block.size());
        if (count > 0)
            sink({block.data(), static_cast<std::size_t>(count)});
        else if (count == 0 || errno != EINTR)
            output.close();
    }
}

std::optional<int> wait_for_exit(pid_t child)
{
    int status = 0;
    while (!interrupted()) {
        if (const pid_t ended = waitpid(child, &status, WNOHANG); ended != 0)
            return ended == child && WIFEXITED(status) ? std::optional{WEXITSTATUS(status)}
                                                       : std::nullopt;
        wait_for_event({});
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return std::nullopt;
}

} // namespace

std::optional<ChildOutcome> run_child(const ChildRequest& request)
{
    auto to_child = request.input ? make_pipe() : Pipe{};
    auto from_child = request.output ? make_pipe() : Pipe{};
    if (!to_child || !from_child) {
        show_status_message(MESSAGE_ERROR, "Could not create pipe: %s",
                            last_error().message().c_str());
        return std::nullopt;
    }

    // What fits in the pipe goes in now, so that a short text is fed however soon the child ends.
    std::optional<Feeder> feeder;
    if (request.input)
        feeder.emplace(*request.input, std::move(to_child->writing_end)).feed();

    const auto child =
        start_child(request, std::move(to_child->reading_end), std::move(from_child->writing_end));
    if (!child)
        return std::nullopt;

    feed_and_read(feeder, std::move(from_child->reading_end), request.output);
    const ChildOutcome outcome{wait_for_exit(*child), !feeder || !feeder->failed()};

    // The child may have changed the terminal's modes, and the user its size.
    if (!termination_requested() && !reinit_screen_after_resize())
        set_terminal_modes();
    return outcome;
}

ChildRequest split_command_into_args(std::string_view command, const std::string& file)
{
    ChildRequest request;
    for (auto word = take_token(command, " "); !word.empty(); word = take_token(command, " "))
        request.arguments.emplace_back(word);
    if (!request.arguments.empty())
        request.program = request.arguments.front();

    // A name must not be mistaken for an option.
    request.arguments.push_back(file.starts_with('-') ? "./" + file : file);
    return request;
}

} // namespace vesk
