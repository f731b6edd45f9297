// A sandbox on a file system of its own, which a test can really fill up.
#pragma once

#include "support/sandbox.hpp"

#include <sched.h>
#include <sys/mount.h>

#include <fstream>

namespace vesk::test {

class TinyDisk : public Sandbox {
public:
    // In a private namespace, the mount goes with this process however that ends.
    TinyDisk()
        : mounted_{unshare(CLONE_NEWNS) == 0 &&
                   mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tiny", path().c_str(), "tmpfs", 0, "size=256k,mode=0777") == 0}
    {}
    ~TinyDisk() { umount2(path().c_str(), MNT_DETACH); }

    /// Mounting takes privileges; without them, a test has to be skipped.
    bool is_mounted() const { return mounted_; }

    /// Makes a file that takes all the remaining space.
    void fill_with(const std::string& name) const
    {
        std::ofstream{path(name)} << std::string(std::size_t{256} * 1024, '.');
    }

private:
    bool mounted_;
};

} // namespace vesk::test
