// Choosing a buffer's syntax: the one asked for by name, or else the newest that matches the
// file's name, or else its first line, or else "default".
#pragma once

namespace vesk {

void select_buffer_syntax();

} // namespace vesk
