/*
 * Keeps a record of fixed size beside a file being edited, naming the program, user, host and
 * process at work on it. Before a file is opened or a buffer's new name is locked, the place of
 * the lock is found to be free, taken or unusable, which decides whether to ask, to warn or to do
 * without. The buffer's lock_path is set once a record has been written, and later updates and the
 * release go by it. An update replaces the lock file as a whole.
 */
#include "files/lock_file.hpp"

#include "core/app/exit.hpp"
#include "core/app/signals.hpp"
#include "core/base/characters.hpp"
#include "core/base/formatting.hpp"
#include "core/base/version.hpp"
#include "files/paths.hpp"
#include "files/streams.hpp"
#include "terminal/help_rows.hpp"
#include "terminal/question.hpp"
#include "terminal/status_messages.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vesk {
namespace {

using namespace std::chrono_literals;

// The record is all zeros but for these fields. A text that fills its field has no NUL.
struct Field {
    std::size_t offset, size;
};

// Has to reach past the last field, the single byte at 1007.
constexpr std::size_t record_size = 1024;
constexpr Field magic_field{0, 2};
constexpr Field program_field{2, 10};
constexpr Field process_id_field{24, 4}; // least significant byte first
constexpr Field user_field{28, 16};
constexpr Field host_field{68, 31};
constexpr Field file_name_field{108, 768};
constexpr Field modified_field{1007, 1};
constexpr std::string_view magic = "b0";

struct LockOwner {
    std::string program, user;
    std::uint32_t process_id = 0;
};

// Copies no more than the field holds and adds no NUL: longer text is cut off, and shorter text
// leaves the zeros behind it. The record must already have its full size.
void put_field(std::string& record, Field field, std::string_view bytes)
{
    bytes.copy(&record[field.offset], field.size);
}

std::string text_of_field(std::string_view record, Field field)
{
    const std::string_view bytes = record.substr(field.offset, field.size);
    return std::string{bytes.substr(0, bytes.find('\0'))};
}

std::string lock_path_for(const std::string& file_name)
{
    return find_directory_part(file_name) + "/." +
           std::string{find_last_path_component(file_name)} + ".swp";
}

std::optional<std::string> compose_record(const std::string& file_name, bool modified)
{
    const passwd* user = getpwuid(geteuid());
    if (!user) {
        show_status_message(MESSAGE_WARNING, "Couldn't determine my identity for lock file");
        return std::nullopt;
    }
    // There is one byte more than gethostname() is told of, so the name ends in a NUL even if it
    // fills the field. A host name that is too long is no reason to go without a lock.
    char host[host_field.size + 1] = {};
    if (gethostname(host, host_field.size) != 0 && errno != ENAMETOOLONG) {
        show_status_message(MESSAGE_WARNING, "Couldn't determine hostname: %s",
                            last_error().message().c_str());
        return std::nullopt;
    }

    std::string record(record_size, '\0');
    put_field(record, magic_field, magic);
    put_field(record, program_field, format_text("vesk %s", version_number));
    // Process 4660, which is 0x1234, is stored as the bytes 0x34, 0x12, 0 and 0.
    for (std::size_t i = 0; i < process_id_field.size; ++i)
        record[process_id_field.offset + i] = static_cast<char>(getpid() >> (8 * i));
    put_field(record, user_field, user->pw_name);
    put_field(record, host_field, host);
    put_field(record, file_name_field, file_name);
    put_field(record, modified_field, modified ? "U" : "");
    return record;
}

std::optional<LockOwner> parse_record(std::string_view record)
{
    // The fields read below all end before the host field, so a record that reaches that far is
    // long enough, and the rest may be missing.
    if (record.size() < host_field.offset || !record.starts_with(magic))
        return std::nullopt;

    LockOwner owner{text_of_field(record, program_field), text_of_field(record, user_field)};
    for (std::size_t i = 0; i < process_id_field.size; ++i)
        owner.process_id |= std::uint32_t{byte_at(record, process_id_field.offset + i)} << (8 * i);
    return owner;
}

bool remove_lock_file(const std::string& lock_path)
{
    // A lock that is already gone counts as removed. This is also the usual case for a first lock,
    // as write_lock_record() removes before it creates.
    if (unlink(lock_path.c_str()) == 0 || errno == ENOENT)
        return true;
    show_status_message(MESSAGE_WARNING, "Error deleting lock file %s: %s", lock_path.c_str(),
                        last_error().message().c_str());
    return false;
}

bool write_lock_record(const std::string& lock_path, const std::string& file_name, bool modified)
{
    const auto record = compose_record(file_name, modified);
    // The record is composed first, so that failing to do so leaves an existing lock file in
    // place.
    if (!record || !remove_lock_file(lock_path))
        return false;

    // With O_EXCL the creation fails if anything, even a symbolic link, has turned up at the path
    // since the removal.
    Descriptor lock = open_file(lock_path, O_WRONLY | O_CREAT | O_EXCL, 0666);
    const bool created = static_cast<bool>(lock);
    std::error_code error = created ? write_bytes(lock, *record) : last_error();
    // Closing can bring out a write error that was held back until then, so it counts as part of
    // the writing.
    if (!error)
        error = lock.close();
    if (!error)
        return true;

    // Half a record would stand in the way of every later lock.
    if (created)
        unlink(lock_path.c_str());
    show_status_message(MESSAGE_WARNING, "Error writing lock file %s: %s", lock_path.c_str(),
                        error.message().c_str());
    return false;
}

// The path is noted only on success, so that release_lock() does not remove a lock that this
// buffer failed to write.
void place_lock(OpenBuffer& buffer, const std::string& lock_path, const std::string& file_name)
{
    if (write_lock_record(lock_path, file_name, false))
        buffer.lock_path = lock_path;
}

void report_bad_lock(const std::string& lock_path)
{
    show_status_message(MESSAGE_ERROR, "Bad lock file is ignored: %s", lock_path.c_str());
}

enum class LockPlace { free, taken, unusable };

LockPlace inspect_place(const std::string& lock_path)
{
    FileStatus status{};
    // lstat() looks at a link itself, so a symbolic link is unusable whatever it points to. Any
    // failure counts as free: if the place is in truth out of reach, writing the lock fails and
    // says so.
    if (lstat(lock_path.c_str(), &status) != 0)
        return LockPlace::free;
    if (S_ISREG(status.st_mode))
        return LockPlace::taken;
    report_bad_lock(lock_path);
    return LockPlace::unusable;
}

std::optional<LockOwner> read_foreign_lock(const std::string& lock_path)
{
    // O_NONBLOCK keeps the opening from waiting for a writer, should the path have become a FIFO
    // since it was inspected.
    const Descriptor lock = open_file(lock_path, O_RDONLY | O_NONBLOCK);
    if (!lock) {
        show_status_message(MESSAGE_ERROR, "Error opening lock file %s: %s", lock_path.c_str(),
                            last_error().message().c_str());
        return std::nullopt;
    }

    std::string record(record_size, '\0');
    // A failed read returns -1, which is raised to 0 and leaves an empty record for parse_record()
    // to refuse.
    record.resize(std::max<ssize_t>(read(lock.number(), record.data(), record.size()), 0));
    auto owner = parse_record(record);
    if (!owner)
        report_bad_lock(lock_path);
    return owner;
}

YesNoReply ask_to_open_anyway(const std::string& file_name, const LockOwner& owner)
{
    return ask_about_file(file_name, [&](const std::string& name) {
        return format_text("File %s is being edited by %s (with %s, PID %u); open anyway?",
                           name.c_str(), owner.user.c_str(), owner.program.c_str(),
                           owner.process_id);
    });
}

} // namespace

