/*
 * Turns a seed into a whole session: a configuration, starting texts and moves written in key
 * notation. One engine supplies every draw in a fixed order, so adding, removing or reordering a
 * draw or a table entry changes what existing seeds stand for. The configuration comes before the
 * texts, which look one option up in it, and the favourite keys come before the moves, which press
 * them again. Tables are drawn from evenly, so an entry that is listed twice comes up twice as
 * often.
 */
#include "support/random_plan.hpp"

#include <algorithm>
#include <random>
#include <span>

namespace vesk::test {
namespace {

// A goal and not a limit: the last move is kept whole, so a plan can end up above it.
constexpr std::size_t keystrokes_per_plan = 600;

using Choices = std::span<const char* const>;

// clang-format off
constexpr const char* switches[] = {
    "afterends", "atblanks", "autoindent", "backup", "boldtext", "bookstyle", "breaklonglines",
    "casesensitive", "constantshow", "cutfromcursor", "emptyline", "indicator", "jumpyscrolling",
    "linenumbers", "minibar", "multibuffer", "noconvert", "nohelp", "nonewlines", "quickblank",
    "regexp", "showcursor", "smarthome", "softwrap", "stateflags", "tabstospaces", "trimblanks",
    "wordbounds", "zap", "zero",
};

// The single blank fills 5 of the 29 places, so typed words often fall apart into several. No word
// may contain an apostrophe, because any_typing() and any_paste() put apostrophes around what they
// build.
constexpr const char* plain_words[] = {
    "a", "b", "ab", "abc", "word", "wordy", "unbreakable_and_rather_long", "12", "3,4", "x.y", "%s",
    " ", " ", " ", " ", " ", "   ", "(", ")", "[", "]", "<", ">", "\"", "# ", "*", "^", "$", "|",
};
// Wide, combining, without width, and a blank of three bytes.
constexpr const char* foreign_words[] = {"é", "日本", "語", "e\u0301", "\u0301", "\u200B", "\u3000"};
constexpr const char* broken_words[] = {"\xC3", "\xA9", "\xE6\x97", "\xFF", "\xC2\x85"};
// These get into texts and pastes through any_line(). any_typing() leaves them out.
constexpr const char* untypable_words[] = {"\t", "\t", "\t\t", "\x01", "\x7F"};

constexpr const char* movements[] = {
    "Left", "Right", "Up", "Down", "Left*3", "Right*5", "Up*3", "Down*4", "Home", "End", "End",
    "PgUp", "PgDn", "^Left", "^Right", "^Up", "^Down", "^Home", "^End", "M-Up", "M-Down", "M-Up*3",
    "M-Down*3", "M-Home", "M-End", "^L", "M-]", "M-PgUp", "M-PgDn", "M-W", "M-Q", "M-,", "M-.",
};
constexpr const char* selections[] = {
    "M-A", "M-A", "Sh-Left", "Sh-Right*3", "Sh-Up", "Sh-Down", "Sh-Down*3", "Sh-Home", "Sh-End",
    "Sh-PgUp", "Sh-PgDn", "Sh-^Left", "Sh-^Right", "Sh-^Home", "Sh-^End", "M-Ins",
};
constexpr const char* edits[] = {
    "Enter", "Enter", "Enter", "Space", "Tab", "Sh-Tab", "Bsp", "Bsp*3", "Del", "Del*3", "^K",
    "^K*2", "M-6", "M-6*2", "^U", "^U", "M-Del", "M-Del*2", "^Del", "Sh-^Del", "M-}", "M-{", "M-3",
    "^]", "^]*3",
};
// An entry may hold several keys, which are then pressed as one unit.
constexpr const char* replays[] = {"M-U", "M-U", "M-U*2", "M-U*5", "M-E", "M-E*3", "M-U*3 M-E*2"};
constexpr const char* toggles[] = {
    "M-Z", "M-X", "M-C", "M-S", "M-S", "M-N", "M-P", "M-Y", "M-H", "M-I", "M-K", "M-L", "M-O",
};
// Whatever takes the next key literally comes with that key.
constexpr const char* oddities[] = {
    "M-T", "M-D", "^C", "^S", "^Z", "M-:", "M-:", "M-;", "M-;", "Esc u", "Esc Esc 2 3 3", "^J",
    "M-V ^A", "M-V Tab", "M-V ^Space", "M-V ^J", "M-V Enter", "M-V Up", "M-V 3 0 1 Space",
    "'\x1b[99z'",
};
// write_config() binds each of these to a string, and any_keys() presses them, so both must use
// the same table.
constexpr const char* string_keys[] = {"M-1", "M-2", "M-4", "M-5", "M-9", "M-0"};
constexpr const char* functions[] = {
    "anchor", "backspace", "bottomrow", "cancel", "center", "chopwordleft", "chopwordright",
    "comment", "complete", "copy", "cut", "cutrestoffile", "delete", "down", "end", "enter",
    "findbracket", "findnext", "firstline", "flipreplace", "formatter", "gotoline", "help", "home",
    "indent", "lastline", "left", "linenumbers", "mark", "nextbuf", "nextword", "nohelp", "nosuch",
    "pagedown", "pageup", "paste", "recordmacro", "redo", "replace", "right", "runmacro",
    "scrolldown", "scrollup", "softwrap", "tab", "toprow", "undo", "unindent", "up", "whereis",
    "zap", "zero",
};

// The quotes are part of the key notation, not of the text to search for.
constexpr const char* needles[] = {
    "'a'", "'b'", "'word'", "' '", "'<'", "'^'", "'$'", "'.'", "'b*'", "'(a)(b)'", "'\\<'", "'é'",
    "'\u0301'", "'語'", "",
};
constexpr const char* replacements[] = {"", "'a'", "'ab b'", "'>'", "'\\2\\1'", "'日'", "'\u0301'"};
constexpr const char* replies[] = {"a", "y y n a", "y n y ^C", "n*3 y ^C", "y"};
constexpr const char* search_switches[] = {"", "", "", "M-R", "M-B", "M-C", "^R", "^T"};
constexpr const char* places[] = {"'1'", "'7,30'", "'-2,-3'", "'++5'", "'--4,2'", "',9'", "'999'"};
constexpr const char* file_names[] = {"'one'", "'two'", "'extra'", "'new'", "'o' Tab", "Tab Tab"};
constexpr const char* file_switches[] = {"", "", "M-F", "M-N", "M-A", "M-P", "M-D", "M-B"};
constexpr const char* commands[] = {
    "'|reverse' Enter", "'|join' Enter", "'|nothing' Enter", "'|fail' Enter", "'words' Enter",
    "'nothing' Enter", "M-F '|reverse' Enter", "^V", "^O", "^O", "^Y n PgDn ^C",
    "^Y n PgDn PgDn y Enter",
};
constexpr const char* help_visits[] = {
    "^G PgDn Down*2 ^X", "^G End Up M-Up ^X", "^G ^W 'the' Enter M-W M-Q ^X", "^W ^G PgDn ^X ^C",
};
constexpr const char* prompt_openers[] = {"^W", "^Q", "^\\", "M-G", "^O", "^R", "^T", "^G"};
// clang-format on

constexpr int row_counts[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 10, 12, 12, 16, 24};
// With 14 entries, 20 and 40 columns have two chances in fourteen each and the others one.
constexpr int column_counts[] = {1, 2, 3, 4, 5, 8, 10, 13, 20, 20, 27, 40, 40, 80};
constexpr int tab_sizes[] = {1, 2, 4, 8, 8, 30};
constexpr int fills[] = {1, 4, 9, 16, 30, 0, -8};

// The distributions of the standard library differ between its makers; the engine does not. The
// order of operands is open too, so no expression here draws twice, except within braces.
class Planner {
public:
    explicit Planner(std::uint32_t seed) : engine_{seed} {}

