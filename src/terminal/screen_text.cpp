/*
 * Turns a range of a text's columns into the string to put on the screen. build_screen_text finds
 * the character at the start column and hands it to a Converter, which walks on from there with
 * byte and column kept in step. A character cut by the left edge is settled before the walk, and
 * one that sticks out on the right, or must make room for a mark, after it.
 */
#include "terminal/screen_text.hpp"

#include "core/base/characters.hpp"
#include "core/base/options.hpp"
#include "terminal/terminal_modes.hpp"

#include <algorithm>
#include <limits>

namespace vesk {
namespace {

// Serves for one conversion, since convert() moves the result out.
class Converter {
public:
    Converter(std::string_view text, std::size_t start, std::size_t span, TextKind kind)
        : text_{text}, start_{start}, end_{start + span}, kind_{kind}
    {}

    ScreenText convert(TextPoint first)
    {
        at_ = first;
        convert_left_edge();
        // Characters of no width at the end column still belong to the last one shown, so the loop
        // takes them too.
        while (at_.index < text_.size() &&
               (at_.column < end_ || is_zero_columns_wide(text_, at_.index)))
            convert_character();

        // A wide character begun in column 9 of a 10-column span brings the column to 11. It is
        // taken off whatever the kind of text, and '[' fills column 9.
        const bool continues =
            at_.column > end_ || (at_.index < text_.size() && leaves_room_for_mark());
        if (continues)
            take_off_last_character();
        return {std::move(shown_), continues, first, at_.index};
    }

private:
    bool is_scrollable_line() const
    {
        return kind_ == TextKind::buffer_line && !is_set(FLAG_SOFTWRAP);
    }

    bool leaves_room_for_mark() const { return kind_ == TextKind::answer || is_scrollable_line(); }

    bool shows_whitespace() const
    {
        return kind_ != TextKind::message && is_set(FLAG_WHITESPACEDISPLAY);
    }

    char control_letter() const
    {
        const bool stands_for_nul = kind_ == TextKind::buffer_line || newline_means_nul;
        return text_[at_.index] == '\n' && stands_for_nul ? '@'
                                                          : control_char_letter(text_, at_.index);
    }

    // A character of two columns may be cut by the edge, or half covered by the '<' mark.
    void convert_left_edge()
    {
        const bool is_cut = at_.column < start_;
        const bool is_covered = at_.column > 0 && is_scrollable_line();
        // The caret lies off the edge, so just the letter is shown. A tab is left to convert_tab,
        // which can show any part of one.
        if (is_cut && is_control_at(text_, at_.index) && text_[at_.index] != '\t')
            shown_ += control_letter();
        else if ((is_cut || is_covered) && is_two_columns_wide(text_, at_.index))
            shown_ += is_cut ? "]" : " ]";
        else
            return;
        at_ = advance_column(text_, at_);
    }

    void convert_character()
    {
        TextPoint next = advance_column(text_, at_);
        if (text_[at_.index] == '\t') {
            // Clipped so that a tab reaching past the end does not count as sticking out, which
            // would cost the row its last character.
            next.column = std::min(next.column, end_);
            convert_tab(next.column);
        } else if (text_[at_.index] == ' ' && shows_whitespace()) {
            shown_ += whitespace_marks.space;
        } else if (is_control_at(text_, at_.index)) {
            shown_ += {'^', control_letter()};
        } else if (!decode_utf8_char(text_, at_.index)) {
            shown_ += replacement_character;
        } else if (next.column > at_.column || !on_linux_console) {
            // On a Linux console, characters that take no column are left out.
            shown_ += char_at(text_, at_.index);
        }
        at_ = next;
    }

    void convert_tab(std::size_t stop)
    {
        // A tab from column 4 to 8 in a row that starts at 6 gives two cells. With an empty span
        // nothing is left, and the count below would wrap round without the early return.
        const std::size_t from = std::max(at_.column, start_);
        if (stop <= from)
            return;
        // The mark is shown where the tab begins, and not again on the row that holds its
        // remainder.
        const bool began_on_row_above =
            at_.column < start_ && kind_ == TextKind::buffer_line && is_set(FLAG_SOFTWRAP);
        shown_ += shows_whitespace() && !began_on_row_above ? whitespace_marks.tab : " ";
        shown_.append(stop - from - 1, ' ');
    }

    void take_off_last_character()
    {
        const std::size_t last = step_left(shown_, shown_.size());
        // Must be asked before the text is shortened, while the character is still there.
        const bool was_wide = is_two_columns_wide(shown_, last);
        shown_.resize(last);
        if (was_wide)
            shown_ += '[';
    }

    std::string_view text_;
    std::size_t start_, end_;
    TextKind kind_;
    TextPoint at_;
    std::string shown_;
};

} // namespace

ScreenText build_screen_text(std::string_view text, std::size_t start_column, std::ptrdiff_t span,
                             TextKind kind, TextPoint origin)
{
    // A window too narrow can make the span negative; it then counts as 0.
    Converter converter(text, start_column, std::max<std::ptrdiff_t>(span, 0), kind);
    return converter.convert(find_char_at_column(text, start_column, origin));
}

std::string abbreviate_path(std::string_view name, int width)
{
    const int excess = width_of(name) - width;
    if (excess <= 0)
        return build_screen_text(name, 0, width, TextKind::name).text;
    // Three dots would leave no column for the name itself.
    if (width < 4)
        return "_";
    // The dots hide three columns more: a name of 30 columns in a width of 20 is shown from column
    // 13, 17 columns long.
    return "..." + build_screen_text(name, excess + 3, width - 3, TextKind::name).text;
}

int width_of(std::string_view text)
{
    // Keeps the conversion to int from overflowing, and leaves room for callers to add a few
    // widths together.
    constexpr std::size_t wider_than_any_screen = std::numeric_limits<int>::max() / 8;
    return static_cast<int>(std::min(measure_display_width(text), wider_than_any_screen));
}

} // namespace vesk
