/*
 * Changes the beginning, and for comments also the end, of the lines that the mark or the cursor
 * selects. Each command first checks with any_line() whether there is something to do, so that a
 * command without effect opens no undo record. It then hands edit_lines() a small edit, which runs
 * on line after line under a single record. The text for a tab and the comment marks come from the
 * buffer's syntax where it has them.
 */
#include "editing/indentation.hpp"

#include "core/base/characters.hpp"
#include "core/base/options.hpp"
#include "core/model/open_buffer.hpp"
#include "core/model/syntax.hpp"
#include "editing/recorded_edit.hpp"
#include "terminal/redraw.hpp"
#include "terminal/status_messages.hpp"

#include <algorithm>

namespace vesk {
namespace {

// Views into the string that was split, which must outlive them.
struct CommentMarks {
    std::string_view prefix, postfix;

    bool enclose(std::string_view text) const
    {
        return text.size() >= prefix.size() + postfix.size() && text.starts_with(prefix) &&
               text.ends_with(postfix);
    }
};

CommentMarks split_comment_marks(std::string_view marks)
{
    const std::size_t bar = marks.find('|');
    return {marks.substr(0, bar), bar == std::string_view::npos ? "" : marks.substr(bar + 1)};
}

// Null means that the syntax sets no tab text. An empty string is a setting of its own, which
// makes cmd_indent() do nothing.
const std::string* syntax_tab_text()
{
    const SyntaxDefinition* syntax = current_buffer->syntax;
    return syntax && syntax->tab_text ? &*syntax->tab_text : nullptr;
}

std::size_t removable_indent_length(std::string_view text)
{
    const std::string* tab_text = syntax_tab_text();
    if (tab_text && !tab_text->empty() && text.starts_with(*tab_text))
        return tab_text->size();

    // Without the syntax's own text in front, at most tab_width bytes are considered: leading
    // spaces, and a tab right behind them. With a tab width of 8, three spaces and a tab give 4,
    // and a line that starts with a letter gives 0.
    text = text.substr(0, tab_width);
    const std::size_t spaces = std::min(text.find_first_not_of(' '), text.size());
    return spaces + (byte_at(text, spaces) == '\t' ? 1 : 0);
}

// Both ends of the range are included. The test may return a number, as removable_indent_length()
// does, where anything but 0 counts as true.
template <typename Predicate>
bool any_line(LineRange lines, Predicate test)
{
    for (const TextLine* line = lines.top; line != lines.bottom->next; line = line->next)
        if (test(line->text))
            return true;
    return false;
}

// Applies `edit` to each line but an empty final one, all under one undo record.
template <typename Edit>
void edit_lines(LineRange lines, UndoKind kind, Edit edit)
{
    OpenBuffer& buffer = *current_buffer;
    const std::size_t old_cursor_byte = buffer.cursor_byte;
    bool cursor_line_changed = false;

    push_undo_record(kind);
    for (TextLine* line = lines.top; line != lines.bottom->next; line = line->next) {
        // Unless FLAG_NONEWLINES is set, the last line of the buffer is left as it is, even when
        // the range includes it.
        if (!line->next && !is_set(FLAG_NONEWLINES))
            continue;
        const std::size_t old_length = line->text.size();
        edit(line);
        cursor_line_changed |= line == buffer.cursor_line && line->text.size() != old_length;
    }
    finish_undo_record(kind);

    // Text taken from the start of its line pulls the cursor along, even from byte 0.
    const bool pulls_left = kind == UNDO_UNINDENT || kind == UNDO_UNCOMMENT;
    if (buffer.cursor_byte != old_cursor_byte || (pulls_left && cursor_line_changed))
        buffer.want_cursor_column();
    align_top_left_edge();
    full_redraw_pending = true;
}

void insert_at(TextPosition position, std::string_view text)
{
    replace_in_line(empty_region_at(position), std::string{text});
}

void remove_at(TextPosition position, std::size_t length)
{
    if (length > 0)
        replace_in_line({position, {position.line, position.byte + length}}, "");
}

void comment_lines(LineRange lines, CommentMarks marks)
{
    edit_lines(lines, UNDO_COMMENT, [marks](TextLine* line) {
        insert_at(start_of(line), marks.prefix);
        if (!marks.postfix.empty())
            insert_at(end_of(line), marks.postfix);
    });
}

void uncomment_lines(LineRange lines, CommentMarks marks)
{
    edit_lines(lines, UNDO_UNCOMMENT, [marks](TextLine* line) {
        // Blank lines among commented ones may lack the marks and are passed over. For the others,
        // enclose() has made sure that the subtraction below cannot go under zero, even once the
        // prefix is gone.
        if (!marks.enclose(line->text))
            return;
        remove_at(start_of(line), marks.prefix.size());
        remove_at({line, line->text.size() - marks.postfix.size()}, marks.postfix.size());
    });
}

} // namespace

std::string tab_text_at_column(std::size_t column)
{
    if (const std::string* tab_text = syntax_tab_text())
        return *tab_text;
    // The spaces reach to the next tab stop: at column 5 with a tab width of 8, there are 3. At a
    // stop, a full tab_width is inserted.
    return is_set(FLAG_TABSTOSPACES) ? std::string(tab_width - column % tab_width, ' ') : "\t";
}

void cmd_indent()
{
    const std::string unit = tab_text_at_column(0);
    const LineRange lines = current_buffer->get_affected_lines();
    // Empty lines get no indentation, so a range with nothing else is left without an undo record.
    if (unit.empty() || !any_line(lines, [](std::string_view text) { return !text.empty(); }))
        return;

    edit_lines(lines, UNDO_INDENT, [&unit](TextLine* line) {
        if (!line->text.empty())
            insert_at(start_of(line), unit);
    });
}

void cmd_unindent()
{
    const LineRange lines = current_buffer->get_affected_lines();
    if (!any_line(lines, removable_indent_length))
        return;

    edit_lines(lines, UNDO_UNINDENT, [](TextLine* line) {
        remove_at(start_of(line), removable_indent_length(line->text));
    });
}

void cmd_comment()
{
    OpenBuffer& buffer = *current_buffer;
    const std::string_view comment_marks =
        buffer.syntax ? buffer.syntax->comment_marks : default_comment_marks;
    if (comment_marks.empty()) {
        show_status_message(MESSAGE_MISTAKE, "Commenting is not supported for this file type");
        return;
    }

    const LineRange lines = buffer.get_affected_lines();
    if (lines.top == buffer.last_line() && !is_set(FLAG_NONEWLINES)) {
        show_status_message(MESSAGE_MISTAKE, "Cannot comment past end of file");
        return;
    }

    // Marks of no length would leave every line as it is.
    const CommentMarks marks = split_comment_marks(comment_marks);
    if (marks.prefix.empty() && marks.postfix.empty())
        return;

    const auto has_text = [](std::string_view text) { return !is_blank_or_cr_only(text); };
    const auto is_bare = [&](std::string_view text) {
        return has_text(text) && !marks.enclose(text);
    };
    // One line with text but without marks is enough to comment all of them, including those
    // already commented: "#a" and "b" become "##a" and "#b", and the next call restores both. A
    // range of blank lines only is commented as well.
    if (any_line(lines, is_bare) || !any_line(lines, has_text))
        comment_lines(lines, marks);
    else
        uncomment_lines(lines, marks);
}

} // namespace vesk
