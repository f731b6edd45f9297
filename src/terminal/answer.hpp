// The line of text that is being edited at a prompt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace vesk {

class Answer {
public:
    Answer() = default;

    /// With the cursor at its end.
    explicit Answer(std::string text) : text_{std::move(text)}, cursor_{text_.size()} {}

    const std::string& text() const { return text_; }
    std::size_t cursor_byte() const { return cursor_; }

    void go_home() { cursor_ = 0; }
    void go_to_end() { cursor_ = text_.size(); }
    void go_left();
    void go_right();
    void go_to_prev_word();
    void go_to_next_word();

    /// A NUL among the bytes goes in as a newline, the form in which lines hold it.
    void insert_text(std::string bytes);

    void delete_backward();
    void delete_forward();

    /// Removes what follows the cursor or, when nothing does, everything.
    void cut_rest();

    /// Removes a leading '|', or puts one in front.
    void toggle_pipe_prefix();

private:
    std::string text_;
    std::size_t cursor_ = 0;
};

} // namespace vesk
