// The real editor under test: a session that knows where the bars are and how to save. While one
// exists, every failed expectation prints its screen.
//
//     Editor editor{{.args = {"-l"}, .text = "one\n"}};
//     editor.press("End ' two'");
//     EXPECT_EQ(editor.saved(), "one two\n");
#pragma once

#include "support/session.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace vesk::test {

/// Contents by name.
using Files = std::map<std::string, std::string>;

struct Start {
    std::vector<std::string> args{};
    /// Becomes ~/.veskrc.
    std::optional<std::string> config{};
    /// The file that holds `text` and that saved() reads.
    std::string file = "file.txt";
    /// When given, the file is made and its name is put after the arguments.
    std::optional<std::string> text{};
    /// Made, but not opened. Like the file above, they are dated a minute ago.
    Files files{};
    /// Runs when the files are there, just before the editor starts.
    std::function<void(const Sandbox&)> prepare{};

    // As in Launch.
    Size size{};
    Environment environment{};
    std::string program_name{};
    std::optional<std::string> piped{};
    bool hold_pipe_open = false;
    std::vector<Limit> limits{};
    std::function<void()> in_child{};

    /// Turn this off when the editor will not get as far as wanting a key.
    bool settle = true;
};

/// A base of Editor, because the sandbox has to be there before the session and outlast it.
struct SandboxHolder {
    std::shared_ptr<const Sandbox> held_sandbox;
};

class Editor : private SandboxHolder, public Session {
public:
    explicit Editor(const Start& start = {});
    /// A second editor in the sandbox of the first.
    Editor(const Editor& neighbour, const Start& start);
    ~Editor();

    const Sandbox& disk() const { return *held_sandbox; }

    /// Presses ^S and returns the bytes of the file. It is a failure if nothing gets written.
    std::string saved();

    /// The message without its brackets, the prompt with its answer, or the mini bar.
    std::string status() const;
    /// The top row, with every run of blanks made one and none at the ends.
    std::string title() const;
    /// The rows between the title bar (if any) and the status row, less the empty ones at the end.
    std::vector<std::string> text_rows() const;

    std::string row(int number) const { return screen().row(number); }
    /// On the screen, counting from 0: under a title bar the text starts at {1, 0}.
    Position cursor() const { return screen().cursor(); }

private:
    Editor(std::shared_ptr<const Sandbox> sandbox, const Start& start);

    std::string file_;
};

/// For EXPECT_TRUE, with both texts in the failure message.
testing::AssertionResult contains(std::string_view text, std::string_view part);

/// The screens of all editors that exist, and what each printed outside curses.
std::string describe_editors();

} // namespace vesk::test
