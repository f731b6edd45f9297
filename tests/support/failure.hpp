// How the driver complains. The tests turn a complaint into a test failure; any other program
// prints it and ends.
#pragma once

#include <string>

namespace vesk::test {

using FailureHandler = void (*)(const std::string& message);

void set_failure_handler(FailureHandler handler);

void report_failure(const std::string& message);

/// For a system call without which nothing can be tested: ends the program, quoting errno.
void require(bool succeeded, const std::string& what);

} // namespace vesk::test
