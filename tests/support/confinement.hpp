// Has the kernel (through Landlock) keep a program from changing any file outside its sandbox,
// for tests whose keys could spell any name at all.
#pragma once

namespace vesk::test {

bool confinement_is_available();

/// For Launch::in_child. Ends the process rather than let it go on unconfined.
void confine_to_sandbox();

} // namespace vesk::test
