/*
 * Builds a directory tree under /tmp, changes and inspects it for a test, and takes it down again.
 * Whatever is created is first made by the caller and then handed over to the test user. Names go
 * through path(), which works on the text alone, so it serves for files that do not exist yet.
 * Failures while building are reported, whereas removal ignores them.
 */
#include "support/sandbox.hpp"

#include "support/failure.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

constexpr User nobody{65534, 65534};

void hand_over(const std::string& path)
{
    const User user = test_user();
    // lchown changes a symbolic link itself. make_symlink() needs that, as its target may be
    // missing or lie elsewhere.
    require(lchown(path.c_str(), user.uid, user.gid) == 0, "chown " + path);
}

// Climbs to the nearest ancestor that exists, then creates downwards from there. Directories that
// were there already keep their owner and mode.
void make_directories(const fs::path& path)
{
    if (fs::exists(path))
        return;
    make_directories(path.parent_path());
    // The umask cuts down the mode given to mkdir but not the one given to chmod, so the result is
    // 0755 under any umask.
    require(mkdir(path.c_str(), 0) == 0 && chmod(path.c_str(), 0755) == 0,
            "mkdir " + path.string());
    hand_over(path);
}

// A test may have left directories that even their owner cannot empty.
void unlock_directories(const fs::path& path)
{
    std::error_code ignored;
    // This has to come before the listing, which needs the permission to read the directory.
    fs::permissions(path, fs::perms::owner_all, ignored);
    for (const auto& entry : fs::directory_iterator{path, ignored})
        if (fs::is_directory(entry.symlink_status(ignored)))
            unlock_directories(entry.path());
}

} // namespace

// When the caller is not root, handing over changes nothing, since the files belong to that user
// already.
User test_user()
{
    return geteuid() == 0 ? nobody : User{geteuid(), getegid()};
}

Sandbox::Sandbox()
{
    // Not in the caller's TMPDIR, which the test user may be unable to reach.
    std::string name = "/tmp/vesk-XXXXXX";
    // mkdtemp fills in the X's in place and makes the directory for its owner alone, so the test
    // user cannot enter before the handover.
    require(mkdtemp(name.data()) != nullptr, "mkdtemp");
    root_ = fs::canonical(name);
    hand_over(root_);
    for (const char* part : {"work", "home", "tmp", "xdg"})
        make_directories(root_ / part);
}

Sandbox::~Sandbox()
{
    unlock_directories(root_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string Sandbox::path(const std::string& name) const
{
    // "../home/x" becomes "home/x" under the root. The default "." leaves a trailing slash and
    // hence no file name, and the next line drops that slash.
    const fs::path whole = (root_ / "work" / name).lexically_normal();
    return whole.has_filename() ? whole : whole.parent_path();
}

std::string Sandbox::with_parents(const std::string& name) const
{
    make_directories(fs::path{path(name)}.parent_path());
    return path(name);
}

void Sandbox::write(const std::string& name, std::string_view bytes, mode_t mode) const
{
    std::ofstream file{with_parents(name), std::ios::binary};
    // Without the flush, an error in writing could still sit in the buffer when good() is asked.
    file << bytes << std::flush;
    require(file.good(), "write " + name);
    hand_over(path(name));
    // Comes last because a change of owner can clear the set-user-ID and set-group-ID bits.
    set_mode(name, mode);
}

void Sandbox::make_directory(const std::string& name, mode_t mode) const
{
    // Missing parents get 0755. Only the last directory gets the mode asked for.
    make_directories(path(name));
    set_mode(name, mode);
}

void Sandbox::make_fifo(const std::string& name) const
{
    require(mkfifo(with_parents(name).c_str(), 0644) == 0, "mkfifo " + name);
    hand_over(path(name));
}

void Sandbox::make_symlink(const std::string& name, const std::string& target) const
{
    require(symlink(target.c_str(), with_parents(name).c_str()) == 0, "symlink " + name);
    hand_over(path(name));
}

void Sandbox::set_mode(const std::string& name, mode_t mode) const
{
    require(chmod(path(name).c_str(), mode) == 0, "chmod " + name);
}

void Sandbox::set_age(const std::string& name, int seconds) const
{
    const timespec then{std::time(nullptr) - seconds, 0};
    const timespec times[] = {then, then};
    require(utimensat(AT_FDCWD, path(name).c_str(), times, 0) == 0, "set the times of " + name);
}

void Sandbox::remove(const std::string& name) const
{
    std::error_code ignored;
    fs::remove_all(path(name), ignored);
}

std::string Sandbox::read(const std::string& name) const
{
    return read_file(path(name));
}

bool Sandbox::exists(const std::string& name) const
{
    struct stat ignored {};
    return lstat(path(name).c_str(), &ignored) == 0;
}

struct stat Sandbox::status(const std::string& name) const
{
    struct stat result {};
    stat(path(name).c_str(), &result);
    return result;
}

std::vector<std::string> Sandbox::list(const std::string& name) const
{
    std::vector<std::string> names;
    std::error_code ignored;
    // For a missing directory the iterator is at its end at once, so the list is empty.
    for (const auto& entry : fs::directory_iterator{path(name), ignored})
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::string read_file(const std::string& path)
{
    const std::ifstream file{path, std::ios::binary};
    if (!file)
        report_failure("Cannot read " + path);
    std::ostringstream bytes;
    // An empty file sets the stream's fail bit here, which does no harm: the result is an empty
    // string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace vesk::test
