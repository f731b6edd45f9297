/*
 * Starts a program on a terminal inside a sandbox. spawn() forks, and the child prepares its
 * environment, signals, streams, directory, limits and user before it becomes the program. A
 * close-on-exec pipe tells the parent how that went: a failed step sends errno through it, while a
 * successful exec closes it without a word.
 */
#include "support/launch.hpp"

#include "support/failure.hpp"
#include "support/owned_fd.hpp"

#include <fcntl.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace vesk::test {
namespace {

void replace_environment(const Environment& changes, const Sandbox& sandbox)
{
    const std::string reporting = "color=never:exitcode=" + std::to_string(sanitizer_exit_status);
    Environment variables{
        {"PATH", "/usr/local/bin:/usr/bin:/bin"},
        {"SHELL", "/bin/sh"},
        {"TERM", "xterm-256color"},
        {"LC_ALL", "C.UTF-8"},
        {"HOME", sandbox.path("../home")},
        {"TMPDIR", sandbox.path("../tmp")},
        {"XDG_CONFIG_HOME", sandbox.path("../xdg")},
        // A key's bytes always arrive together, so curses need not wait long after an Escape.
        {"ESCDELAY", "1"},
        {"ASAN_OPTIONS", reporting + ":handle_abort=1:print_legend=0"},
        {"UBSAN_OPTIONS", reporting + ":print_stacktrace=1"},
    };
    // A change replaces the default of the same name, and one without a value removes the
    // variable, as the last loop skips it.
    for (const auto& [name, value] : changes)
        variables[name] = value;

    clearenv();
    for (const auto& [name, value] : variables)
        if (value)
            setenv(name.c_str(), value->c_str(), true);
}

// Ignored and blocked signals are inherited, from whatever started the tests.
void reset_signals()
{
    for (int number = 1; number < NSIG; ++number)
        std::signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

bool attach(int terminal, int input)
{
    // setsid() must come first, since only a session leader without a terminal can take one as its
    // controlling terminal. The copies made by dup2() stay open across the exec.
    return setsid() >= 0 && ioctl(terminal, TIOCSCTTY, 0) == 0 && dup2(input, STDIN_FILENO) >= 0 &&
           dup2(terminal, STDOUT_FILENO) >= 0 && dup2(terminal, STDERR_FILENO) >= 0;
}

bool apply(const Limit& limit)
{
    const rlimit both{limit.value, limit.value};
    return setrlimit(limit.resource, &both) == 0;
}

bool drop_privileges()
{
    const User user = test_user();
    // The user goes last: once root is given up, the groups could no longer be changed. A process
    // that is not root has nothing to drop.
    return geteuid() != 0 ||
           (setgroups(0, nullptr) == 0 && setgid(user.gid) == 0 && setuid(user.uid) == 0);
}

/// Returns only on failure, with errno set.
void become_program(const Launch& launch, const Sandbox& sandbox, int terminal, int input)
{
    // Opened now, because the test user may be unable to reach the build directory.
    const bool is_path = launch.program.find('/') != std::string::npos;
    const OwnedFd executable{is_path ? open(launch.program.c_str(), O_RDONLY | O_CLOEXEC) : -1};
    if (is_path && !executable.is_open())
        return;

    std::vector<std::string> words = launch.args;
    // Becomes argv[0]. For a program without a slash rfind() gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    words.insert(words.begin(), launch.program_name.empty()
                                    ? launch.program.substr(launch.program.rfind('/') + 1)
                                    : launch.program_name);
    std::vector<char*> argv;
    // These pointers lead into the words, so that vector must not change until the exec.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    replace_environment(launch.environment, sandbox);
    reset_signals();
    umask(022);
    if (!attach(terminal, input) || chdir(sandbox.path().c_str()) != 0 || !apply({RLIMIT_CORE, 0}))
        return;
    // Marks the descriptors instead of closing them, because the executable and the pipe to the
    // parent are still needed up to the exec.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    // Runs inside the sandbox's directory, but before the limits and the change of user.
    if (launch.in_child)
        launch.in_child();
    for (const Limit& limit : launch.limits)
        if (!apply(limit))
            return;
    if (!drop_privileges())
        return;
    // Comes after drop_privileges() because a change of user clears this setting.
    prctl(PR_SET_PDEATHSIG, SIGKILL);

    if (is_path)
        fexecve(executable.get(), argv.data(), environ);
    else
        execvp(launch.program.c_str(), argv.data());
}

} // namespace

pid_t spawn(const Launch& launch, const Sandbox& sandbox, int terminal, int input)
{
    int ends[2];
    require(pipe2(ends, O_CLOEXEC) == 0, "pipe");
    const OwnedFd verdict{ends[0]};
    OwnedFd childs_end{ends[1]};

    const pid_t pid = fork();
    require(pid >= 0, "fork");
    if (pid == 0) {
        become_program(launch, sandbox, terminal, input);
        const int error = errno;
        // _exit() leaves alone the exit handlers and the unwritten output that the fork copied
        // from the parent.
        _exit(write(childs_end.get(), &error, sizeof error) > 0 ? 127 : 126);
    }

    // While the parent held this end open, the read below would not see the end of the pipe after
    // a successful exec, and would wait forever.
    childs_end.close();
    if (int error = 0; read(verdict.get(), &error, sizeof error) > 0)
        report_failure("Cannot start " + launch.program + ": " + std::strerror(error));
    // Returned after a failed start as well, since that child too has to be waited for.
    return pid;
}

std::string editor_path()
{
    const char* chosen = std::getenv("VESK_EXECUTABLE");
    // An absolute path always has a slash, so become_program() opens that very file instead of
    // searching PATH.
    return chosen ? std::filesystem::absolute(chosen).string() : VESK_BUILT_EDITOR;
}

std::string source_path(const std::string& name)
{
    return VESK_SOURCE_DIRECTORY "/" + name;
}

} // namespace vesk::test
