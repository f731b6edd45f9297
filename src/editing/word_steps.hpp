// Stepping from word to word, across lines. With FLAG_WORDBOUNDS, punctuation belongs to words.
#pragma once

#include "core/model/text_line.hpp"

namespace vesk {

enum class WordStop { at_start, after_end };

WordStop preferred_word_stop();
bool is_on_word(TextPosition position);

/// These stop at the edge of the buffer when there is no further word.
TextPosition step_back_to_word_start(TextPosition from);
TextPosition step_forward_over_word(TextPosition from, WordStop stop);

} // namespace vesk
