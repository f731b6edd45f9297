// Keeping the previous version of a file before it is written.
#pragma once

#include "core/base/descriptor.hpp"

#include <string>

namespace vesk {

/// Makes the backup directory's path canonical; ends the program if it is no directory.
void validate_backup_directory();

/// Copies the file, with the owner, permissions and times in its `status`. True when the save may
/// go on: the backup was made, or the user has chosen to do without.
bool backup_original_file(const std::string& path, const FileStatus& status);

} // namespace vesk
