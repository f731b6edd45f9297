// File descriptors that close themselves, and the system's errors as values.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace vesk {

/// What errno holds now.
std::error_code last_error();

class Descriptor {
public:
    Descriptor() = default;

    /// Takes over the result of a call like open(); a negative one leaves this closed.
    explicit Descriptor(int number) : number_{number} {}

    Descriptor(Descriptor&& other) noexcept : number_{std::exchange(other.number_, -1)} {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor() { close(); }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

    /// For whoever needs to know: some file systems report a failed write only here.
    std::error_code close();

    void set_blocking(bool blocking) const;

private:
    int number_ = -1;
};

/// open(), for a descriptor that no child process inherits. After a failure, see last_error().
Descriptor open_file(const std::string& path, int flags, mode_t mode = 0);

/// A second descriptor for the same stream, clear of the three standard ones.
Descriptor duplicate_descriptor(int number);

struct Pipe {
    Descriptor reading_end, writing_end;
};

std::optional<Pipe> make_pipe();

using FileStatus = struct stat;

/// stat(). After a failure, see last_error().
std::optional<FileStatus> find_file_status(const std::string& path);

bool is_same_file(const FileStatus& a, const FileStatus& b);
bool is_device(const FileStatus& status);

} // namespace vesk
