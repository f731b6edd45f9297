/*
 * Creates a uniquely named file in a temporary directory, and unlinks it when the object is
 * destroyed unless it was declared precious.
 */
#include "files/temp_file.hpp"

#include "files/paths.hpp"
#include "terminal/status_messages.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace vesk {
namespace {

std::string find_temp_directory()
{
    const char* chosen = std::getenv("TMPDIR");
    // TMPDIR counts only if it is a writable directory. The path has its final slash, so a name
    // can be appended directly.
    if (auto directory = chosen ? writable_dir_path(chosen) : std::nullopt)
        return *directory;
    return writable_dir_path("/tmp/").value_or("/tmp/");
}

} // namespace

TempFile::TempFile(std::string_view model_name)
{
    const std::string_view base_name = find_last_path_component(model_name);
    // "notes.txt" gives ".txt"; without a dot, min() turns npos into the length and the extension
    // is empty.
    const std::string_view extension =
        base_name.substr(std::min(base_name.rfind('.'), base_name.size()));

    path_ = find_temp_directory().append("vesk.XXXXXX").append(extension);
    // mkstemps() overwrites the six X's inside path_ and needs the extension's length to find
    // them.
    descriptor_ = Descriptor{mkstemps(path_.data(), static_cast<int>(extension.size()))};
    // After a failure there is no file of ours to remove.
    remove_at_end_ = static_cast<bool>(descriptor_);
}

TempFile::~TempFile()
{
    if (remove_at_end_)
        unlink(path_.c_str());
}

void report_temp_file_error(std::error_code error)
{
    show_status_message(MESSAGE_ERROR, "Error writing temp file: %s", error.message().c_str());
}

} // namespace vesk
