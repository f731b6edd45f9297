/*
 * Turns names as the user types them into paths that system calls can take, and tests such paths
 * before a file is opened or saved. A leading "~" is replaced first, since realpath() takes it for
 * an ordinary character; links are resolved after that. Directories come out of
 * make_absolute_path() with a final slash, and writable_dir_path() goes by that slash. Failed
 * lookups give an empty optional and leave the message to the caller, whereas
 * check_parent_directory() tells the user itself.
 */
#include "files/paths.hpp"

#include "core/base/descriptor.hpp"
#include "core/base/options.hpp"
#include "terminal/status_messages.hpp"

#include <libgen.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace vesk {
namespace {

std::optional<std::string> look_up_home_directory()
{
    const char* home = std::getenv("HOME");
    // A missing entry leaves `home` as it was, so the superuser still falls back on HOME.
    if (!home || geteuid() == 0)
        if (const passwd* user = getpwuid(geteuid()))
            home = user->pw_dir;
    // An empty value counts as no home: with it, "~/x" would turn into "/x".
    return home && *home ? std::optional<std::string>{home} : std::nullopt;
}

std::optional<std::string> find_home_of(const std::string& login_name)
{
    if (login_name.empty())
        return find_home_directory();
    const passwd* user = getpwnam(login_name.c_str());
    return user && user->pw_dir ? std::optional<std::string>{user->pw_dir} : std::nullopt;
}

// Needs every part of the path to exist. On failure errno holds the reason, which
// check_parent_directory() looks at.
std::optional<std::string> resolve(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::optional<std::string>{resolved} : std::nullopt;
}

// A dangling symbolic link takes its name too.
bool is_taken(const std::string& name)
{
    FileStatus status{};
    return lstat(name.c_str(), &status) == 0;
}

} // namespace

const std::optional<std::string>& find_home_directory()
{
    // Looked up at the first call only, so a later change to HOME goes unnoticed. The reference
    // stays valid as long as the program runs.
    static const auto home_directory = look_up_home_directory();
    return home_directory;
}

std::string expand_home_prefix(std::string_view path)
{
    if (path.starts_with('~')) {
        // Without a slash find() gives npos, which min() cuts down to the length. In "~ann/x" the
        // end is 4, so the name is "ann" and "/x" is kept; in "~/x" it is 1, and the empty name
        // means the user's own home.
        const std::size_t end = std::min(path.find('/'), path.size());
        // The home directory comes as a copy, so appending does not alter the stored one. For an
        // unknown name the path stays as typed.
        if (auto home = find_home_of(std::string{path.substr(1, end - 1)}))
            return home->append(path.substr(end));
    }
    return std::string{path};
}

std::string_view find_last_path_component(std::string_view path)
{
    // A path that ends in a slash gives an empty component. The view shares the caller's
    // characters and must not outlive them.
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string find_directory_part(std::string path)
{
    // dirname() may write into its argument, hence the parameter by value. "notes" gives "." and
    // "/notes" gives "/".
    return dirname(path.data());
}

std::optional<std::string> make_absolute_path(std::string_view path)
{
    const std::string expanded = expand_home_prefix(path);
    // realpath() drops a final slash, so a directory gets it back here; the root has one already.
    if (auto resolved = resolve(expanded))
        return *resolved != "/" && path_is_directory(*resolved) ? *resolved + '/' : resolved;

    // With nothing at that path, only the directory is resolved. From /home/ann, "docs/../new.txt"
    // is split at 7: "docs/.." becomes "/home/ann", and "/new.txt" is added.
    const std::size_t slash = expanded.rfind('/');
    if (slash == std::string::npos || expanded.ends_with('/'))
        return std::nullopt;
    const auto directory = resolve(expanded.substr(0, slash));
    return directory ? std::optional{*directory + expanded.substr(slash)} : std::nullopt;
}

std::optional<std::string> writable_dir_path(std::string_view path)
{
    auto absolute = make_absolute_path(path);
    // The slash proves a directory: a file's path never gets one, and a name typed with one is
    // refused when nothing is there.
    if (absolute && absolute->ends_with('/') && access(absolute->c_str(), W_OK) == 0)
        return absolute;
    return std::nullopt;
}

bool path_is_directory(std::string_view path)
{
    const auto status = find_file_status(expand_home_prefix(path));
    return status && S_ISDIR(status->st_mode);
}

// Even the mere warning gives false. load_file_into_buffer() then skips the lock but still makes
// the buffer.
bool check_parent_directory(const std::string& path)
{
    const std::string directory = find_directory_part(path);
    const char* name = directory.c_str();
    const auto status = find_file_status(directory);
    // Kept at once, because resolve() below can change errno.
    const std::error_code error = last_error();

    // This goes first because "." can still have a status after its directory was removed, while
    // realpath() fails with ENOENT.
    if (directory == "." && !resolve(directory) && errno == ENOENT)
        show_status_message(MESSAGE_ERROR, "The working directory has disappeared");
    else if (!status && error == std::errc::no_such_file_or_directory)
        show_status_message(MESSAGE_ERROR, "Directory '%s' does not exist", name);
    else if (!status)
        show_status_message(MESSAGE_ERROR, "Path '%s': %s", name, error.message().c_str());
    else if (!S_ISDIR(status->st_mode))
        show_status_message(MESSAGE_ERROR, "Path '%s' is not a directory", name);
    else if (access(name, X_OK) != 0)
        show_status_message(MESSAGE_ERROR, "Path '%s' is not accessible", name);
    else if (is_set(FLAG_LOCKING) && !is_set(FLAG_VIEW) && access(name, W_OK) != 0)
        show_status_message(MESSAGE_WARNING, "Directory '%s' is not writable", name);
    else
        return true;
    return false;
}

std::optional<std::string> find_available_file_name(const std::string& name)
{
    constexpr int highest_number = 99'999;
    // Zero stands for the bare name: "a.save", then "a.save.1" and so on. Another process may take
    // the name before it is used, which is why write_under() opens it with O_EXCL.
    for (int number = 0; number <= highest_number; ++number) {
        std::string candidate = number == 0 ? name : name + '.' + std::to_string(number);
        if (!is_taken(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace vesk
