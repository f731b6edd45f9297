/*
 * Asks for a file name or a command in one prompt and acts on the answer. The prompt comes back
 * for as long as the user picks a function that changes the question. Those functions alter the
 * request or a global option in place, so that the next label and the final action follow from the
 * same state. The menu and the choice of a new buffer together select one of four actions.
 */
#include "files/insert_prompt.hpp"

#include "core/app/refusals.hpp"
#include "core/base/options.hpp"
#include "files/buffer_ring.hpp"
#include "files/reading.hpp"
#include "files/shell_command.hpp"
#include "terminal/prompt.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/status_messages.hpp"

namespace vesk {
namespace {

struct InsertRequest {
    MenuBit menu;

    // The choice of a new buffer holds for this one use.
    bool new_buffer = is_set(FLAG_MULTIBUFFER);
    Answer answer = {};
};

std::string compose_label(const InsertRequest& request)
{
    if (request.menu == MENU_EXECUTE)
        return request.new_buffer ? "Command to execute in new buffer" : "Command to execute";

    // This is read from the global option, which change_request() flips directly, so unlike
    // new_buffer the choice outlasts the prompt.
    const std::string manner = is_set(FLAG_NOCONVERT) ? " unconverted" : "";
    return request.new_buffer ? "File to read" + manner + " into new buffer [from ./]"
                              : "File to insert" + manner + " [from ./]";
}

// Acts on a function that changes the question; tells whether it was one.
bool change_request(InsertRequest& request, Command function)
{
    // In view mode the switch is refused with a bell, yet it still counts as handled, so that the
    // prompt comes back instead of ending.
    if (function == cmd_flipnewbuffer && is_set(FLAG_VIEW))
        ring_bell();
    else if (function == cmd_flipnewbuffer)
        request.new_buffer = !request.new_buffer;
    else if (function == cmd_flipconvert)
        option_flags.flip(FLAG_NOCONVERT);
    else if (function == cmd_flipexecute)
        request.menu = request.menu == MENU_EXECUTE ? MENU_INSERT : MENU_EXECUTE;
    else if (function == cmd_flippipe)
        request.answer.toggle_pipe_prefix();
    else
        return false;
    return true;
}

void execute_into_new_buffer(const std::string& command)
{
    // Held before the load, because current_buffer stands for the new buffer afterwards, while the
    // command is still to be given the one the user came from.
    OpenBuffer& source = *current_buffer;
    load_file_into_buffer("");
    // The prompt lets an empty answer through for a new buffer; there is then nothing to run, and
    // the new buffer is all the user gets.
    if (!command.empty())
        run_external_command(command, source);

    current_buffer->set_cursor(start_of(current_buffer->first_line()));
    current_buffer->wanted_column = 0;
    note_buffer_modified();
}

void carry_out(const InsertRequest& request)
{
    const std::string& answer = request.answer.text();
    if (request.menu == MENU_EXECUTE && request.new_buffer)
        execute_into_new_buffer(answer);
    else if (request.menu == MENU_EXECUTE)
        run_external_command(answer, *current_buffer);
    else if (request.new_buffer)
        load_file_into_buffer(answer);
    else
        insert_file(answer);
    refresh_buffer_display_state();
}

// An empty answer is carried out only when a new buffer was asked for; otherwise it ends in
// "Cancelled".
void insert_prompt_loop(MenuBit menu)
{
    if (deny_when_restricted())
        return;

    newline_means_nul = false;
    // One request serves all rounds, so the answer typed so far is handed to the prompt again
    // after a switch.
    InsertRequest request{menu};
    PromptResult result{};
    do
        result = run_prompt(request.menu, request.answer, compose_label(request));
    while (change_request(request, result.function));

    // Any other function was one of the tools that the prompt offers, and has done its work.
    if (result.outcome == PROMPT_ANSWERED || (result.outcome == PROMPT_EMPTY && request.new_buffer))
        carry_out(request);
    else if (result.outcome != PROMPT_FUNCTION)
        show_plain_message("Cancelled");
}

} // namespace

void cmd_insert()
{
    insert_prompt_loop(MENU_INSERT);
}

void cmd_execute()
{
    insert_prompt_loop(MENU_EXECUTE);
}

} // namespace vesk
