/*
 * Rebuilds what a terminal would show by passing a program's output through libvterm, and answers
 * questions about rows, styles, cursor and modes. feed() keeps every byte but hands on only whole
 * characters and sequences, and bytes_shown_ marks how far it has come, so the rest is looked at
 * again with the next output. Callbacks collect in signs_ what libvterm reports: the cursor's
 * visibility, the alternate screen, bells and replies. A new size means a new, blank terminal that
 * takes over the modes but none of the contents.
 */
#include "support/screen.hpp"

#include <vterm.h>

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <optional>
#include <sstream>

namespace vesk::test {
namespace {

// libvterm puts this value in the cell to the right of a wide character. append_cell() adds
// nothing for it, so the character appears once, and style() looks one cell to the left.
constexpr std::uint32_t right_half_of_wide_character = UINT32_MAX;

// libvterm writes outside its rows when a wide character meets a screen of one column.
constexpr int fewest_columns = 2;

// The cell starts out blank and in default colours, which is what remains if libvterm has no cell
// at that position.
VTermScreenCell cell_at(VTerm* terminal, Position position)
{
    VTermScreenCell cell{};
    cell.fg.type = VTERM_COLOR_DEFAULT_FG;
    cell.bg.type = VTERM_COLOR_DEFAULT_BG;
    vterm_screen_get_cell(vterm_obtain_screen(terminal), {position.row, position.column}, &cell);
    return cell;
}

void append_utf8(std::string& text, std::uint32_t code)
{
    constexpr std::uint32_t lead_bits[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Each comparison that holds adds one following byte. For é, code 0xE9, that makes one: the
    // lead byte is 0xC0 | 3 = 0xC3 and the follower 0x80 | 0x29 = 0xA9.
    const int followers = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(lead_bits[followers] | code >> 6 * followers);
    for (int left = followers - 1; left >= 0; --left)
        text += static_cast<char>(0x80 | (code >> 6 * left & 0x3F));
}

// An empty cell counts as a blank, so that columns stay in line. The codes after the first are
// combining characters, and end at a zero or with the array.
void append_cell(std::string& text, const VTermScreenCell& cell)
{
    if (cell.chars[0] == 0)
        text += ' ';
    for (const std::uint32_t code : cell.chars) {
        if (code == 0 || code == right_half_of_wide_character)
            break;
        append_utf8(text, code);
    }
}

int palette_number(const VTermColor& colour)
{
    const bool is_default = colour.type & VTERM_COLOR_DEFAULT_MASK;
    // A colour given as red, green and blue has no palette number and is reported as the default
    // too.
    return is_default || !VTERM_COLOR_IS_INDEXED(&colour) ? default_colour : colour.indexed.idx;
}

/// How many bytes at the end are a UTF-8 character whose rest has yet to come.
std::size_t unfinished_tail(std::string_view bytes)
{
    // Looks back for the last lead byte, at most three bytes, since a character has no more than
    // four. In "a\xE6\x97" the second step finds 0xE6, which needs three bytes where there are
    // two, so the answer is 2.
    for (std::size_t length = 1; length <= std::min<std::size_t>(3, bytes.size()); ++length) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - length]);
        const std::size_t needed = 1 + (byte >= 0xC0) + (byte >= 0xE0) + (byte >= 0xF0);
        if ((byte & 0xC0) != 0x80)
            return needed > length ? length : 0;
    }
    // Three followers in a row, or nothing but followers, are not waiting for anything, so none
    // are held back.
    return 0;
}

// Finds the final byte by skipping everything below the lowest one allowed. "\x1b[31mX" gives 5:
// two bytes of introduction, "31" and the "m". If the end comes first, the result is all there is,
// and is_complete() tells the two cases apart.
std::size_t escape_sequence_length(std::string_view bytes)
{
    const bool has_parameters = bytes.starts_with("\x1b[");
    const char lowest_final = has_parameters ? '@' : '0';
    std::size_t at = has_parameters ? 2 : 1;
    while (at < bytes.size() && bytes[at] < lowest_final)
        ++at;
    return std::min(at + 1, bytes.size());
}

bool is_complete(std::string_view sequence)
{
    const bool has_parameters = sequence.starts_with("\x1b[");
    // The size matters for "\x1b[" alone, whose bracket would otherwise pass for a final byte.
    return sequence.size() > (has_parameters ? 2U : 1U) &&
           sequence.back() >= (has_parameters ? '@' : '0');
}