    // Moves the plan out of the planner, which is why it can be called on a temporary only: a
    // planner is good for one plan.
    Plan make() &&
    {
        plan_.utf8 = !one_in(6);
        // Must be settled before write_config(), which reads it.
        plan_.may_close = one_in(8);
        plan_.size = any_size();
        write_config();
        for (int left = 1 + below(3); left > 0; --left)
            plan_.texts.push_back(any_text());
        // Up to seven favourites. From the fourth on, any_keys() may pick an earlier favourite
        // again, which then weighs double.
        for (int left = below(8); left > 0; --left)
            favourites_.push_back(any_keys());
        while (plan_.keystrokes < keystrokes_per_plan)
            add_move();
        return std::move(plan_);
    }

private:
    // Gives 0 to limit - 1, so the limit must not be zero. The remainder is taken by hand because
    // its result is the same with every standard library.
    int below(std::size_t limit) { return static_cast<int>(engine_() % limit); }
    bool one_in(int times) { return below(times) == 0; }
    int any(std::span<const int> numbers) { return numbers[below(numbers.size())]; }
    std::string any(Choices choices) { return choices[below(choices.size())]; }
    // The braces make the row count the first draw and the column count the second.
    Size any_size() { return {any(row_counts), any(column_counts)}; }

    // The line break after the name makes it match a whole name, not the beginning of a longer
    // one. This relies on write_config() ending every line with one.
    bool has_option(const std::string& name) const
    {
        return plan_.config.find("set " + name + '\n') != std::string::npos;
    }

