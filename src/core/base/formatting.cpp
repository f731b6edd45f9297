#include "core/base/formatting.hpp"

#include <algorithm>
#include <cstdio>

namespace vesk {

std::string format_text(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = format_text_list(format, arguments);
    va_end(arguments);
    return text;
}

std::string format_text_list(const char* format, va_list arguments)
{
    va_list for_measuring;
    va_copy(for_measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, for_measuring);
    va_end(for_measuring);

    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

} // namespace vesk
