/*
 * Edits one line of text on the status row until a key ends the prompt. Each turn of the loop
 * repaints the row, waits for a key, and then either runs the function bound to it or inserts
 * typed text. Functions that make sense at a prompt are handled here and the loop goes on; another
 * one is run and ends it, and the caller learns which. The answer belongs to the caller and is
 * changed in place, so edits outlast even a cancelled prompt.
 */
#include "terminal/prompt.hpp"

#include "core/app/refusals.hpp"
#include "core/model/key_bindings.hpp"
#include "core/model/open_buffer.hpp"
#include "editing/cut_and_paste.hpp"
#include "editing/deletion.hpp"
#include "editing/movement.hpp"
#include "editing/new_lines.hpp"
#include "editing/typing.hpp"
#include "files/name_completion.hpp"
#include "terminal/completion_list.hpp"
#include "terminal/help_rows.hpp"
#include "terminal/help_viewer.hpp"
#include "terminal/key_decoder.hpp"
#include "terminal/layout.hpp"
#include "terminal/redraw.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/text_injection.hpp"
#include "terminal/title_bar.hpp"
#include "terminal/verbatim_input.hpp"
#include "terminal/windows.hpp"

#include <algorithm>
#include <functional>

namespace vesk {
namespace {

// Puts the whole answer in the cut buffer in place of what was there; an empty answer leaves the
// cut buffer alone.
void copy_answer(Answer& answer)
{
    if (answer.text().empty())
        return;
    cut_buffer = LineChain{answer.text()};
    answer.go_home();
}

// An answer is a single line, so further lines of the cut buffer are left out.
void paste_first_line(Answer& answer)
{
    if (cut_buffer.has_lines())
        answer.insert_text(cut_buffer.first()->text);
}

void insert_verbatim(Answer& answer)
{
    if (const auto bytes = read_verbatim_bytes(InputWindow::bottom))
        answer.insert_text(*bytes);
    else
        beep();
}

// What the editing commands do at a prompt.
struct AnswerEdit {
    Command command;
    void (*apply)(Answer&);
    // Set for edits that must not be applied while the answer is fixed; moving and copying stay
    // possible then.
    bool changes_text = false;
};

// Wraps a member function in a lambda without captures, which converts to the plain function
// pointer that the table holds.
template <auto member>
constexpr auto call = [](Answer& answer) { std::invoke(member, answer); };

constexpr AnswerEdit answer_edits[] = {
    {cmd_left, call<&Answer::go_left>},
    {cmd_right, call<&Answer::go_right>},
    {cmd_prevword, call<&Answer::go_to_prev_word>},
    {cmd_nextword, call<&Answer::go_to_next_word>},
    {cmd_home, call<&Answer::go_home>},
    {cmd_end, call<&Answer::go_to_end>},
    {cmd_copy, copy_answer},
    {.command = cmd_delete, .apply = call<&Answer::delete_forward>, .changes_text = true},
    {.command = cmd_backspace, .apply = call<&Answer::delete_backward>, .changes_text = true},
    {.command = cmd_cut, .apply = call<&Answer::cut_rest>, .changes_text = true},
    {.command = cmd_paste, .apply = paste_first_line, .changes_text = true},
    {.command = cmd_verbatim, .apply = insert_verbatim, .changes_text = true},
};

// The first column to show of an answer that begins at `base`, with the cursor at `column`.
int prompt_view_start(int base, int column)
{
    // Up to the last column but one the answer is not scrolled. Beyond that it moves by whole
    // pages, so that it does not shift with every key. On 80 columns with base 10 a page is 68: a
    // cursor at 78 gives 0, one at 79 gives 68 and is drawn at column 11.
    if (column <= base || column < COLS - 1)
        return 0;
    const int page = COLS - 2 - base;
    // When the label leaves no room for a page, the cursor is kept at column 2.
    return page > 0 ? (column - base - 1) / page * page : column - 2;
}

// In restricted mode, a file that has a name cannot be given another.
bool answer_is_fixed()
{
    return is_set(FLAG_RESTRICTED) && active_menu == MENU_WRITEOUT &&
           !current_buffer->file_name.empty();
}

// Keeps a reference to the answer and a view of the label, so both must outlive it.
class Prompt {
public:
    Prompt(Answer& answer, std::string_view label) : answer_{answer}, label_{label} {}

    // Reads keys until a function ends the prompt, and tells which.
    Command prompt_input_loop()
    {
        for (;;) {
            paint_prompt_line();
            const Keystroke key = wait_for_key({InputWindow::bottom});
            if (key.code == CODE_RESIZED) {
                // With the level cleared, the row will be erased when the prompt ends, unless a
                // later message raises it.
                shown_message_level = MESSAGE_NONE;
            } else if (const KeyBinding* binding = binding_for_key(key)) {
                // Reading further keys may put another function in an injected binding.
                const Command function = binding->command;
                // These two are handed back without being run; the outcome tells the caller what
                // to do.
                if (function == cmd_cancel || function == cmd_enter)
                    return function;
                // The function has already been run by the time the caller sees it in the result.
                if (!prompt_run_function(*binding)) {
                    function();
                    return function;
                }
            } else if (!key.is_typed_text()) {
                beep();
            } else if (!answer_is_fixed()) {
                answer_.insert_text(collect_typed_text(key, InputWindow::bottom));
            }
        }
    }

