#include "editing/word_count.hpp"

#include "core/base/formatting.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/word_steps.hpp"
#include "terminal/status_messages.hpp"

namespace vesk {
namespace {

std::size_t count_words(Region region)
{
    std::size_t count = 0;
    for (TextPosition at = region.top; at < region.bottom;
         at = step_forward_over_word(at, WordStop::at_start))
        count += is_on_word(at) ? 1 : 0;
    return count;
}

} // namespace

void cmd_wordcount()
{
    const OpenBuffer& buffer = *current_buffer;
    const Region region = buffer.has_mark() ? buffer.find_marked_region() : buffer.lines.whole();
    const std::size_t lines = region.empty() ? 0 : count_lines_in(region);
    const std::size_t words = count_words(region);
    const std::size_t characters =
        buffer.has_mark() ? count_characters_between(region.top, region.bottom) : buffer.char_count;

    show_status_message(MESSAGE_REPORT, "%s%zu line%s,  %zu word%s,  %zu character%s",
                        buffer.has_mark() ? "In Selection:  " : "", lines, plural_ending(lines),
                        words, plural_ending(words), characters, plural_ending(characters));
}

} // namespace vesk