/// How often a sequence says to repeat the character before it, if it says so.
std::optional<int> repeat_count(std::string_view sequence)
{
    if (!sequence.starts_with("\x1b[") || !sequence.ends_with('b'))
        return std::nullopt;
    // "\x1b[12b" gives 12, and "\x1b[b" without digits gives 1. Anything else between the bracket
    // and the "b" makes it no repeat, and it is passed on unchanged.
    const std::string_view digits = sequence.substr(2, sequence.size() - 3);
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return digits.empty() ? 1 : std::stoi(std::string{digits});
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Position& position)
{
    return out << "row " << position.row << ", column " << position.column;
}

std::ostream& operator<<(std::ostream& out, const Style& style)
{
    return out << "colour " << style.foreground << " on " << style.background
               << (style.bold ? ", bold" : "") << (style.italic ? ", italic" : "")
               << (style.underline ? ", underline" : "") << (style.reverse ? ", reverse" : "");
}

Screen::Screen(Size size)
{
    switch_on(size);
}

void Screen::switch_on(Size size)
{
    size_ = size;
    // size_ keeps the size asked for even when libvterm gets a wider screen, so readers never look
    // at the extra column.
    terminal_ = {vterm_new(size.rows, std::max(size.columns, fewest_columns)), vterm_free};
    vterm_set_utf8(terminal_.get(), true);
    // The callbacks must be in place before the reset below, so that the cursor state it reports
    // reaches signs_.
    connect_signs();
    VTermScreen* screen = vterm_obtain_screen(terminal_.get());
    vterm_screen_enable_altscreen(screen, true);
    vterm_screen_reset(screen, true);
}

void Screen::connect_signs()
{
    // libvterm keeps only a pointer to the table, which therefore has to outlive every terminal.
    // What differs between screens is passed as the address of signs_, which must stay put while
    // the terminal lives.
    static const VTermScreenCallbacks callbacks = [] {
        VTermScreenCallbacks made{};
        made.settermprop = [](VTermProp property, VTermValue* value, void* signs) {
            if (property == VTERM_PROP_CURSORVISIBLE)
                static_cast<Signs*>(signs)->cursor_visible = value->boolean;
            if (property == VTERM_PROP_ALTSCREEN)
                static_cast<Signs*>(signs)->alternate_screen = value->boolean;
            return 1;
        };
        made.bell = [](void* signs) { return ++static_cast<Signs*>(signs)->bells; };
        return made;
    }();
    vterm_screen_set_callbacks(vterm_obtain_screen(terminal_.get()), &callbacks, &signs_);

    // Each reply replaces the one before, so cursor_keys() need not clear it first.
    const auto keep_reply = [](const char* bytes, std::size_t length, void* signs) {
        static_cast<Signs*>(signs)->reply.assign(bytes, length);
    };
    vterm_output_set_callback(terminal_.get(), keep_reply, &signs_);
}

void Screen::feed(std::string_view bytes)
{
    output_ += bytes;
    // libvterm garbles a character that reaches it in two pieces.
    std::string_view fresh = std::string_view{output_}.substr(bytes_shown_);
    // The tail is cut off only from the view. Its bytes stay in output_, and the next call starts
    // with them.
    fresh.remove_suffix(unfinished_tail(fresh));
    const std::string shown = write_out_repeats(fresh);
    vterm_input_write(terminal_.get(), shown.data(), shown.size());
    // Counts bytes of the output, not of what libvterm was given, which can be longer.
    // write_out_repeats() may have shortened fresh once more.
    bytes_shown_ += fresh.size();
}

// A repeat that ends one column short of the edge makes libvterm put the next character on the
// next row, so it gets the characters written out. An unfinished sequence is left for later.
std::string Screen::write_out_repeats(std::string_view& fresh)
{
    std::string shown;
    std::size_t at = 0;
    while (at < fresh.size()) {
        const std::string_view rest = fresh.substr(at);
        const auto lead = static_cast<unsigned char>(rest.front());
        if (lead != '\x1b') {
            const std::size_t length = 1 + (lead >= 0xC0) + (lead >= 0xE0) + (lead >= 0xF0);
            const std::string_view character = rest.substr(0, length);
            shown += character;
            // A repeat refers to the last printed character, so control characters are not
            // remembered. As a member, last_character_ also serves a repeat that arrives with a
            // later feed.
            if (lead >= ' ' && lead != 0x7F)
                last_character_ = character;
            at += character.size();
            continue;
        }

        const std::string_view sequence = rest.substr(0, escape_sequence_length(rest));
        if (!is_complete(sequence))
            break;
        // "-\x1b[4b" becomes five dashes: the one already copied and four more.
        if (const auto times = repeat_count(sequence))
            for (int left = *times; left > 0; --left)
                shown += last_character_;
        else
            shown += sequence;
        at += sequence.size();
    }
    // Tells the caller how much was used up. An unfinished sequence is outside it.
    fresh = fresh.substr(0, at);
    return shown;
}

