/*
 * Prints results as lines of fixed-width columns and flushes after a row, so that it is seen while
 * later work still runs.
 */
#include "report.hpp"

#include <cstdio>

namespace vesk::bench {

void print_heading()
{
    std::printf("Processor time (user plus system) and peak memory; medians of several runs.\n\n");
    std::printf("%-40s %12s   %-20s %12s %7s %6s\n", "work", "vesk", "yardstick", "", "ratio",
                "limit");
}

void print_row(const Comparison& row)
{
    // Only a ratio above the limit is marked: 3 ms against 2 ms gives 1.5, which passes a limit of
    // 1.5.
    const double ratio = row.measured / row.yardstick;
    std::printf("%-40s %9.3f %s   %-20s %9.3f %s %7.2f %6g%s\n", row.work, row.measured, row.unit,
                row.yardstick_name, row.yardstick, row.unit, ratio, row.limit,
                ratio > row.limit ? "  OVER" : "");
    std::fflush(stdout);
}

void print_row_without_limit(const char* work, double milliseconds)
{
    std::printf("%-40s %9.3f ms\n", work, milliseconds);
    std::fflush(stdout);
}

} // namespace vesk::bench
