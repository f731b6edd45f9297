/*
 * Sends signals to the editor while it types, replaces, saves, searches, reads a pipe or waits,
 * and checks what is left on disk and on the terminal. The first tests describe an Operation,
 * which cut_short_at_random_moments times once with measure() and then kills partway in fresh
 * editors through end_by_force. The Suspension tests stop and continue the editor, directly or
 * under a job-control shell.
 */
#include "support/cases.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <random>

namespace vesk::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t line_count = 20'000;

std::string repeated(std::string_view text, std::size_t times)
{
    std::string whole;
    while (times-- > 0)
        whole += text;
    return whole;
}

// An operation on a buffer that has unsaved text, and the texts it passes through.
struct Operation {
    // The preparation runs to its end before the clock starts and must leave unsaved text. Only
    // the keys are cut short, and passes_through judges the text that is found on disk afterwards.
    std::string text;
    std::string preparation;
    std::string keys;
    std::function<bool(const std::string&)> passes_through;
};

// Signals keep coming, as they do when a terminal closes under a shell.
void end_by_force(Editor& editor, int round)
{
    // With two kinds of signal and an optional hang-up, twelve rounds cover all four combinations:
    // rounds 0 and 6 hang up and send SIGHUP, rounds 3 and 9 hang up and send SIGTERM.
    if (round % 3 == 0)
        editor.hang_up();
    editor.wait_until(
        [&] {
            // This runs again each time the condition is tried, so further signals arrive while
            // the editor is already rescuing its text.
            editor.send_signal(round % 2 == 0 ? SIGHUP : SIGTERM);
            return editor.has_ended();
        },
        "the editor to end");
    EXPECT_EQ(editor.wait_for_exit(), 1);
}

Clock::duration measure(const Operation& operation)
{
    Editor editor{{.text = operation.text}};
    editor.press(operation.preparation);
    const auto start = Clock::now();
    editor.send(operation.keys);
    editor.settle();
    return Clock::now() - start;
}

void cut_short_at_random_moments(const Operation& operation)
{
    const Clock::duration duration = measure(operation);
    std::mt19937 random{1};
    for (int round = 0; round < 12; ++round) {
        Editor editor{{.text = operation.text}};
        editor.press(operation.preparation);
        editor.send(operation.keys);
        // The moment falls at 0 to 99 percent of the measured time: for 200 ms and a draw of 50,
        // it is 100 ms after the keys were sent.
        const auto moment = Clock::now() + duration * static_cast<int>(random() % 100) / 100;
        editor.wait_until([&] { return Clock::now() >= moment; });
        end_by_force(editor, round);

        // A rescue file means that the save did not happen, so file.txt must still hold the
        // original text. Without one, file.txt itself must hold the edited text, which rules out a
        // half-written file.
        const bool rescued = editor.disk().exists("file.txt.save");
        EXPECT_TRUE(!rescued || editor.disk().read("file.txt") == operation.text) << round;
        EXPECT_TRUE(
            operation.passes_through(editor.disk().read(rescued ? "file.txt.save" : "file.txt")))
            << round;
    }
}

TEST(Signals, LoseNothingDuringTyping)
{
    const std::string text = repeated("some text\n", line_count);
    const std::string typed = "x" + repeated("ab\n", 300);
    // What is found must be a beginning of the typed text followed by the whole original, such as
    // "xab\na" and then the text. The size comparison comes first, because the unsigned
    // subtraction would wrap for a shorter file.
    cut_short_at_random_moments({text, "x", repeated("a b Enter ", 300), [&](const auto& found) {
                                     return found.size() > text.size() && found.ends_with(text) &&
                                            typed.starts_with(
                                                found.substr(0, found.size() - text.size()));
                                 }});
}

TEST(Signals, LoseNothingDuringReplacing)
{
    const auto is_partly_replaced = [](const std::string& found) {
        // "brand new" has one b and the rest of the text has none, so this counts the replaced
        // lines. The limit below keeps line_count - done from wrapping.
        const auto done = static_cast<std::size_t>(std::ranges::count(found, 'b'));
        return done <= line_count &&
               found == "x" + repeated("brand new\n", done) + repeated("old\n", line_count - done);
    };
    cut_short_at_random_moments({repeated("old\n", line_count),
                                 "x ^\\ 'old' Enter 'brand new' Enter", "a", is_partly_replaced});
}

TEST(Signals, LoseNothingDuringSaving)
{
    const std::string text = repeated(std::string(199, 'a') + '\n', line_count);
    cut_short_at_random_moments(
        {text, "x", "^S", [&](const std::string& found) { return found == 'x' + text; }});
}

TEST(Signals, EndEveryKindOfWait)
{
    const std::pair<const char*, const char*> waits[] = {
        {"^T 'sleep 1000' Enter", "Executing..."},
        {"^R 'fifo' Enter", "Reading from FIFO..."},
        {"^O M-A 'fifo' Enter", "Writing to FIFO..."},
        {"^X", "Save modified buffer?"},
    };
    // Waiting for the sign makes sure that the signal meets the wait itself. Nothing here opens
    // the other end of the FIFO, so those two waits would not end by themselves.
    for (const auto& [keys, sign] : waits) {
        SCOPED_TRACE(keys);
        Editor editor{{.text = "a\n"}};
        editor.disk().make_fifo("fifo");
        editor.press("x");
        editor.send(keys);
        editor.wait_for_text(sign);
        editor.send_signal(SIGTERM);
        EXPECT_EQ(editor.wait_for_exit(), 1);
        EXPECT_TRUE(editor.terminal_is_restored());
        EXPECT_EQ(editor.disk().read("file.txt.save"), "xa\n");
    }
}