// Shrinking leaves libvterm with positions beyond its own memory, so a fresh one takes over.
void Screen::resize(Size size)
{
    if (size == size_)
        return;
    // The modes are asked of the old terminal, so they must be gathered before switch_on()
    // replaces it.
    std::string modes;
    modes += on_alternate_screen() ? "\x1b[?1049h" : "";
    modes += cursor_visible() ? "" : "\x1b[?25l";
    modes += brackets_pastes() ? "\x1b[?2004h" : "";
    modes += cursor_keys() == CursorKeys::application ? "\x1b[?1h" : "";
    switch_on(size);
    // Goes past feed() on purpose: these bytes are not the program's, and printed() must not see
    // them.
    vterm_input_write(terminal_.get(), modes.data(), modes.size());
}

std::string Screen::row(int number) const
{
    // Negative numbers count from the bottom, so -1 is the last row.
    if (number < 0)
        number += size_.rows;
    std::string text;
    for (int column = 0; column < size_.columns; ++column)
        append_cell(text, cell_at(terminal_.get(), {number, column}));
    // In a blank row nothing is found, and npos + 1 is 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string Screen::text() const
{
    std::string whole;
    for (int number = 0; number < size_.rows; ++number)
        whole += row(number) + '\n';
    return whole;
}

// Rows are joined by line breaks and have lost their trailing blanks, so a wanted text must leave
// those blanks out too.
bool Screen::contains(std::string_view wanted) const
{
    return text().find(wanted) != std::string::npos;
}

Style Screen::style(Position position) const
{
    if (position.row < 0)
        position.row += size_.rows;
    VTermScreenCell cell = cell_at(terminal_.get(), position);
    if (cell.chars[0] == right_half_of_wide_character)
        cell = cell_at(terminal_.get(), {position.row, position.column - 1});
    // Colour 7 on colour 0 counts as the default pair, but only when both match: 7 on 4 stays as
    // it is.
    const bool is_plain = palette_number(cell.fg) == 7 && palette_number(cell.bg) == 0;
    return {.foreground = is_plain ? default_colour : palette_number(cell.fg),
            .background = is_plain ? default_colour : palette_number(cell.bg),
            .bold = cell.attrs.bold != 0,
            .italic = cell.attrs.italic != 0,
            .underline = cell.attrs.underline != 0,
            .reverse = cell.attrs.reverse != 0};
}

// Strings the marked cells together without a sign of the gaps between them. Marked blanks are
// kept, even at the end.
std::string Screen::highlighted(int number) const
{
    if (number < 0)
        number += size_.rows;
    std::string text;
    for (int column = 0; column < size_.columns; ++column)
        if (style({number, column}) != Style{})
            append_cell(text, cell_at(terminal_.get(), {number, column}));
    return text;
}

Position Screen::cursor() const
{
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(terminal_.get()), &position);
    return {position.row, position.col};
}

// libvterm reveals these two modes only by what it would send.
bool Screen::brackets_pastes() const
{
    // With the mode off libvterm sends nothing, and an older reply would be taken for an answer.
    signs_.reply.clear();
    vterm_keyboard_start_paste(terminal_.get());
    return !signs_.reply.empty();
}

CursorKeys Screen::cursor_keys() const
{
    vterm_keyboard_key(terminal_.get(), VTERM_KEY_UP, VTERM_MOD_NONE);
    return signs_.reply == "\x1bOA" ? CursorKeys::application : CursorKeys::normal;
}

// Goes through the whole output again and keeps what was written outside the alternate screen,
// without escape sequences and carriage returns: "a\r\nb" gives "a\nb".
std::string Screen::printed() const
{
    std::string text;
    bool alternate = false;
    for (std::string_view rest = output_; !rest.empty();) {
        const bool is_sequence = rest.front() == '\x1b';
        const auto piece = rest.substr(0, is_sequence ? escape_sequence_length(rest) : 1);
        if (piece == "\x1b[?1049h" || piece == "\x1b[?1049l")
            alternate = piece.ends_with('h');
        else if (!alternate && !is_sequence && piece != "\r")
            text += piece;
        rest.remove_prefix(piece.size());
    }
    return text;
}

// Rows come without their trailing blanks, so there is no border on the right. Numbers are three
// wide to line up with the edge.
std::string Screen::picture() const
{
    const std::string edge = "   +" + std::string(size_.columns, '-') + "+\n";
    std::ostringstream out;
    out << edge;
    for (int number = 0; number < size_.rows; ++number)
        out << std::setw(3) << number << '|' << row(number) << '\n';
    out << edge << "   cursor at " << cursor() << (cursor_visible() ? "\n" : ", hidden\n");
    return out.str();
}

} // namespace vesk::test
