/*
 * Runs the linter of the buffer's syntax, parses what it prints and steps the user through the
 * messages in a key loop of its own. The command offers to save first, because the linter reads
 * the file and not the buffer. For each message visited, the browser makes the buffer of its file
 * current, which may open a file or drop messages, and then moves the cursor to the place. What is
 * to be said on leaving travels back as a value and is shown once the menu and the display have
 * been put right.
 */
#include "files/linter.hpp"

#include "core/app/refusals.hpp"
#include "core/app/signals.hpp"
#include "core/model/key_bindings.hpp"
#include "core/model/syntax.hpp"
#include "editing/movement.hpp"
#include "editing/new_lines.hpp"
#include "files/buffer_ring.hpp"
#include "files/child_process.hpp"
#include "files/linter_output.hpp"
#include "files/reading.hpp"
#include "files/write_out.hpp"
#include "terminal/help_rows.hpp"
#include "terminal/help_viewer.hpp"
#include "terminal/key_decoder.hpp"
#include "terminal/layout.hpp"
#include "terminal/question.hpp"
#include "terminal/redraw.hpp"
#include "terminal/status_messages.hpp"
#include "terminal/title_bar.hpp"

#include <algorithm>
#include <ctime>

namespace vesk {
namespace {

using namespace std::chrono_literals;

// What is said on leaving the messages early.
struct Farewell {
    MessageLevel level;
    const char* text;
};

// Goes once round the ring, starting at the current buffer. Files are compared by status rather
// than by name, since a linter may spell a path differently from the buffer; a buffer without a
// status is passed over.
OpenBuffer* find_buffer_of(const FileStatus& file)
{
    OpenBuffer* buffer = current_buffer;
    do {
        if (buffer->disk_stat && is_same_file(*buffer->disk_stat, file))
            return buffer;
        buffer = next_buffer(buffer);
    } while (buffer != current_buffer);
    return nullptr;
}

// The linter's own key loop, with the help rows showing for as long as it lasts.
class MessageBrowser {
public:
    explicit MessageBrowser(std::vector<LinterMessage> messages) : messages_{std::move(messages)}
    {
        if (borrows_help_rows_)
            set_help_rows(true);
        draw_title_bar();
    }
    // The destructor takes the borrowed help rows away, so a copy would remove them while the
    // other browser still needs them.
    MessageBrowser(const MessageBrowser&) = delete;
    MessageBrowser& operator=(const MessageBrowser&) = delete;

    ~MessageBrowser()
    {
        if (borrows_help_rows_)
            set_help_rows(false);
    }

    // Tells what is to be said afterwards, if anything.
    std::optional<Farewell> browse()
    {
        for (;;) {
            // visited_ is empty at first, so the first message is gone to as well. Later the file
            // and the cursor are set up again only after a move to another message.
            if (visited_ != current_) {
                if (const auto farewell = switch_to_file())
                    return farewell;
                go_to_position();
            }
            show_status_message(MESSAGE_LINT, "%s", messages_[current_].message.c_str());
            position_terminal_cursor();

            const Keystroke key = wait_for_key({InputWindow::edit});
            shown_message_level = MESSAGE_NONE;
            const Command function = find_bound_function(key);
            if (function == cmd_cancel || function == cmd_enter) {
                erase_status_message();
                return std::nullopt;
            }
            // A resize just goes round the loop, which shows the message and places the cursor
            // again.
            if (key.code != CODE_RESIZED)
                run(function);
        }
    }

private:
    static void set_help_rows(bool shown)
    {
        // The help rows take their space from the text, so the windows are laid out anew before
        // the text is drawn.
        option_flags.set(FLAG_NOHELP, !shown);
        create_windows();
        redraw_text_area();
    }

    // Makes the buffer of the current message's file current, or gives the reason to leave.
    std::optional<Farewell> switch_to_file()
    {
        while (current_ < messages_.size()) {
            // This has to be a copy: a reference would point into messages_, from which
            // drop_further_messages_for() erases while it compares names.
            const std::string file = messages_[current_].file;
            const auto status = find_file_status(file);
            // If the file's status cannot be had, the message is taken to concern the current
            // buffer, and no question is asked.
            if (OpenBuffer* buffer = status ? find_buffer_of(*status) : current_buffer) {
                current_buffer = buffer;
                return std::nullopt;
            }

            const YesNoReply reply = ask_yes_no("This message is for unopened file " + file +
                                                ", open it in a new buffer?");
            if (reply == REPLY_CANCEL)
                return Farewell{MESSAGE_PLAIN, "Cancelled"};
            if (reply == REPLY_YES && load_file_into_buffer(file))
                return std::nullopt;
            // A file that failed to load ends up here too, so that the user is not asked about it
            // again.
            drop_further_messages_for(file);
        }
        // Here current_ equals the number of messages left, so browse() has to end before it is
        // used as an index again.
        return Farewell{MESSAGE_RESULT, "No messages for this file"};
    }

