/*
 * Runs the tests under GoogleTest, turns failures reported by the support code into test failures,
 * and prints the editors' state when a check fails.
 */
#include "support/editor.hpp"
#include "support/failure.hpp"

#include <iostream>

namespace vesk::test {
namespace {

class ScreenPrinter : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { last_shown_.clear(); }

    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (!result.failed())
            return;
        const std::string screens = describe_editors();
        // Several failures with the same screens print them once; OnTestStart() makes the next
        // test print afresh.
        if (std::exchange(last_shown_, screens) != screens)
            std::cout << screens << std::flush;
    }

    std::string last_shown_;
};

} // namespace
} // namespace vesk::test

int main(int argc, char** argv)
{
    using namespace vesk::test;
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(
        std::make_unique<ScreenPrinter>().release());
    // ADD_FAILURE() lets the test run on.
    set_failure_handler([](const std::string& message) { ADD_FAILURE() << message; });
    return RUN_ALL_TESTS();
}
