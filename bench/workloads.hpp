// The pieces of work that are measured. Each makes its inputs, checks its results and prints its
// rows.
#pragma once

#include "measure.hpp"

#include <span>
#include <string_view>

namespace vesk::bench {

struct Workload {
    std::string_view name;
    void (*run)(const Sandbox& sandbox);
};

std::span<const Workload> workloads();

} // namespace vesk::bench
