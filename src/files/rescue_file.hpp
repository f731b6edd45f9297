// Saving a buffer's unsaved text, under a name of its own, when the editor has to stop.
#pragma once

#include "core/model/open_buffer.hpp"

namespace vesk {

/// Gives the notice that tells where the text went, if anywhere. An existing file is never
/// overwritten.
std::string write_rescue_file(const OpenBuffer& buffer);

} // namespace vesk
