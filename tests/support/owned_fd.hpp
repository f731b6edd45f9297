// A descriptor that closes itself. The driver has its own, so that it shares no code with the
// program that it judges.
#pragma once

#include <unistd.h>

#include <utility>

namespace vesk::test {

class OwnedFd {
public:
    explicit OwnedFd(int fd = -1) : fd_{fd} {}
    OwnedFd(OwnedFd&& other) noexcept : fd_{std::exchange(other.fd_, -1)} {}
    OwnedFd& operator=(OwnedFd&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~OwnedFd() { close(); }

    int get() const { return fd_; }
    bool is_open() const { return fd_ >= 0; }

    void close()
    {
        if (is_open())
            ::close(std::exchange(fd_, -1));
    }

private:
    int fd_;
};

} // namespace vesk::test
