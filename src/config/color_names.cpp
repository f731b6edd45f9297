/*
 * Parses a colour setting such as `bold,red,blue` for a terminal with the given number of colours.
 * Attributes are taken off the front, the rest is split at the first comma, and both halves go
 * through the same name parser, which gives a number and the prefix it had. What a prefix means is
 * decided afterwards, because it differs between foreground and background. A mistake in either
 * half makes the whole setting fail.
 */
#include "config/color_names.hpp"

#include "config/rc_errors.hpp"
#include "config/rc_words.hpp"

#include <algorithm>
#include <charconv>
#include <string>

namespace vesk {
namespace {

struct NamedColor {
    std::string_view name;
    short number;
};

constexpr short basic_color_count = 8;

// clang-format off
constexpr NamedColor color_names[] = {
    {"black", 0},   {"red", 1},      {"green", 2},     {"yellow", 3},
    {"blue", 4},    {"magenta", 5},  {"cyan", 6},      {"white", 7},
    {"normal", default_color},       {"grey", 8},      {"gray", 8},
    {"pink", 204},  {"purple", 163}, {"mauve", 134},   {"lagoon", 38},
    {"mint", 48},   {"lime", 148},   {"peach", 215},   {"orange", 208},
    {"latte", 137}, {"rosy", 175},   {"beet", 127},    {"plum", 98},
    {"sea", 32},    {"sky", 111},    {"slate", 66},    {"teal", 35},
    {"sage", 107},  {"brown", 100},  {"ocher", 142},   {"sand", 186},
    {"tawny", 136}, {"brick", 166},  {"crimson", 161},
};
// clang-format on

enum class Prefix { none, bright, light };

struct PrefixedColor {
    short number;
    Prefix prefix;
};

// Three hexadecimal digits, as the nearest entry of the 256-colour palette.
std::optional<short> rgb_to_xterm256(std::string_view digits)
{
    constexpr int grey_ramp_offsets[] = {1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 18, 21, 23};
    constexpr int cube_levels[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};

    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;

    const unsigned r = value >> 8, g = value >> 4 & 0xF, b = value & 0xF;
    // Equal digits use the finer grey ramp: `#888` gives 232 + 9 = 241. The extremes, 0 and 15,
    // are left to the colour cube, where `#f80` gives 16 + 36 * 5 + 6 * 2 + 0 = 208.
    if (r == g && g == b && r >= 1 && r <= 14)
        return 232 + grey_ramp_offsets[r - 1];
    return 16 + 36 * cube_levels[r] + 6 * cube_levels[g] + cube_levels[b];
}

Prefix take_color_prefix(std::string_view& name)
{
    // A bare `bright` is not split, as that would leave an empty name; it is later reported in
    // full as a colour not understood.
    if (name != "bright" && take_prefix(name, "bright"))
        return Prefix::bright;
    return name != "light" && take_prefix(name, "light") ? Prefix::light : Prefix::none;
}

std::optional<PrefixedColor> parse_colour_name(std::string_view name, int color_count)
{
    const Prefix prefix = take_color_prefix(name);
    const NamedColor* named = std::ranges::find(color_names, name, &NamedColor::name);
    const bool is_named = named != std::end(color_names);
    const bool is_rgb = name.size() == 4 && name.starts_with('#');

    // Only the numbers 0 to 7 may carry a prefix. `grey`, at 8, goes on to the test that refuses
    // one.
    if (is_named && named->number >= 0 && named->number < basic_color_count)
        return PrefixedColor{named->number, prefix};
    if ((is_named || is_rgb) && prefix != Prefix::none) {
        rc_error("Color '%s' takes no prefix", std::string{name}.c_str());
        return std::nullopt;
    }
    // A terminal with too few colours gets the default colour instead of an error.
    if (is_named)
        return PrefixedColor{color_count >= 255 ? named->number : default_color, prefix};
    if (const auto number = is_rgb ? rgb_to_xterm256(name.substr(1)) : std::nullopt)
        return PrefixedColor{color_count == 256 ? *number : default_color, prefix};

    rc_error("Color \"%s\" not understood", std::string{name}.c_str());
    return std::nullopt;
}

bool take_attributes(std::string_view& spec, ColorSpec& color)
{
    // The order is fixed: `italic,bold,red` leaves `bold,red`, and `bold` is then refused as a
    // colour.
    for (const auto& [word, attribute] :
         {std::pair{"bold", &color.bold}, std::pair{"italic", &color.italic}}) {
        *attribute = take_prefix(spec, word);
        if (*attribute && !take_prefix(spec, ",")) {
            rc_error("An attribute requires a subsequent comma");
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<ColorSpec> parse_colour_pair(std::string_view spec, int color_count)
{
    ColorSpec color;
    if (!take_attributes(spec, color))
        return std::nullopt;

    const bool has_light_colors = color_count > basic_color_count;
    const std::size_t comma = spec.find(',');
    // A comma in front means no foreground, as in `,blue`; no comma at all means no background.
    if (comma != 0) {
        const auto foreground = parse_colour_name(spec.substr(0, comma), color_count);
        if (!foreground)
            return std::nullopt;
        color.foreground = foreground->number;
        // With 256 colours `lightred` is 1 + 8 = 9, while `brightred` is 1 in bold. With 8 colours
        // both are 1 in bold.
        if (foreground->prefix == Prefix::light && has_light_colors)
            color.foreground += basic_color_count;
        else if (foreground->prefix != Prefix::none)
            color.bold = true;
    }

    if (comma != std::string_view::npos) {
        const auto background = parse_colour_name(spec.substr(comma + 1), color_count);
        if (!background)
            return std::nullopt;
        color.background = background->number;
        // Bold is not used for a background, so either prefix adds 8 where the terminal has more
        // than 8 colours and is dropped elsewhere.
        if (background->prefix != Prefix::none && has_light_colors)
            color.background += basic_color_count;
    }
    return color;
}

} // namespace vesk
