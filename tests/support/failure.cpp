/*
 * Passes complaints to the handler if one is set, and otherwise prints them and exits. With a
 * handler report_failure() returns, so its callers must be able to go on.
 */
#include "support/failure.hpp"

#include <cstdio>
#include <cstdlib>

namespace vesk::test {
namespace {

FailureHandler failure_handler = nullptr;

} // namespace

void set_failure_handler(FailureHandler handler)
{
    failure_handler = handler;
}

void report_failure(const std::string& message)
{
    if (failure_handler) {
        failure_handler(message);
        return;
    }
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(EXIT_FAILURE);
}

void require(bool succeeded, const std::string& what)
{
    if (succeeded)
        return;
    // Quotes errno, so the failing call must be the last thing that set it.
    std::perror(what.c_str());
    std::exit(EXIT_FAILURE);
}

} // namespace vesk::test
