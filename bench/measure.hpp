// Takes the processor time of the editor, for one step alone, and of the yardstick commands.
#pragma once

#include "support/session.hpp"

#include <functional>
#include <string>
#include <vector>

namespace vesk::bench {

using test::Sandbox;
using test::Session;

using Milliseconds = double;

/// A program that has started and is waiting for its first key.
class Running : public Session {
public:
    Running(const Sandbox& sandbox, const std::string& program, std::vector<std::string> args = {});

    Milliseconds time_so_far() const;
    Milliseconds time_of(const std::function<void()>& step) const;
    Milliseconds time_of_keys(const std::string& keys);
    double peak_megabytes() const;

    /// A wrong result is a failure, which prints the screen.
    void check(bool holds, std::string_view what) const;
    void check_shows(std::string_view text) const;
};

/// Runs a command to its end, with its standard output going to the file "output".
Milliseconds time_of_command(const Sandbox& sandbox, const std::string& program,
                             std::vector<std::string> args);

class Samples {
public:
    void add(double value) { values_.push_back(value); }
    double median() const;

private:
    std::vector<double> values_;
};

} // namespace vesk::bench