    // An empty part still brings its glue once something stands before it, so {"^W", "", "'a'"}
    // becomes "^W  'a'" with two blanks.
    static std::string joined(std::initializer_list<std::string> parts, const char* glue = " ")
    {
        std::string whole;
        for (const std::string& part : parts)
            whole += (whole.empty() ? "" : glue) + part;
        return whole;
    }

    void write_config()
    {
        const auto add_line = [this](std::initializer_list<std::string> words) {
            plan_.config += joined(words) + '\n';
        };
        // Every switch draws once whether it is set or not, so about ten of the thirty are on.
        for (const char* name : switches)
            if (one_in(3))
                add_line({"set", name});
        add_line({"set tabsize", std::to_string(any(tab_sizes))});
        add_line({"set fill", std::to_string(any(fills))});
        if (one_in(4))
            add_line({"set guidestripe", std::to_string(1 + below(30))});
        // any_keys() hands out ^X in every plan, so a plan that may not close takes the key's
        // binding in the main menu away instead.
        if (!plan_.may_close)
            add_line({"unbind ^X main"});
        for (const char* key : string_keys)
            add_line({"bind", key, any_bound_string(), "all"});
    }

    // One to four parts in double quotes, each a function in braces or, one time in four, plain
    // text: "{cut}a b{undo}", for example.
    std::string any_bound_string()
    {
        std::string text;
        for (int left = 1 + below(4); left > 0; --left)
            text += one_in(4) ? "a b" : '{' + any(functions) + '}';
        return '"' + text + '"';
    }

    std::string any_word()
    {
        // Without broken text the draw is skipped, not just ignored, so has_broken_text_ also
        // shifts every later draw.
        if (has_broken_text_ && one_in(12))
            return any(broken_words);
        return one_in(6) ? any(foreign_words) : any(plain_words);
    }

    std::string any_line()
    {
        std::string line;
        // Usually 0 to 8 pieces, but one line in six may have up to 59, which is wider than most
        // of the screens.
        for (int left = below(one_in(6) ? 60 : 9); left > 0; --left)
            line += one_in(9) ? any(untypable_words) : any_word();
        return line;
    }

    std::string any_text()
    {
        std::string text;
        // Usually 0 to 15 lines, one time in four up to 109, so that some texts are far longer
        // than the tallest screen.
        for (int left = below(one_in(4) ? 110 : 16); left > 0; --left)
            text += any_line() + '\n';
        // A last line without a line break is made only when the configuration has "nonewlines".
        // any_text() must therefore run after write_config().
        return has_option("nonewlines") ? text + any_line() : text;
    }

    std::string any_typing()
    {
        std::string text;
        for (int left = 1 + below(3); left > 0; --left)
            text += any_word();
        return '\'' + text + '\'';
    }

    // One to four lines between the marks of a bracketed paste. Carriage returns part the lines,
    // as terminals send them. As the bytes begin with an escape, count_keystrokes() can take the
    // paste for a single key.
    std::string any_paste()
    {
        std::string text = any_line();
        for (int left = below(4); left > 0; --left)
            text += '\r' + any_line();
        return "'\x1b[200~" + text + "\x1b[201~'";
    }