    void drop_further_messages_for(const std::string& file)
    {
        const auto is_for_file = [&](const LinterMessage& each) { return each.file == file; };
        // Only messages from the current one on are dropped, which keeps current_ valid without
        // adjusting it. With messages for a, b, b and c and current_ at 1, dropping b leaves a and
        // c, and current_ now means c.
        const auto rest = messages_.begin() + static_cast<std::ptrdiff_t>(current_);
        messages_.erase(std::remove_if(rest, messages_.end(), is_for_file), messages_.end());
    }

    void go_to_position()
    {
        const LinterMessage& message = messages_[current_];
        active_menu = MENU_LINTER;
        // Messages count columns from 1 and the buffer counts bytes from 0, so column 8 becomes
        // byte 7. The parser gives no column below 1, hence the subtraction cannot wrap round.
        move_to_whole_character({message.line, static_cast<std::size_t>(message.column - 1)});
        update_line_number_margin();
        reposition_view(VIEW_CENTER);
        redraw_whole_screen();
        visited_ = current_;
    }

    // Moving only changes the index; browse() notices the difference on its next round and goes
    // there.
    void run(Command function)
    {
        const bool goes_back = function == cmd_pageup || function == cmd_prevblock;
        const bool goes_on = function == cmd_pagedown || function == cmd_nextblock;
        if (goes_back && current_ > 0)
            --current_;
        else if (goes_on && current_ + 1 < messages_.size())
            ++current_;
        else if (goes_back || goes_on)
            show_edge_notice(goes_back ? "At first message" : "At last message");
        else if (function == cmd_help)
            cmd_help();
        else
            ring_bell();
    }

    // At most once a second, or a key held down would pile up pauses.
    void show_edge_notice(const char* notice)
    {
        if (std::time(nullptr) == time_of_notice_)
            return;
        show_plain_message(notice);
        ring_bell();
        pause_for(600ms);
        // The time is taken after the pause, so that keys that piled up meanwhile are compared
        // with the second in which it ended.
        time_of_notice_ = std::time(nullptr);
    }

    // Decided before the constructor's body changes the flag it is read from, and kept, so that
    // the destructor undoes exactly what was done. A screen of five rows or fewer borrows none.
    const bool borrows_help_rows_ = is_set(FLAG_NOHELP) && screen_rows() > 5;
    std::vector<LinterMessage> messages_;
    std::size_t current_ = 0;
    std::optional<std::size_t> visited_;
    std::time_t time_of_notice_ = 0;
};

// Tells whether to go on.
bool offer_to_save()
{
    const YesNoReply reply = ask_yes_no("Save modified buffer before linting?");
    if (reply == REPLY_CANCEL)
        show_plain_message("Cancelled");
    // After a "no" the linter sees the file as it is on disk. After a "yes" the save must have
    // been settled, or the linting is given up.
    return reply == REPLY_NO ||
           (reply == REPLY_YES && ask_and_save_buffer(SaveOccasion::save) == SaveOutcome::settled);
}

// Empty when there is nothing to step through; the reason has then been reported.
std::vector<LinterMessage> collect_messages(const std::string& command)
{
    clear_help_rows();
    active_menu = MENU_LINTER;
    show_plain_message("Invoking linter...");

    std::string output;
    ChildRequest request = split_command_into_args(command, current_buffer->file_name);
    // The output may arrive in pieces that end in the middle of a line, so it is gathered whole
    // before it is parsed.
    request.output = [&](std::string_view bytes) { output += bytes; };
    const auto outcome = run_child(request);
    if (!outcome)
        return {};
    if (outcome->tool_failed()) {
        show_status_message(MESSAGE_ERROR, "Error invoking '%s'", command.c_str());
        return {};
    }

    std::vector<LinterMessage> messages = parse_linter_output(output);
    if (messages.empty())
        show_status_message(MESSAGE_RESULT, "Got 0 parsable lines from command: %s",
                            command.c_str());
    return messages;
}

} // namespace

void cmd_linter()
{
    OpenBuffer& buffer = *current_buffer;
    if (deny_when_restricted())
        return;
    if (!buffer.syntax || buffer.syntax->linter_command.empty()) {
        show_status_message(MESSAGE_MISTAKE, "No linter is defined for this type of file");
        return;
    }

    // Saving under a first name may give the buffer another syntax, or none.
    const std::string command = buffer.syntax->linter_command;
    buffer.drop_mark();
    redraw_text_area();
    if (buffer.is_modified && !offer_to_save())
        return;

    std::vector<LinterMessage> messages = collect_messages(command);
    // The browser is a temporary that ends with this statement, so borrowed help rows are given
    // back before the display is refreshed below.
    const auto farewell =
        messages.empty() ? std::nullopt : MessageBrowser{std::move(messages)}.browse();

    active_menu = MENU_NONE;
    refresh_buffer_display_state();
    if (farewell)
        show_status_message(farewell->level, "%s", farewell->text);
}

} // namespace vesk
