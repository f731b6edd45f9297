// Giving the interface and the syntaxes their curses colour pairs. The interface has the first
// twelve; the rest belong to one syntax at a time.
#pragma once

#include "core/model/interface_element.hpp"
#include "core/model/syntax.hpp"

#include <optional>
#include <string_view>

namespace vesk {

/// A colour spec, read for the terminal at hand.
std::optional<ColorSpec> parse_terminal_colour(std::string_view spec);

void store_element_colour(InterfaceElement element, std::string_view spec);

/// Once the configuration has been read; also for a terminal without colours.
void install_element_colors();

/// Once the syntax's body has been read. Rules with the same colours share a pair.
void assign_rule_color_pairs(SyntaxDefinition& syntax);

/// Before text is drawn in that syntax, which may be null.
void install_rule_pairs(const SyntaxDefinition* syntax);

} // namespace vesk