    bool list_shown() const { return list_shown_; }

private:
    // False for a function that is no business of the prompt's.
    bool prompt_run_function(const KeyBinding& binding)
    {
        const Command function = binding.command;
        // The table comes first, so that an editing command works on the answer and not on the
        // buffer.
        const AnswerEdit* edit = std::ranges::find(answer_edits, function, &AnswerEdit::command);

        if (edit != std::end(answer_edits)) {
            if (!edit->changes_text || !answer_is_fixed())
                edit->apply(answer_);
        } else if (function == cmd_tab) {
            if ((active_menu & (MENU_WRITEOUT | MENU_INSERT)) && !is_set(FLAG_RESTRICTED))
                complete_at_prompt();
        } else if (function == cmd_help || function == cmd_refresh) {
            function();
        } else if (binding.toggled_option == FLAG_NOHELP) {
            toggle_help_rows_meanwhile();
            // The rebuilt windows are blank, so the help rows must be drawn again; the loop itself
            // repaints the prompt.
            draw_help_rows(active_menu);
        } else if (function == inject_bound_text) {
            start_text_injection(binding.bound_text);
        } else if (is_set(FLAG_VIEW) && is_refused_in_view_mode(function)) {
            // In view mode a refused function is stopped here, for otherwise the loop would run it
            // and end the prompt.
            beep();
        } else {
            // A paste marker counts as handled and is swallowed; anything else goes back to the
            // loop to be run.
            return function == ignore_paste_marker;
        }
        return true;
    }

    void complete_at_prompt()
    {
        // Completion works on the whole answer, so it is refused while text follows the cursor.
        if (answer_.cursor_byte() < answer_.text().size()) {
            beep();
            return;
        }

        const NameCompletion completion = complete_name(answer_.text());
        const bool is_ambiguous = completion.candidates.size() > 1;
        // With several candidates, the beep comes when their list is not yet on the screen; with
        // one or none, when completion added nothing.
        if (is_ambiguous ? !list_shown_ : completion.text == answer_.text())
            beep();

        answer_ = Answer{completion.text};
        if (is_ambiguous)
            draw_completion_list(completion.candidates);
        else if (list_shown_)
            redraw_text_area();
        list_shown_ = is_ambiguous;
    }

    void paint_prompt_line() const
    {
        // The label is cut so that, with its two columns of punctuation, it leaves three for the
        // answer.
        const std::string_view label = cut_to_width(label_, std::max(COLS - 5, 0));
        const std::string_view text = answer_.text();
        const int base = width_of(label) + 2;
        const int end = base + width_of(text);
        const int cursor = base + width_of(text.substr(0, answer_.cursor_byte()));
        const int start = prompt_view_start(base, cursor);

        const WithAttributes colored{bottom_window, UI_PROMPT};
        fill_row(bottom_window, 0);
        put_text(bottom_window, 0, 0, label);
        put_text(bottom_window, start > 0 ? ":<" : ": ");
        put_text(bottom_window, build_screen_text(text, start, COLS - base, TextKind::answer).text);
        // The mark shows that text goes on to the right: the cursor's page comes before that of
        // the last character, and the rest is wider than the screen.
        if (start < prompt_view_start(base, end - 1) && end - start > COLS)
            put_text(bottom_window, 0, COLS - 1, ">");
        wmove(bottom_window, 0, cursor - start);
        wnoutrefresh(bottom_window);
    }

    Answer& answer_;
    std::string_view label_;
    bool list_shown_ = false;
};

} // namespace

PromptResult run_prompt(MenuBit menu, Answer& answer, const std::string& label)
{
    draw_help_rows(menu);
    shown_message_level = MESSAGE_NONE;

    Prompt prompt{answer, label};
    const Command function = prompt.prompt_input_loop();

    // A message shown by a function during the prompt has raised the level and is left to be read.
    if (shown_message_level == MESSAGE_NONE)
        erase_status_message();
    if (prompt.list_shown())
        redraw_text_area();

    if (function == cmd_enter) {
        // A caller that asks again with this answer finds the cursor at its end; other ways out
        // leave it where it was.
        answer.go_to_end();
        return {answer.text().empty() ? PROMPT_EMPTY : PROMPT_ANSWERED, function};
    }
    return {function == cmd_cancel ? PROMPT_CANCELLED : PROMPT_FUNCTION, function};
}

void toggle_help_rows_meanwhile()
{
    // The flag must change before the windows are made, since their heights depend on it. They
    // come out blank: title and text are redrawn here, the bottom rows by the caller.
    option_flags.flip(FLAG_NOHELP);
    create_windows();
    draw_title_bar();
    center_offscreen_cursor = false;
    redraw_text_area();
}

} // namespace vesk
