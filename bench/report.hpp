// Prints the table of results, a row at a time.
#pragma once

namespace vesk::bench {

struct Comparison {
    const char* work;
    double measured;
    const char* yardstick_name;
    double yardstick;
    /// The highest acceptable ratio of the two.
    double limit;
    const char* unit = "ms";
};

void print_heading();
void print_row(const Comparison& row);
void print_row_without_limit(const char* work, double milliseconds);

} // namespace vesk::bench
