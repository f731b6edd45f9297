// The editor's version, as the title bar, the version text and the lock files give it.
#pragma once

namespace vesk {

constexpr char version_number[] = "8.0";

} // namespace vesk
