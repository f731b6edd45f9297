// File names: expanding "~", making them absolute, checking their directory, finding a free one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vesk {

/// From HOME, except for the superuser, whose entry in the user database goes first.
const std::optional<std::string>& find_home_directory();

/// The path with a leading "~" or "~user" replaced, where that home directory is known.
std::string expand_home_prefix(std::string_view path);

std::string_view find_last_path_component(std::string_view path);
std::string find_directory_part(std::string path);

/// The canonical path, with a slash at the end of a directory's. A file that does not exist has
/// one only if the name says in which existing directory it would be.
std::optional<std::string> make_absolute_path(std::string_view path);

/// The canonical path, if it names a directory that the user may write in.
std::optional<std::string> writable_dir_path(std::string_view path);

bool path_is_directory(std::string_view path);

/// Whether the file's directory exists and can be used; says why not.
bool check_parent_directory(const std::string& path);

/// The name itself, or else the first of name.1 to name.99999, that nothing has.
std::optional<std::string> find_available_file_name(const std::string& name);

} // namespace vesk
