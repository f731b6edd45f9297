// The help text of a menu, made from the bindings in force and flowed to the screen's width.
#pragma once

#include "core/model/menus.hpp"
#include "core/model/text_line.hpp"

#include <string>
#include <string_view>

namespace vesk {

struct HelpText {
    std::string_view title;
    std::string_view introduction;

    /// A line for each function: its first two keys, and from column 17 on what it does.
    std::string key_list;
};

HelpText compose_help_text(MenuBit menu);

/// The text below the title, for a screen of `screen_width` of which `reserved` columns are taken.
LineChain flow_help_text(const HelpText& help, int screen_width, int reserved);

} // namespace vesk
