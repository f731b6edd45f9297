// The ring of open buffers, of which one is current.
#pragma once

#include "core/model/open_buffer.hpp"

#include <cstddef>

namespace vesk {

/// Makes an empty buffer, which becomes the current one.
void create_buffer_after_current();

/// The buffer before it becomes current. Its lock file is the caller's business.
void discard_current_buffer();

std::size_t count_buffers();

/// Whether there has ever been more than one buffer, the help viewer's aside.
bool several_buffers();

/// Counted from 1.
std::size_t position_in_ring(const OpenBuffer* buffer);
OpenBuffer* next_buffer(const OpenBuffer* buffer);

void cmd_prevbuf();
void cmd_nextbuf();

/// Shows the buffer that has just become current, and tells which it is.
void announce_buffer_switch();
void refresh_buffer_display_state();
void report_buffer_name_and_lines();

void note_buffer_modified();
void note_buffer_unmodified();

} // namespace vesk
