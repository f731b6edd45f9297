// Reading files and standard input into buffers.
#pragma once

#include "files/line_codec.hpp"

#include <optional>
#include <string>

namespace vesk {

/// Opens the file in a new buffer, which becomes current; an empty name gives an empty buffer.
/// False when no buffer was made: for a directory, a device, or a locked file left alone.
bool load_file_into_buffer(std::string_view name);

/// Inserts the file at the cursor.
void insert_file(std::string_view name);

/// Reads standard input into a new buffer; tells whether one was made.
bool read_buffer_from_stdin();

/// The file's text if all of it could be read; any failure has been reported.
std::optional<DecodedText> read_whole_file(const std::string& path);

/// Inserts text that has been read, as one step for undo, and says how much it was.
void insert_read_text(DecodedText text);

} // namespace vesk
