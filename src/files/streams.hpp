// Reading and writing whole streams. Wherever one of these has to wait, for a FIFO or a pipe, an
// interruption ends the wait with std::errc::interrupted. Writing a regular file never waits.
#pragma once

#include "core/base/descriptor.hpp"
#include "files/line_codec.hpp"

#include <functional>
#include <string_view>

namespace vesk {

using ByteSink = std::function<void(std::string_view)>;

/// Opening a FIFO waits for its other end. After a failure, see last_error().
Descriptor open_stream(const std::string& path, int flags, mode_t mode = 0);

/// Hands the stream's bytes to `sink`, to the end or to the first error or interruption.
std::error_code read_stream(const Descriptor& input, const ByteSink& sink);

std::error_code write_bytes(const Descriptor& output, std::string_view bytes);
std::error_code write_lines(const Descriptor& output, LineEncoder& text);

/// Closes the file once its contents are safely on disk.
std::error_code sync_and_close(Descriptor& output);

struct CopyErrors {
    std::error_code reading = {}, writing = {};
};

/// Copies the regular file at `path`. This is not interrupted.
CopyErrors copy_stream(const std::string& path, const Descriptor& output);

} // namespace vesk
