/*
 * Edits a prompt's answer as a byte string plus a cursor that is a byte offset from 0 to the
 * text's size. Movement and deletion go by whole characters through the helpers for stepping, so
 * the cursor must stay on a character's first byte or at the end.
 */
#include "terminal/answer.hpp"

#include "core/base/characters.hpp"
#include "core/base/options.hpp"
#include "core/base/words.hpp"
#include "core/model/text_line.hpp"

namespace vesk {

void Answer::go_left()
{
    cursor_ = step_left(text_, cursor_);
}

void Answer::go_right()
{
    cursor_ = step_right(text_, cursor_);
}

void Answer::go_to_prev_word()
{
    cursor_ = find_word_start_before(text_, cursor_, Punctuation::ends_word).value_or(0);
}

void Answer::go_to_next_word()
{
    const auto find_stop = is_set(FLAG_AFTERENDS) ? find_word_end_after : find_word_start_after;
    // With no further word to stop at, the cursor goes to the end.
    cursor_ = find_stop(text_, cursor_, Punctuation::ends_word).value_or(text_.size());
}

void Answer::insert_text(std::string bytes)
{
    convert_nuls_to_newlines(bytes);
    text_.insert(cursor_, bytes);
    cursor_ += bytes.size();
}

void Answer::delete_backward()
{
    // The old cursor becomes the end of the range, and the new one its start.
    const std::size_t end = std::exchange(cursor_, find_prev_char_start(text_, cursor_));
    text_.erase(cursor_, end - cursor_);
}

void Answer::delete_forward()
{
    text_.erase(cursor_, step_right(text_, cursor_) - cursor_);
}

void Answer::cut_rest()
{
    if (cursor_ == text_.size())
        cursor_ = 0;
    text_.resize(cursor_);
}

void Answer::toggle_pipe_prefix()
{
    if (text_.starts_with('|')) {
        text_.erase(0, 1);
        // At offset 0 the cursor stays put, since an unsigned offset would wrap.
        cursor_ -= cursor_ > 0 ? 1 : 0;
    } else {
        text_.insert(0, 1, '|');
        ++cursor_;
    }
}

} // namespace vesk
