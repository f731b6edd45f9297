#include "files/buffer_ring.hpp"

#include "core/app/exit.hpp"
#include "core/base/formatting.hpp"
#include "core/base/options.hpp"
#include "core/model/function_list.hpp"
#include "files/lock_file.hpp"
#include "files/paths.hpp"
#include "terminal/help_viewer.hpp"
#include "terminal/mini_bar.hpp"
#include "terminal/redraw.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/title_bar.hpp"

#include <algorithm>
#include <list>

namespace vesk {
namespace {

std::list<OpenBuffer> ring;
bool ever_several = false;

std::list<OpenBuffer>::iterator place_of(const OpenBuffer* buffer)
{
    return std::ranges::find_if(ring, [buffer](const OpenBuffer& each) { return &each == buffer; });
}

OpenBuffer* previous_buffer(const OpenBuffer* buffer)
{
    return buffer == &ring.front() ? &ring.back() : &*std::prev(place_of(buffer));
}

void update_exit_label()
{
    if (FunctionEntry* exit_entry = find_function_entry(MENU_MAIN, cmd_exit))
        exit_entry->label = ring.size() > 1 ? label_when_several : label_when_alone;
}

void switch_to(OpenBuffer* buffer)
{
    if (buffer == current_buffer) {
        show_status_message(MESSAGE_MISTAKE, "No more open file buffers");
        return;
    }
    current_buffer = buffer;
    announce_buffer_switch();
}

} // namespace

void create_buffer_after_current()
{
    const auto place = ring.empty() ? ring.end() : std::next(place_of(current_buffer));
    current_buffer = &*ring.emplace(place);
    ever_several = ever_several || (ring.size() > 1 && !in_help_viewer());
    update_exit_label();
}

void discard_current_buffer()
{
    const auto discarded = place_of(current_buffer);
    current_buffer = ring.size() > 1 ? previous_buffer(current_buffer) : nullptr;
    ring.erase(discarded);
    update_exit_label();
}

std::size_t count_buffers()
{
    return ring.size();
}

bool several_buffers()
{
    return ever_several;
}

std::size_t position_in_ring(const OpenBuffer* buffer)
{
    return std::distance(ring.begin(), place_of(buffer)) + 1;
}

OpenBuffer* next_buffer(const OpenBuffer* buffer)
{
    return buffer == &ring.back() ? &ring.front() : &*std::next(place_of(buffer));
}

void cmd_prevbuf()
{
    switch_to(previous_buffer(current_buffer));
}

void cmd_nextbuf()
{
    switch_to(next_buffer(current_buffer));
}

void announce_buffer_switch()
{
    align_top_left_edge();
    refresh_buffer_display_state();
    active_menu = MENU_NONE;

    newline_means_nul = false;
    if (const auto error = std::exchange(current_buffer->pending_error, std::nullopt))
        show_status_message(MESSAGE_ERROR, "%s", error->c_str());
    else
        report_buffer_name_and_lines();
}

void refresh_buffer_display_state()
{
    draw_title_bar();
    full_redraw_pending = true;
}

void report_buffer_name_and_lines()
{
    if (is_set(FLAG_MINIBAR))
        request_mini_bar_line_count();
    if (is_set(FLAG_MINIBAR) || is_set(FLAG_ZERO))
        return;

    const OpenBuffer& buffer = *current_buffer;
    const std::string name{buffer.file_name.empty() ? "New Buffer"
                                                    : find_last_path_component(buffer.file_name)};
    const std::size_t count = buffer.count_lines();
    const char* format = name_of_format(buffer.line_format);
    show_status_message(MESSAGE_PLAIN, "%s -- %zu line%s%s", name.c_str(), count,
                        plural_ending(count), format ? format_text(" (%s)", format).c_str() : "");
}

void note_buffer_modified()
{
    OpenBuffer& buffer = *current_buffer;
    if (std::exchange(buffer.is_modified, true))
        return;
    draw_title_bar();
    note_changes_in_lock(buffer);
}

void note_buffer_unmodified()
{
    current_buffer->is_modified = false;
    draw_title_bar();
}

} // namespace vesk
