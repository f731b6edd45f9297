/*
 * Turns colour specs into curses pairs and attributes, for the interface and for whichever syntax
 * is being drawn. Specs gather in interface_colors while the configuration is read, and
 * install_element_colors then settles interface_attrs from them. For a syntax,
 * assign_rule_color_pairs only hands out numbers, and install_rule_pairs later gives those numbers
 * their colours. Syntaxes all number from the same start, so installed_syntax remembers whose
 * colours the shared pairs hold.
 */
#include "config/colors.hpp"

#include "config/color_names.hpp"
#include "terminal/windows.hpp"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace vesk {
namespace {

std::array<std::optional<ColorSpec>, UI_ELEMENT_COUNT> interface_colors;
const SyntaxDefinition* installed_syntax = nullptr;

std::pair<short, short> actual_colors(const ColorSpec& color)
{
    return {color.foreground == default_color ? COLOR_WHITE : color.foreground,
            color.background == default_color ? COLOR_BLACK : color.background};
}

void install_pair(short pair, const ColorSpec& color)
{
    const auto [foreground, background] = actual_colors(color);
    init_pair(pair, foreground, background);
}

// The two elements that have a colour even when the user has given them none.
void add_default_colors()
{
    // COLOR_YELLOW is 3, so with 16 or more colours the background becomes 11, bright yellow. A
    // terminal with 8 colours has no colour 11 and keeps 3.
    if (!interface_colors[UI_SPOTLIGHT])
        interface_colors[UI_SPOTLIGHT] = {
            .foreground = COLOR_BLACK,
            .background = static_cast<short>(COLOR_YELLOW + (COLORS > 15 ? 8 : 0))};
    if (!interface_colors[UI_ERROR])
        interface_colors[UI_ERROR] = {
            .foreground = COLOR_WHITE, .background = COLOR_RED, .bold = true};
}

attr_t attributes_without_color(InterfaceElement element)
{
    switch (element) {
    case UI_SCROLLER:
    case UI_FUNCTION:
        return A_NORMAL;
    case UI_STRIPE:
    case UI_SPOTLIGHT:
        return A_REVERSE;
    // These copy the title's attributes, so the title's entry must be filled in before the loop in
    // install_element_colors reaches them.
    case UI_MINI:
    case UI_PROMPT:
        return interface_attrs[UI_TITLE];
    case UI_ERROR:
        return has_colors() ? A_REVERSE : emphasis_attribute();
    default:
        return emphasis_attribute();
    }
}

} // namespace

std::optional<ColorSpec> parse_terminal_colour(std::string_view spec)
{
    return parse_colour_pair(spec, COLORS);
}

void store_element_colour(InterfaceElement element, std::string_view spec)
{
    if (const auto color = parse_terminal_colour(spec))
        interface_colors[element] = color;
}

void install_element_colors()
{
    // A user who has configured a colour wants colours, whatever NO_COLOR says.
    const auto is_given = [](const std::optional<ColorSpec>& color) { return color.has_value(); };
    if (!std::getenv("NO_COLOR") || std::ranges::any_of(interface_colors, is_given))
        add_default_colors();

    for (int element = 0; element < UI_ELEMENT_COUNT; ++element) {
        const std::optional<ColorSpec>& color = interface_colors[element];
        // Curses keeps pair 0 for itself, so element 0 gets pair 1.
        const auto pair = static_cast<short>(element + 1);
        if (color && has_colors()) {
            install_pair(pair, *color);
            interface_attrs[element] = attributes_of(*color) | COLOR_PAIR(pair);
        } else {
            interface_attrs[element] = attributes_without_color(InterfaceElement(element));
        }
    }
}

void assign_rule_color_pairs(SyntaxDefinition& syntax)
{
    std::map<std::pair<short, short>, short> pairs;
    for (ColorRule& rule : syntax.rules) {
        // With twelve elements the first rule gets 13. A second rule in the same colours finds its
        // entry in the map and gets 13 too; the next new combination gets 14.
        const auto next_pair = static_cast<short>(UI_ELEMENT_COUNT + 1 + pairs.size());
        rule.pair = pairs.try_emplace(actual_colors(rule.color), next_pair).first->second;
    }
    // The numbers may have changed for a syntax whose pairs are in place, so the next drawing has
    // to install them again.
    installed_syntax = nullptr;
}

void install_rule_pairs(const SyntaxDefinition* syntax)
{
    if (!syntax || syntax == installed_syntax || !has_colors())
        return;
    for (const ColorRule& rule : syntax->rules)
        install_pair(rule.pair, rule.color);
    installed_syntax = syntax;
}

} // namespace vesk
