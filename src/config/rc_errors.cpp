/*
 * Collects configuration mistakes as they are reported, each with the place held in rc_location,
 * and keeps them until print_rc_errors writes them out. The first one also fixes the summary,
 * which later mistakes leave alone.
 */
#include "config/rc_errors.hpp"

#include "core/base/characters.hpp"
#include "core/base/formatting.hpp"

#include <cstdio>
#include <vector>

namespace vesk {
namespace {

constexpr std::size_t longest_error = 4295;

std::vector<std::string> rc_error_list;
std::optional<std::string> summary;

} // namespace

void rc_error(const char* format, ...)
{
    const char* file = rc_location.file.c_str();
    std::string error = rc_location.line > 0
                            ? format_text("Error in %s on line %zu: ", file, rc_location.line)
                            : "";
    va_list arguments;
    va_start(arguments, format);
    const std::string message = format_text_list(format, arguments);
    va_end(arguments);
    error += message;
    rc_error_list.push_back(in_caret_notation(error.substr(0, longest_error)));

    // A mistake that lies in no file sums itself up, so that no file is blamed for it.
    if (!summary)
        summary = *file ? format_text("Mistakes in '%s'", file) : message;
}

const std::optional<std::string>& config_error_summary()
{
    return summary;
}

void print_rc_errors()
{
    for (const std::string& error : rc_error_list)
        std::fprintf(stderr, "%s\n", error.c_str());
}

} // namespace vesk
