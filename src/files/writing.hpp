// Writing the current buffer, or its marked region, to a file. Each tells whether all was written,
// and has reported the outcome.
#pragma once

#include <string_view>

namespace vesk {

enum WriteMethod { WRITE_OVERWRITE, WRITE_APPEND, WRITE_PREPEND };

/// Overwriting also makes the file the buffer's own, and the buffer saved.
bool save_buffer_to_file(std::string_view name, WriteMethod method);

bool save_selection_to_file(std::string_view name, WriteMethod method);

} // namespace vesk
