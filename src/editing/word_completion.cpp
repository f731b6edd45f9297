#include "editing/word_completion.hpp"

#include "core/base/characters.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/typing.hpp"
#include "editing/undo.hpp"
#include "files/buffer_ring.hpp"
#include "terminal/status_messages.hpp"

#include <set>

namespace vesk {
namespace {

struct Completion {
    const OpenBuffer* buffer;

    // Where the search goes on. By number, since an offer may be wrapped and its lines released;
    // taking the offer back makes the address good again.
    TextAddress resume{1, 0};

    std::set<std::string> offered_completions = {};
};

std::optional<Completion> completion;

std::size_t find_fragment_start(std::string_view text, std::size_t index)
{
    while (index > 0 && char_belongs_to_word(text, find_prev_char_start(text, index)))
        index = find_prev_char_start(text, index);
    return index;
}

std::string_view copy_word_at(std::string_view text, std::size_t start)
{
    std::size_t end = start;
    while (char_belongs_to_word(text, end))
        end = find_next_char_start(text, end);
    return text.substr(start, end - start);
}

// The next word of the buffer being searched that lengthens the fragment and has not been offered.
std::optional<std::string> find_candidate(std::string_view fragment, TextPosition fragment_start)
{
    auto [line, from] = completion->buffer->position_at(completion->resume);
    for (; line; line = line->next, from = 0) {
        const std::string_view text = line->text;
        for (; (from = text.find(fragment, from)) != std::string_view::npos; ++from) {
            const bool begins_word =
                from == 0 || !char_belongs_to_word(text, find_prev_char_start(text, from));
            if (!begins_word || TextPosition{line, from} == fragment_start)
                continue;

            const std::string_view word = copy_word_at(text, from);
            if (word.size() > fragment.size() &&
                completion->offered_completions.emplace(word).second) {
                completion->resume = {line->number, from + 1};
                return std::string{word};
            }
        }
    }
    return std::nullopt;
}

void give_up(const char* reason)
{
    show_status_message(MESSAGE_MISTAKE, "%s", reason);
    end_word_completion();
}

} // namespace

void cmd_complete()
{
    OpenBuffer& buffer = *current_buffer;
    if (completion) {
        undo_silently();
    } else {
        completion = Completion{&buffer};
        buffer.recent_action = UNDO_NONE;
        erase_status_message();
    }

    const std::string& text = buffer.cursor_line->text;
    const std::size_t start = find_fragment_start(text, buffer.cursor_byte);
    const std::string fragment = text.substr(start, buffer.cursor_byte - start);
    if (fragment.empty()) {
        give_up("No word fragment");
        return;
    }

    do {
        if (const auto word = find_candidate(fragment, {buffer.cursor_line, start})) {
            insert_text_at_cursor(word->substr(fragment.size()));
            return;
        }
        completion->buffer = next_buffer(completion->buffer);
        completion->resume = {1, 0};
    } while (completion->buffer != &buffer);
    give_up(completion->offered_completions.empty() ? "No matches" : "No further matches");
}

void end_word_completion()
{
    completion.reset();
}

} // namespace vesk
