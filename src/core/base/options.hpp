// The switches and values that the command line, the configuration files and the toggle keys set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vesk {

enum OptionFlag : std::uint8_t {
    FLAG_CASESENSITIVE = 1,
    FLAG_CONSTANTSHOW,
    FLAG_NOHELP,
    FLAG_NOWRAP,
    FLAG_AUTOINDENT,
    FLAG_VIEW,
    FLAG_REGEXP,
    FLAG_SAVEONEXIT,
    FLAG_CUTFROMCURSOR,
    FLAG_BACKWARDS,
    FLAG_MULTIBUFFER,
    FLAG_REBINDDELETE,
    FLAG_RAWSEQUENCES,
    FLAG_NOCONVERT,
    FLAG_BACKUP,
    FLAG_ALLOW_INSECURE_BACKUP,
    FLAG_NOSYNTAX,
    FLAG_PRESERVE,
    FLAG_RESTRICTED,
    FLAG_SMARTHOME,
    FLAG_WHITESPACEDISPLAY,
    FLAG_TABSTOSPACES,
    FLAG_QUICKBLANK,
    FLAG_WORDBOUNDS,
    FLAG_NONEWLINES,
    FLAG_BOLDTEXT,
    FLAG_SOFTWRAP,
    FLAG_LOCKING,
    FLAG_NOREAD,
    FLAG_UNIX,
    FLAG_TRIMBLANKS,
    FLAG_SHOWCURSOR,
    FLAG_LINENUMBERS,
    FLAG_ATBLANKS,
    FLAG_AFTERENDS,
    FLAG_ZAP,
    FLAG_BREAKLONGLINES,
    FLAG_JUMPYSCROLLING,
    FLAG_EMPTYLINE,
    FLAG_INDICATOR,
    FLAG_BOOKSTYLE,
    FLAG_STATEFLAGS,
    FLAG_MINIBAR,
    FLAG_ZERO,
    FLAG_MODERNBINDINGS,
};

class OptionSet {
public:
    constexpr bool test(OptionFlag flag) const { return (bits_ & bit(flag)) != 0; }
    constexpr void set(OptionFlag flag, bool on = true)
    {
        bits_ = on ? bits_ | bit(flag) : bits_ & ~bit(flag);
    }
    constexpr void clear(OptionFlag flag) { set(flag, false); }
    constexpr void flip(OptionFlag flag) { bits_ ^= bit(flag); }
    constexpr void add(OptionSet others) { bits_ |= others.bits_; }

private:
    static constexpr std::uint64_t bit(OptionFlag flag) { return std::uint64_t{1} << flag; }

    std::uint64_t bits_ = 0;
};

inline OptionSet option_flags;

inline bool is_set(OptionFlag flag)
{
    return option_flags.test(flag);
}

constexpr std::size_t default_tab_width = 8;
constexpr std::int64_t default_fill_setting = -8;

inline std::size_t tab_width = default_tab_width;

/// The hard-wrap column; zero or less counts from the right edge of the screen.
inline std::int64_t fill_setting = default_fill_setting;

/// The column of the guide stripe, counted from 1; 0 for no stripe.
inline std::size_t guide_column = 0;

/// All the opening brackets, then the closing ones in the same order.
inline std::string bracket_pairs = "(<[{)>]}";

/// What stands for a tab and for a space while whitespace is displayed.
struct WhitespaceMarks {
    std::string tab, space;
};
inline WhitespaceMarks whitespace_marks{">", "."};

/// The characters that belong to words besides letters and digits.
inline std::string extra_word_chars;

/// Once start-up has checked it, a canonical path that ends in a slash.
inline std::optional<std::string> backup_directory;

/// The syntax to use whatever a file's name or first line suggest.
inline std::optional<std::string> requested_syntax;

/// The values below are written the same way on the command line and in configuration files.
std::optional<std::size_t> parse_tab_width(std::string_view text);
std::optional<std::size_t> parse_guide_column(std::string_view text);

constexpr char invalid_fill_message[] = "Requested fill size \"%s\" is invalid";
constexpr char invalid_tab_width_message[] = "Requested tab size \"%s\" is invalid";
constexpr char invalid_guide_column_message[] = "Guide column \"%s\" is invalid";

} // namespace vesk
