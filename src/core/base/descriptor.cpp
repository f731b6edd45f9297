#include "core/base/descriptor.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vesk {

std::error_code last_error()
{
    return {errno, std::generic_category()};
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    close();
    number_ = std::exchange(other.number_, -1);
    return *this;
}

std::error_code Descriptor::close()
{
    if (number_ >= 0 && ::close(std::exchange(number_, -1)) != 0)
        return last_error();
    return {};
}

void Descriptor::set_blocking(bool blocking) const
{
    const int flags = fcntl(number_, F_GETFL);
    if (flags != -1)
        fcntl(number_, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

Descriptor open_file(const std::string& path, int flags, mode_t mode)
{
    return Descriptor{open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode)};
}

Descriptor duplicate_descriptor(int number)
{
    return Descriptor{fcntl(number, F_DUPFD_CLOEXEC, STDERR_FILENO + 1)};
}

std::optional<Pipe> make_pipe()
{
    int numbers[2];
    if (pipe(numbers) != 0)
        return std::nullopt;

    // If the editor was started with a standard descriptor closed, pipe() has handed that out.
    const Pipe original{Descriptor{numbers[0]}, Descriptor{numbers[1]}};
    Pipe moved{duplicate_descriptor(numbers[0]), duplicate_descriptor(numbers[1])};
    if (!moved.reading_end || !moved.writing_end)
        return std::nullopt;
    return moved;
}

std::optional<FileStatus> find_file_status(const std::string& path)
{
    FileStatus status{};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return status;
}

bool is_same_file(const FileStatus& a, const FileStatus& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool is_device(const FileStatus& status)
{
    return S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode);
}

} // namespace vesk
