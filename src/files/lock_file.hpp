// Lock files, by which editors tell each other who is editing a file. Any failure here costs only
// the lock, and is reported.
#pragma once

#include "core/model/open_buffer.hpp"

#include <string>

namespace vesk {

/// Locks the file that is being opened into the buffer. If someone else holds its lock the user
/// is asked; false when the file is not to be opened.
bool claim_lock_for_file(OpenBuffer& buffer, const std::string& file_name);

/// Locks the buffer's new name, taking over anyone else's lock after a warning.
void take_over_lock(OpenBuffer& buffer);

/// These do nothing for a buffer that holds no lock.
void note_changes_in_lock(const OpenBuffer& buffer);
void release_lock(OpenBuffer& buffer);

} // namespace vesk
