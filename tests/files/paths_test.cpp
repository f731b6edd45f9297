/*
 * Checks how paths are interpreted before a file is opened. Two tests call expand_home_prefix and
 * make_absolute_path directly, while running editors show the user's own home and the messages
 * about directories that cannot be used.
 */
#include "files/paths.hpp"

#include "support/cases.hpp"

#include <pwd.h>

namespace vesk::test {
namespace {

TEST(Paths, TildeStandsForAKnownHomeOnly)
{
    // Copied into a string at once, because getpwnam returns a static record that a later lookup
    // may overwrite.
    const std::string home_of_root = getpwnam("root")->pw_dir;
    EXPECT_EQ(expand_home_prefix("~root"), home_of_root);
    EXPECT_EQ(expand_home_prefix("~root/a/b"), home_of_root + "/a/b");
    // The name "roo" is merely the start of a known user's name, and must not be taken for root.
    for (const char* unchanged : {"~no-such-user/a", "~roo/a", "a/~", ""})
        EXPECT_EQ(expand_home_prefix(unchanged), unchanged);

    run_case({.name = "the user's own",
              .args = {"~/notes"},
              .files = {{"../home/notes", "at home\n"}},
              .rows = {"at home"}});
}

TEST(Paths, AbsolutePathNeedsAnExistingDirectory)
{
    const Sandbox disk;
    disk.write("sub/file", "");
    disk.make_symlink("link", "sub/file");
    const std::string here = disk.path() + '/';
    // Links are resolved and ".." is folded away. The last component may be missing, but its
    // directory must exist, or there is no result.
    const std::pair<std::string, std::optional<std::string>> rows[] = {
        {"/", "/"},
        {here + "sub", here + "sub/"},
        {here + "link", here + "sub/file"},
        {here + "sub/../sub/missing", here + "sub/missing"},
        {here + "missing/x", std::nullopt},
        {here + "missing/", std::nullopt},
        {"missing-and-bare", std::nullopt},
    };
    for (const auto& [path, absolute] : rows)
        EXPECT_EQ(make_absolute_path(path), absolute) << path;
}

TEST(Paths, AnUnusableDirectoryIsReportedOnOpening)
{
    // With -v nothing will be written, so the directory that is refused as unwritable one row
    // earlier is accepted.
    const std::pair<std::vector<std::string>, const char*> rows[] = {
        {{"missing/f"}, "Directory 'missing' does not exist"},
        {{"plain/f"}, "Path 'plain' is not a directory"},
        {{"plain/sub/f"}, "Path 'plain/sub': Not a directory"},
        {{"closed/f"}, "Path 'closed' is not accessible"},
        {{"-G", "fixed/f"}, "Directory 'fixed' is not writable"},
        {{"-G", "-v", "fixed/f"}, "New File"},
    };
    for (const auto& [args, message] : rows)
        run_case({.name = message,
                  .args = args,
                  .files = {{"plain", ""}},
                  .prepare =
                      [](const Sandbox& disk) {
                          // Mode 0600 lacks the search bit, so nothing inside can be looked up.
                          // Both modes bind ordinary users, not root.
                          disk.make_directory("closed", 0600);
                          disk.make_directory("fixed", 0555);
                      },
                  .status = message,
                  .title = args.back()});

    // remove() deletes a directory only when it is empty, so this editor is given no files.
    const Editor homeless{{.args = {"f"}, .in_child = [] { std::filesystem::remove("../work"); }}};
    EXPECT_EQ(homeless.status(), "The working directory has disappeared");
}

} // namespace
} // namespace vesk::test
