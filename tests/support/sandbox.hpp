// A temporary directory for one test, and the ordinary user who owns it.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::test {

struct User {
    uid_t uid;
    gid_t gid;
};

/// Who runs the program under test: the caller, or "nobody" when the caller is root.
User test_user();

/// Names are relative to the program's working directory, which starts empty. Beside it lie
/// "../home", "../tmp" and "../xdg": its HOME, TMPDIR and XDG_CONFIG_HOME. All that is made here
/// belongs to the test user, and missing parent directories are made too.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    /// The absolute path.
    std::string path(const std::string& name = ".") const;

    /// An existing file is rewritten in place.
    void write(const std::string& name, std::string_view bytes, mode_t mode = 0644) const;
    void make_directory(const std::string& name, mode_t mode = 0755) const;
    void make_fifo(const std::string& name) const;
    void make_symlink(const std::string& name, const std::string& target) const;
    void set_mode(const std::string& name, mode_t mode) const;
    /// Dates the file that many seconds before now, or after now when negative.
    void set_age(const std::string& name, int seconds) const;
    void remove(const std::string& name) const;

    /// A file that cannot be read is a failure.
    std::string read(const std::string& name) const;
    /// A dangling symbolic link exists.
    bool exists(const std::string& name) const;
    /// Follows symbolic links. All zero for a missing file.
    struct stat status(const std::string& name) const;
    /// The names in a directory, sorted.
    std::vector<std::string> list(const std::string& name = ".") const;

private:
    std::string with_parents(const std::string& name) const;

    std::filesystem::path root_;
};

/// The bytes of any file, such as one of the source tree. One that cannot be read is a failure.
std::string read_file(const std::string& path);

} // namespace vesk::test