TEST(Signals, EndALongSearch)
{
    // The time that a line takes grows with the square of its length.
    for (const std::size_t line_length : {10'000, 4'000'000}) {
        // Both rounds hold four million letters: 400 lines of 10,000, where the signal can take
        // effect between lines, and a single line, where it must do so inside one. No b or c
        // occurs, so the search cannot succeed early.
        const std::string text =
            repeated(std::string(line_length, 'a') + '\n', 4'000'000 / line_length);
        Editor editor{{.config = "set regexp\nset casesensitive",
                       .text = text,
                       .environment = {{"LC_ALL", "C"}}}};
        editor.press("x ^W 'a.*[bc]'");
        // Processor time shows that the search is really working, which elapsed time would not on
        // a busy machine. It is read before Enter, so that the search alone uses up the 200 ms.
        const auto under_way = editor.processor_time() + std::chrono::milliseconds{200};
        editor.send("Enter");
        editor.wait_until([&] { return editor.processor_time() > under_way; });
        editor.send_signal(SIGHUP);
        EXPECT_EQ(editor.wait_for_exit(), 1);
        EXPECT_TRUE(editor.disk().read("file.txt.save") == 'x' + text);
    }
}

TEST(Signals, RescueWhatAPipeHasDeliveredSoFar)
{
    Editor editor{{.args = {"-"}, .piped = "so far\n", .hold_pipe_open = true, .settle = false}};
    // This code turns bracketed paste off. Waiting for it and then for the editor to block lets
    // the delivered text be read before the signal comes, while the open pipe withholds the end of
    // file.
    editor.wait_until([&] { return contains(editor.screen().raw_output(), "\x1b[?2004l"); });
    editor.wait_until_blocked();
    editor.send_signal(SIGHUP);
    EXPECT_EQ(editor.wait_for_exit(), 1);
    EXPECT_TRUE(editor.terminal_is_restored());
    EXPECT_EQ(editor.disk().read("vesk." + std::to_string(editor.pid()) + ".save"), "so far\n");
}

TEST(Signals, InterruptAndQuitAreIgnored)
{
    Editor editor{{.text = "a\n", .files = {{"other", "b"}}}};
    editor.signal(SIGINT);
    editor.signal(SIGQUIT);
    editor.press("^R 'other' Enter");
    EXPECT_EQ(editor.saved(), "ba\n");
}

TEST(Suspension, HandsTheTerminalBackAndTakesItAgain)
{
    Editor editor{{.text = "a\n"}};
    editor.press("x ^T ^Z");
    ASSERT_TRUE(editor.is_stopped());
    EXPECT_TRUE(editor.terminal_is_restored());
    EXPECT_EQ(editor.screen().printed(), "\n\nUse \"fg\" to return to vesk.\n");

    // The size changes while the editor is stopped, so it has to find the new one when it
    // continues.
    editor.resize({10, 40});
    editor.signal(SIGCONT);
    EXPECT_EQ(editor.text_rows(), std::vector<std::string>{"xa"});
    EXPECT_TRUE(editor.screen().brackets_pastes());
    editor.press("y");
    EXPECT_EQ(editor.saved(), "xya\n");
}

TEST(Suspension, BySignalComesBackToThePrompt)
{
    Editor editor{{.text = "a\n"}};
    editor.press("^O '.new'");
    editor.signal(SIGTSTP);
    ASSERT_TRUE(editor.is_stopped());
    EXPECT_TRUE(editor.terminal_is_restored());
    editor.signal(SIGCONT);
    EXPECT_EQ(editor.status(), "File Name to Write: file.txt.new");
    EXPECT_EQ(editor.text_rows(), std::vector<std::string>{"a"});
}

TEST(Suspension, DoesNotStandInTheWayOfKillingTheJob)
{
    // After "bg", the editor stops again as soon as it touches the terminal.
    for (const std::string meanwhile : {"true", "bg; wait %1"}) {
        SCOPED_TRACE(meanwhile);
        const Sandbox disk;
        // -m gives the shell job control, so it goes on with the next command when the editor
        // stops. The final read keeps the shell alive while the killed editor writes its rescue
        // file.
        Session shell{disk,
                      {.program = "bash",
                       .args = {"-mc", "/dev/fd/99 new; " + meanwhile + "; kill %1; read"},
                       .in_child = [] { dup2(open(editor_path().c_str(), O_RDONLY), 99); }}};
        shell.wait_for_text("New File");
        shell.send("x ^T ^Z");
        shell.wait_until([&] { return contains(shell.screen().printed(), "Buffer written"); });
        EXPECT_TRUE(shell.terminal_is_restored());
        EXPECT_EQ(disk.read("new.save"), "x\n");
    }
}

} // namespace
} // namespace vesk::test
