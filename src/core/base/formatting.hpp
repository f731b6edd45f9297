// printf into a string, and the small matters of wording that messages share.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

namespace vesk {

[[gnu::format(printf, 1, 2)]] std::string format_text(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string format_text_list(const char* format, va_list arguments);

/// The ending of a noun that follows `count`.
constexpr const char* plural_ending(std::size_t count)
{
    return count == 1 ? "" : "s";
}

} // namespace vesk
