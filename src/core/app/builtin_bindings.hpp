// The keys that are bound before any configuration file has been read.
#pragma once

namespace vesk {

/// Goes by the options, the terminal and the locale as they are now.
void build_binding_list();

} // namespace vesk
