#include "files/backup.hpp"

#include "core/app/exit.hpp"
#include "core/base/characters.hpp"
#include "core/base/options.hpp"
#include "core/model/menus.hpp"
#include "files/paths.hpp"
#include "files/streams.hpp"
#include "terminal/question.hpp"
#include "terminal/status_messages.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace vesk {
namespace {

std::optional<std::string> choose_backup_name(const std::string& path)
{
    if (!backup_directory)
        return path + '~';

    std::string name =
        make_absolute_path(path).value_or(std::string{find_last_path_component(path)});
    std::ranges::replace(name, '/', '!');
    return find_available_file_name(*backup_directory + name + '~');
}

// Creating the file anew ensures that it is not a link which someone else has put there.
Descriptor create_backup_file(const std::string& name)
{
    const bool insecure = is_set(FLAG_ALLOW_INSECURE_BACKUP);
    if (unlink(name.c_str()) != 0 && errno != ENOENT && !insecure)
        return {};
    return open_file(name, O_WRONLY | O_CREAT | (insecure ? O_TRUNC : O_EXCL), 0600);
}

std::error_code copy_owner_and_mode(const Descriptor& backup, const FileStatus& status)
{
    if (fchown(backup.number(), status.st_uid, status.st_gid) != 0 && errno != EPERM)
        return last_error();
    if (fchmod(backup.number(), status.st_mode & ACCESSPERMS) != 0 && errno != EPERM)
        return last_error();
    return {};
}

CopyErrors fill_backup(Descriptor backup, const std::string& path, const FileStatus& status)
{
    if (const auto error = copy_owner_and_mode(backup, status))
        return {.writing = error};
    if (const CopyErrors errors = copy_stream(path, backup); errors.reading || errors.writing)
        return errors;

    const timespec times[] = {{status.st_atime, 0}, {status.st_mtime, 0}};
    futimens(backup.number(), times);
    return {.writing = sync_and_close(backup)};
}

// A part of the file is not left lying about to be mistaken for all of it.
CopyErrors fill_or_remove(const std::string& name, Descriptor backup, const std::string& path,
                          const FileStatus& status)
{
    if (!backup)
        return {.writing = last_error()};
    const CopyErrors errors = fill_backup(std::move(backup), path, status);
    if (errors.reading || errors.writing)
        unlink(name.c_str());
    return errors;
}

CopyErrors back_up_in_home(const std::string& home, const std::string& path,
                           const FileStatus& status)
{
    show_error_and_pause("Cannot make regular backup");
    show_error_and_pause("Trying again in your home directory");
    active_menu = MENU_NONE;

    std::string name = home + '/' + std::string{find_last_path_component(path)} + "~XXXXXX";
    return fill_or_remove(name, Descriptor{mkstemp(name.data())}, path, status);
}

// On a full disk there is no asking: the save would truncate the file and then fail as well.
bool ask_to_go_on_without_backup(CopyErrors errors)
{
    const std::error_code error = errors.reading ? errors.reading : errors.writing;
    show_error_and_pause(errors.reading ? "Cannot read original file" : "Cannot make backup");
    show_error_and_pause(error.message());
    active_menu = MENU_NONE;

    if (error != std::errc::no_space_on_device &&
        ask_yes_no("Cannot make backup; continue and save actual file? ") == REPLY_YES)
        return true;
    show_status_message(MESSAGE_PLAIN, "Cannot make backup: %s", error.message().c_str());
    return false;
}

} // namespace

void validate_backup_directory()
{
    auto canonical = make_absolute_path(*backup_directory);
    if (!canonical || !canonical->ends_with('/'))
        exit_fatally("Invalid backup directory: %s\n",
                     in_caret_notation(*backup_directory).c_str());
    backup_directory = std::move(canonical);
}

bool backup_original_file(const std::string& path, const FileStatus& status)
{
    show_plain_message("Making backup...");
    const auto name = choose_backup_name(path);
    if (!name) {
        show_status_message(MESSAGE_ERROR, "Too many existing backup files");
        return false;
    }

    CopyErrors errors = fill_or_remove(*name, create_backup_file(*name), path, status);
    if (errors.writing && find_home_directory())
        errors = back_up_in_home(*find_home_directory(), path, status);
    return (!errors.reading && !errors.writing) || ask_to_go_on_without_backup(errors);
}

} // namespace vesk