    std::string any_dialogue()
    {
        // Of twelve equal chances, searching and commands have two each, replacing three, and each
        // remaining case one.
        switch (below(12)) {
        case 0:
        case 1:
            return joined({"^W", any(search_switches), any(needles), "Enter"});
        case 2:
        case 3:
        case 4:
            return joined({"^\\", any(search_switches), any(needles), "Enter", any(replacements),
                           "Enter", any(replies)});
        case 5:
            return joined({"M-G", any(places), "Enter"});
        case 6:
            return joined({"^R", any(file_switches), any(file_names), "Enter"});
        case 7:
            return joined({"^O ^K", any(file_switches), any(file_names), "Enter y y"});
        case 8:
        case 9:
            return "^T " + any(commands);
        case 10:
            return any(help_visits);
        default:
            // any_keys() can lead back here, but rarely: a fresh roll reaches a dialogue with 5 in
            // 100, this case has 1 in 12, and it asks for three more, which makes about 0.0125
            // further calls for each one. The nesting therefore dies out quickly.
            return joined({any(prompt_openers), any_keys(), any_keys(), any_keys()});
        }
    }

    std::string any_keys()
    {
        // With three or more favourites, half of all picks come from them. With fewer, each pick
        // is rolled afresh.
        if (favourites_.size() > 2 && one_in(2))
            return favourites_[below(favourites_.size())];

        // Each line takes its share of a hundred.
        int roll = below(100);
        // Each call takes its share off the roll and succeeds when that goes below zero. A roll of
        // 40 leaves 12 after the movements and 4 after the selections, and then falls within the
        // 23 of the edits. The conditions must be tried in order, each once. The shares add up to
        // 99, which leaves 1 for ^X.
        const auto takes = [&roll](int share) { return (roll -= share) < 0; };
        return takes(28)   ? any(movements)
               : takes(8)  ? any(selections)
               : takes(23) ? any(edits)
               : takes(11) ? any_typing()
               : takes(8)  ? any(replays)
               : takes(4)  ? any(toggles)
               : takes(4)  ? any(oddities)
               : takes(4)  ? any(string_keys)
               : takes(2)  ? any_paste()
               : takes(5)  ? any_dialogue()
               : takes(2)  ? "^C"
                           : "^X";
    }

    // Counts the bytes that begin a UTF-8 character, so "日本" with its six bytes counts as two.
    // Whatever starts with an escape counts once, however long it is.
    static std::size_t count_keystrokes(const std::string& keys)
    {
        const auto starts_character = [](char byte) { return (byte & 0xC0) != 0x80; };
        std::size_t count = 0;
        for (const Keystroke& key : parse_keys(keys, CursorKeys::normal))
            count += key.bytes.starts_with('\x1b')
                         ? 1
                         : std::ranges::count_if(key.bytes, starts_character);
        return count;
    }

    // The keys go in last, after any inspection or resize, so that back() below finds them. Those
    // other moves add nothing to the count.
    void add_move()
    {
        if (one_in(5))
            plan_.moves.push_back({Move::inspection});
        if (one_in(40))
            plan_.moves.push_back({.kind = Move::resize, .size = any_size()});
        // A burst joins two picks, so that the second arrives before the first has been dealt
        // with.
        plan_.moves.push_back(one_in(10)
                                  ? Move{Move::keys_in_one_burst, joined({any_keys(), any_keys()})}
                                  : Move{Move::keys_in_turn, any_keys()});
        plan_.keystrokes += count_keystrokes(plan_.moves.back().keys);
    }

    std::mt19937 engine_;
    // Members are initialised in the order of their declaration, so this must stay below engine_,
    // from which it makes the first draw of every plan.
    const bool has_broken_text_ = one_in(3);
    /// Pressed far more often than the rest, so that rare keys get to meet each other.
    std::vector<std::string> favourites_;
    Plan plan_;
};

} // namespace

Plan make_plan(std::uint32_t seed)
{
    return Planner{seed}.make();
}

} // namespace vesk::test
