// Saving a buffer's unsaved text, under a name of its own, when the editor has to stop.
#pragma once

#include "core/model/open_buffer.hpp"

namespace vesk {

/// Says on standard error where the text went. An existing file is never overwritten.
void write_rescue_file(const OpenBuffer& buffer);

} // namespace vesk
