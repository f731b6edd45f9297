/*
 * Carries out the set and unset commands by finding the option's name in one of two tables. A flag
 * is simply switched on or off in option_flags. An option with a value takes one argument, which
 * is checked as text and then passed to the store function of its entry; that function validates
 * it further and writes the setting. Mistakes go to rc_error and reading continues.
 */
#include "config/set_command.hpp"

#include "config/colors.hpp"
#include "config/rc_errors.hpp"
#include "config/rc_words.hpp"
#include "core/base/characters.hpp"
#include "core/base/columns.hpp"
#include "core/base/numbers.hpp"
#include "core/base/options.hpp"

#include <algorithm>

namespace vesk {
namespace {

// A value that cannot be read puts the default back, even if an earlier line had set a good one.
// The tab width does the same.
void store_fill(const std::string& value)
{
    const auto fill = parse_decimal(value);
    if (!fill)
        rc_error(invalid_fill_message, value.c_str());
    fill_setting = fill.value_or(default_fill_setting);
}

void store_tab_width(const std::string& value)
{
    const auto width = parse_tab_width(value);
    if (!width)
        rc_error(invalid_tab_width_message, value.c_str());
    tab_width = width.value_or(default_tab_width);
}

void store_guide_column(const std::string& value)
{
    const auto column = parse_guide_column(value);
    if (!column)
        rc_error(invalid_guide_column_message, value.c_str());
    // An unreadable column gives 0, and also replaces one that was set before.
    guide_column = column.value_or(0);
}

// Unlike the numbers above, a bad value leaves the earlier setting alone. Characters are counted,
// not bytes, so three characters are refused however many bytes they take.
void store_brackets(const std::string& value)
{
    if (contains_blank(value))
        rc_error("Non-blank characters required");
    else if (count_chars(value) % 2 != 0)
        rc_error("Even number of characters required");
    else
        bracket_pairs = value;
}

void store_whitespace_marks(const std::string& value)
{
    // The first character marks tabs and all the rest marks spaces. For ab these are a and b; for
    // abc the second mark would be bc, which has two characters and is refused. A single character
    // leaves the second mark empty, and that is refused too.
    const std::string tab{char_at(value, 0)};
    const std::string space = value.substr(tab.size());
    const auto is_one_column = [](const std::string& mark) {
        return count_chars(mark) == 1 && measure_display_width(mark) == 1 && mark != "\t";
    };
    // Both marks are replaced together or neither is, so that a bad value cannot leave a mixture.
    if (is_one_column(tab) && is_one_column(space))
        whitespace_marks = {tab, space};
    else
        rc_error("Two single-column characters required");
}

// The element is a template argument so that each colour option gets a plain function, which fits
// the store pointer in the table.
template <InterfaceElement element>
void store_color(const std::string& value)
{
    store_element_colour(element, value);
}

struct FlagOption {
    std::string_view name;
    OptionFlag flag;
};

struct ValueOption {
    std::string_view name;
    void (*store)(const std::string& value);
};

// In this table nowrap and breaklonglines are two separate flags, and setting one does not touch
// the other.
constexpr FlagOption flag_options[] = {
    {"afterends", FLAG_AFTERENDS},
    {"allow_insecure_backup", FLAG_ALLOW_INSECURE_BACKUP},
    {"atblanks", FLAG_ATBLANKS},
    {"autoindent", FLAG_AUTOINDENT},
    {"backup", FLAG_BACKUP},
    {"boldtext", FLAG_BOLDTEXT},
    {"bookstyle", FLAG_BOOKSTYLE},
    {"breaklonglines", FLAG_BREAKLONGLINES},
    {"casesensitive", FLAG_CASESENSITIVE},
    {"constantshow", FLAG_CONSTANTSHOW},
    {"cutfromcursor", FLAG_CUTFROMCURSOR},
    {"emptyline", FLAG_EMPTYLINE},
    {"indicator", FLAG_INDICATOR},
    {"jumpyscrolling", FLAG_JUMPYSCROLLING},
    {"linenumbers", FLAG_LINENUMBERS},
    {"locking", FLAG_LOCKING},
    {"minibar", FLAG_MINIBAR},
    {"multibuffer", FLAG_MULTIBUFFER},
    {"noconvert", FLAG_NOCONVERT},
    {"nohelp", FLAG_NOHELP},
    {"nonewlines", FLAG_NONEWLINES},
    {"nowrap", FLAG_NOWRAP},
    {"preserve", FLAG_PRESERVE},
    {"quickblank", FLAG_QUICKBLANK},
    {"rawsequences", FLAG_RAWSEQUENCES},
    {"rebinddelete", FLAG_REBINDDELETE},
    {"regexp", FLAG_REGEXP},
    {"saveonexit", FLAG_SAVEONEXIT},
    {"showcursor", FLAG_SHOWCURSOR},
    {"smarthome", FLAG_SMARTHOME},
    {"softwrap", FLAG_SOFTWRAP},
    {"stateflags", FLAG_STATEFLAGS},
    {"tabstospaces", FLAG_TABSTOSPACES},
    {"trimblanks", FLAG_TRIMBLANKS},
    {"unix", FLAG_UNIX},
    {"wordbounds", FLAG_WORDBOUNDS},
    {"zap", FLAG_ZAP},
    {"zero", FLAG_ZERO},
};

// The lambdas capture nothing, which is what lets them convert to the function pointer. They
// accept any valid text as it is.
constexpr ValueOption value_options[] = {
    {"backupdir", [](const std::string& value) { backup_directory = value; }},
    {"fill", store_fill},
    {"guidestripe", store_guide_column},
    {"matchbrackets", store_brackets},
    {"tabsize", store_tab_width},
    {"whitespace", store_whitespace_marks},
    {"wordchars", [](const std::string& value) { extra_word_chars = value; }},

    {"titlecolor", store_color<UI_TITLE>},
    {"numbercolor", store_color<UI_NUMBER>},
    {"stripecolor", store_color<UI_STRIPE>},
    {"scrollercolor", store_color<UI_SCROLLER>},
    {"selectedcolor", store_color<UI_SELECTED>},
    {"spotlightcolor", store_color<UI_SPOTLIGHT>},
    {"minicolor", store_color<UI_MINI>},
    {"promptcolor", store_color<UI_PROMPT>},
    {"statuscolor", store_color<UI_STATUS>},
    {"errorcolor", store_color<UI_ERROR>},
    {"keycolor", store_color<UI_KEY>},
    {"functioncolor", store_color<UI_FUNCTION>},
};

// The arguments already begin at the value, since split_off_word took the blanks after the
// option's name.
void set_value(const ValueOption& option, std::string_view arguments)
{
    const std::string value = take_argument(arguments).text;
    if (is_valid_text(value))
        option.store(value);
    else
        rc_error("Argument is not a valid multibyte string");
}

} // namespace

void handle_set_command(std::string_view arguments, Switch position)
{
    // This shortens arguments to what follows the name, which the later test for a missing value
    // relies on.
    const std::string name = split_off_word(arguments);
    // A name that is not found gives the end of the table, so neither pointer may be followed
    // before it has been compared with that.
    const FlagOption* flag = std::ranges::find(flag_options, name, &FlagOption::name);
    const ValueOption* valued = std::ranges::find(value_options, name, &ValueOption::name);

    // The order decides which message appears: unset with an unknown name reports the name, and
    // only a known option with a value is told that it cannot be unset. An argument of two quotes
    // is not empty here, so it goes on to set_value as an empty value.
    if (name.empty())
        rc_error("Missing option");
    else if (flag != std::end(flag_options))
        option_flags.set(flag->flag, position == Switch::on);
    else if (valued == std::end(value_options))
        rc_error("Unknown option: %s", name.c_str());
    else if (position == Switch::off)
        rc_error("Cannot unset option \"%s\"", name.c_str());
    else if (arguments.empty())
        rc_error("Option \"%s\" requires an argument", name.c_str());
    else
        set_value(*valued, arguments);
}

} // namespace vesk
