#include "editing/word_steps.hpp"

#include "core/base/options.hpp"
#include "core/base/words.hpp"

namespace vesk {
namespace {

Punctuation word_punctuation()
{
    return is_set(FLAG_WORDBOUNDS) ? Punctuation::belongs_to_word : Punctuation::ends_word;
}

} // namespace

WordStop preferred_word_stop()
{
    return is_set(FLAG_AFTERENDS) ? WordStop::after_end : WordStop::at_start;
}

bool is_on_word(TextPosition position)
{
    return char_belongs_to_word(position.line->text, position.byte, word_punctuation());
}

TextPosition step_back_to_word_start(TextPosition from)
{
    for (;; from = end_of(from.line->previous)) {
        if (const auto byte =
                find_word_start_before(from.line->text, from.byte, word_punctuation()))
            return {from.line, *byte};
        if (!from.line->previous)
            return start_of(from.line);
    }
}

TextPosition step_forward_over_word(TextPosition from, WordStop stop)
{
    const bool to_end = stop == WordStop::after_end;
    auto find_stop = to_end ? find_word_end_after : find_word_start_after;
    for (;; from = start_of(from.line->next)) {
        if (const auto byte = find_stop(from.line->text, from.byte, word_punctuation()))
            return {from.line, *byte};
        if (!from.line->next)
            return end_of(from.line);

        // On a later line, a word that begins at its very start is the next word.
        find_stop = to_end ? find_word_end_after : find_word_char;
    }
}

} // namespace vesk
