/*
 * Makes the calling process give up writing, creating and removing files except beneath the parent
 * of its working directory. The ruleset comes first, then the one exception, and only then is it
 * enforced on the process.
 */
#include "support/confinement.hpp"

#include "support/failure.hpp"
#include "support/owned_fd.hpp"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace vesk::test {

bool confinement_is_available()
{
    return syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION) > 0;
}

void confine_to_sandbox()
{
    constexpr auto changes = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_MAKE_REG |
                             LANDLOCK_ACCESS_FS_REMOVE_FILE;
    landlock_ruleset_attr forbidden{};
    // What a ruleset handles is denied unless a rule allows it; rights left out here, such as
    // reading, stay as they were.
    forbidden.handled_access_fs = changes;
    const OwnedFd rules{
        static_cast<int>(syscall(SYS_landlock_create_ruleset, &forbidden, sizeof forbidden, 0))};

    // become_program() has changed to the sandbox's directory before in_child runs, so ".." also
    // takes in ../home and ../tmp.
    const OwnedFd sandbox{open("..", O_PATH | O_CLOEXEC)};
    const landlock_path_beneath_attr allowed{.allowed_access = changes, .parent_fd = sandbox.get()};
    require(syscall(SYS_landlock_add_rule, rules.get(), LANDLOCK_RULE_PATH_BENEATH, &allowed, 0) ==
                    0 &&
                prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                syscall(SYS_landlock_restrict_self, rules.get(), 0) == 0,
            "confine the program to its sandbox");
}

} // namespace vesk::test
