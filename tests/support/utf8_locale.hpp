// For tests that call the character functions directly.
#pragma once

#include "core/base/characters.hpp"
#include "core/base/set_aside.hpp"

#include <clocale>

namespace vesk::test {

/// While this lives, the test program treats text as the editor does in a UTF-8 locale.
class [[nodiscard]] Utf8Locale {
public:
    Utf8Locale() { std::setlocale(LC_CTYPE, "C.UTF-8"); }
    ~Utf8Locale() { std::setlocale(LC_CTYPE, "C"); }

private:
    SetAside<bool> mode_{utf8_mode, true};
};

} // namespace vesk::test
