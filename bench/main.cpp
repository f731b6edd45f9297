// The benchmark. It fails when a result is wrong; a limit that is missed is only marked.

#include "report.hpp"
#include "workloads.hpp"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace vesk::bench;

    const std::string_view word = argc > 1 ? argv[1] : "";
    const auto is_picked = [&](const Workload& work) { return work.name.find(word) != word.npos; };
    if (argc > 2 || std::ranges::none_of(workloads(), is_picked)) {
        std::cerr << "Give no argument, or one of:";
        for (const Workload& work : workloads())
            std::cerr << ' ' << work.name;
        std::cerr << '\n';
        return EXIT_FAILURE;
    }

    // Large blocks must go back to the system when released, or each child pays for them.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    // Static, so that it is removed even when a failure ends the program.
    static const Sandbox sandbox;
    print_heading();
    for (const Workload& work : workloads())
        if (is_picked(work))
            work.run(sandbox);
}
