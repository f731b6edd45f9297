/*
 * Runs programs as sessions and reads the processor time they have used, so time spent asleep does
 * not count. An editor stays open, and a step costs the difference of two readings; a yardstick
 * command is run to its end and charged as a whole. Samples gathers such values and gives their
 * median.
 */
#include "measure.hpp"

#include "support/failure.hpp"

#include <fcntl.h>

#include <algorithm>

namespace vesk::bench {
namespace {

constexpr std::chrono::seconds longest_step{120};

Milliseconds time_used_by(const Session& session)
{
    return std::chrono::duration<double, std::milli>{session.processor_time()}.count();
}

} // namespace

Running::Running(const Sandbox& sandbox, const std::string& program, std::vector<std::string> args)
    : Session{sandbox, {.program = program, .args = std::move(args)}}
{
    // The deadline comes first, since settling already waits for the program.
    set_deadline(longest_step);
    settle();
    check(!has_ended(), "the program runs");
}

Milliseconds Running::time_so_far() const
{
    return time_used_by(*this);
}

Milliseconds Running::time_of(const std::function<void()>& step) const
{
    const Milliseconds before = time_so_far();
    step();
    return time_so_far() - before;
}

Milliseconds Running::time_of_keys(const std::string& keys)
{
    return time_of([&] { press(keys); });
}

double Running::peak_megabytes() const
{
    return static_cast<double>(test::probe_peak_memory(pid())) / 1e6;
}

void Running::check(bool holds, std::string_view what) const
{
    if (!holds)
        test::report_failure(screen().picture().append("Not true: ").append(what));
}

void Running::check_shows(std::string_view text) const
{
    check(screen().contains(text), std::string{"the screen shows: "}.append(text));
}

Milliseconds time_of_command(const Sandbox& sandbox, const std::string& program,
                             std::vector<std::string> args)
{
    // Emptying the last output is not the command's work.
    sandbox.write("output", "");
    // The write above has made sure that `output` exists, as this open does not create it. The
    // copy on standard output survives exec, while the first descriptor is closed by it.
    const auto redirect = [] { dup2(open("output", O_WRONLY | O_CLOEXEC), STDOUT_FILENO); };
    Session command{sandbox, {.program = program, .args = std::move(args), .in_child = redirect}};
    command.set_deadline(longest_step);
    if (command.wait_for_exit() != 0)
        test::report_failure(program + " failed: " + command.screen().printed());
    return time_used_by(command);
}

// Sorts a copy. Needs at least one sample; an even count gives the upper of the middle two, so 50
// values give the 26th.
double Samples::median() const
{
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    return sorted[sorted.size() / 2];
}

} // namespace vesk::bench
