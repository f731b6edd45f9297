/*
 * Asks a question on the status row and waits until a key gives a valid reply. Each turn of the
 * loop paints the offered answers and the question anew, which also restores them after a resize
 * or a change of the help rows. Letters are tried first, then the key's binding, then a few
 * control keys; a key that fits none of these beeps and the question stands.
 */
#include "terminal/question.hpp"

#include "core/base/options.hpp"
#include "core/model/key_bindings.hpp"
#include "terminal/help_rows.hpp"
#include "terminal/key_decoder.hpp"
#include "terminal/prompt.hpp"
#include "terminal/redraw.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/windows.hpp"

#include <optional>

namespace vesk {
namespace {

void draw_possible_answers(OfferAll offer_all, int width)
{
    clear_help_rows();
    draw_key_and_label({1, 0, width}, " Y", "Yes");
    draw_key_and_label({2, 0, width}, " N", "No");
    if (offer_all == OfferAll::yes)
        draw_key_and_label({1, width, width}, " A", "All");
    // Cancel has no fixed key, so it is offered under whatever key is bound to it, or not at all.
    if (const KeyBinding* cancel = binding_for_function(MENU_YESNO, cmd_cancel))
        draw_key_and_label({2, width, width}, cancel->key_name, "Cancel");
}

void draw_question(const std::string& question)
{
    const WithAttributes colored{bottom_window, UI_PROMPT};
    fill_row(bottom_window, 0);
    put_text(bottom_window, 0, 0, build_screen_text(question, 0, COLS - 1, TextKind::message).text);
    wnoutrefresh(bottom_window);
}

// Of pasted text, only the first character counts.
Keystroke read_reply_key(OfferAll offer_all)
{
    // The cursor is hidden when All is among the answers.
    const KeyRequest request{InputWindow::bottom, offer_all == OfferAll::no};
    Keystroke key = wait_for_key(request);
    // The first key marked as pasted is passed over and the next is the reply. The loop then
    // copies just the mark from later keys, so the reply is kept while the rest of the paste is
    // used up.
    if (key.in_paste) {
        key = wait_for_key(request);
        while (key.in_paste)
            key.in_paste = wait_for_key(request).in_paste;
    }
    return key;
}

std::optional<YesNoReply> reply_for_letter(KeyCode code, OfferAll offer_all)
{
    if (code == 'Y' || code == 'y')
        return REPLY_YES;
    if (code == 'N' || code == 'n')
        return REPLY_NO;
    // Where All is not offered, A is no reply and goes on to the bindings.
    if ((code == 'A' || code == 'a') && offer_all == OfferAll::yes)
        return REPLY_ALL;
    return std::nullopt;
}

// The key that leaves the editor in the other key set says No, so that two keys leave unsaved.
std::optional<YesNoReply> reply_for_control_key(KeyCode code)
{
    if (code == control_key('Y'))
        return REPLY_YES;
    if (code == control_key('N') || code == control_key(is_set(FLAG_MODERNBINDINGS) ? 'X' : 'Q'))
        return REPLY_NO;
    return std::nullopt;
}

} // namespace

YesNoReply ask_yes_no(const std::string& question, OfferAll offer_all)
{
    int cell_width = 16;
    // The menu is still this one on return; a caller that needs another must set it.
    active_menu = MENU_YESNO;
    for (;;) {
        if (!is_set(FLAG_NOHELP)) {
            // Cells narrowed for a small screen stay narrow for as long as the question waits.
            if (COLS < 32)
                cell_width = COLS / 2;
            draw_possible_answers(offer_all, cell_width);
        }
        draw_question(question);

        const Keystroke key = read_reply_key(offer_all);
        if (key.code == CODE_RESIZED)
            continue;
        // Coming before the bindings, a letter keeps its meaning whatever it is bound to.
        if (const auto reply = reply_for_letter(key.code, offer_all))
            return *reply;

        const KeyBinding* binding = binding_for_key(key);
        if (binding && binding->command == cmd_cancel)
            return REPLY_CANCEL;

        if (binding && binding->command == cmd_refresh) {
            cmd_refresh();
        } else if (binding && binding->toggled_option == FLAG_NOHELP) {
            toggle_help_rows_meanwhile();
            // The toggle has cleared this, and it is set again before the question goes on.
            center_offscreen_cursor = true;
        } else if (const auto reply = reply_for_control_key(key.code)) {
            return *reply;
        } else {
            beep();
        }
    }
}

YesNoReply ask_about_file(std::string_view name,
                          const std::function<std::string(const std::string&)>& word_question)
{
    // Wording the question with an empty name measures its fixed part. On 80 columns, 20 columns
    // of words leave 59 for the name, which fills the COLS - 1 that a question may take.
    const int room = COLS - 1 - width_of(word_question(""));
    return ask_yes_no(word_question(abbreviate_path(name, room)));
}

} // namespace vesk