bool claim_lock_for_file(OpenBuffer& buffer, const std::string& file_name)
{
    const std::string lock_path = lock_path_for(file_name);
    const LockPlace place = inspect_place(lock_path);
    // A place that cannot hold a lock does not stop the file from being opened; the buffer just
    // has no lock. The same goes for a lock below that cannot be read.
    if (place == LockPlace::unusable)
        return true;

    if (place == LockPlace::taken) {
        const auto owner = read_foreign_lock(lock_path);
        if (!owner)
            return true;

        const YesNoReply reply = ask_to_open_anyway(file_name, *owner);
        // While the program is still starting, cancelling leaves it altogether; later it only
        // keeps this file from being opened.
        if (reply == REPLY_CANCEL && !startup_complete)
            exit_cleanly();
        if (reply != REPLY_YES) {
            erase_status_message();
            return false;
        }
        clear_status_row();
    }
    // If the user chose to go on, this replaces the other editor's lock.
    place_lock(buffer, lock_path, file_name);
    return true;
}

void take_over_lock(OpenBuffer& buffer)
{
    const std::string lock_path = lock_path_for(buffer.file_name);
    const LockPlace place = inspect_place(lock_path);
    if (place == LockPlace::taken) {
        clear_help_rows();
        show_status_message(MESSAGE_ERROR, "Someone else is also editing this file");
        pause_for(1200ms);
    }
    if (place != LockPlace::unusable)
        place_lock(buffer, lock_path, buffer.file_name);
}

void note_changes_in_lock(const OpenBuffer& buffer)
{
    if (buffer.lock_path)
        write_lock_record(*buffer.lock_path, buffer.file_name, true);
}

void release_lock(OpenBuffer& buffer)
{
    if (buffer.lock_path)
        remove_lock_file(*buffer.lock_path);
    // The path is forgotten even if the removal failed, so that a second release does nothing and
    // the failure is reported once.
    buffer.lock_path.reset();
}

} // namespace vesk
