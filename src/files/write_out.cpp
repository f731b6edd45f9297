/*
 * Settles with the user where and how the current buffer, or its marked part, is to be saved, and
 * then has it written. The dialogue runs in rounds, each either a prompt or a direct save; a round
 * without a verdict leads to another, which keeps the name, method and format chosen so far.
 * Before anything is overwritten, the name is compared with the buffer's own and the file with its
 * state when last noted. The commands close the buffer only when the outcome is to discard it.
 */
#include "files/write_out.hpp"

#include "core/app/exit.hpp"
#include "core/base/options.hpp"
#include "core/model/open_buffer.hpp"
#include "files/paths.hpp"
#include "files/writing.hpp"
#include "terminal/prompt.hpp"
#include "terminal/question.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/status_messages.hpp"

namespace vesk {
namespace {

// By WriteMethod.
constexpr const char* whole_titles[] = {"File Name to Write", "File Name to Append to",
                                        "File Name to Prepend to"};
constexpr const char* selection_titles[] = {"Write Selection to File", "Append Selection to File",
                                            "Prepend Selection to File"};

// How the dialogue ends; nothing sends it back to the prompt.
using Verdict = std::optional<SaveOutcome>;

bool has_changed_on_disk(const FileStatus& now, const FileStatus& stored)
{
    // The second test catches a file that was replaced by another, for instance by a rename, even
    // if its time is no newer.
    return now.st_mtime > stored.st_mtime || !is_same_file(now, stored);
}

std::string word_overwrite_question(const std::string& name)
{
    return "File \"" + name + "\" exists; OVERWRITE? ";
}

class SaveDialogue {
public:
    // A selection starts with an empty answer, so the prompt does not offer the buffer's own file
    // for it.
    explicit SaveDialogue(SaveOccasion occasion)
        : occasion_{occasion}, answer_{writes_selection() ? "" : buffer_.file_name}
    {}

    SaveOutcome run()
    {
        for (;;)
            if (const Verdict verdict = needs_prompt() ? ask_for_name() : save_under_answer())
                return *verdict;
    }

private:
    bool is_named() const { return !buffer_.file_name.empty(); }
    bool exits_unasked() const
    {
        return occasion_ == SaveOccasion::exit && is_set(FLAG_SAVEONEXIT);
    }

    bool needs_prompt() const
    {
        // A buffer without a name is always asked about. One with a name is saved directly by the
        // save command, and at exit if FLAG_SAVEONEXIT is set; writing out always prompts.
        return !is_named() || (occasion_ != SaveOccasion::save && !exits_unasked());
    }

    bool writes_selection() const
    {
        return occasion_ == SaveOccasion::write_out && buffer_.has_mark() &&
               !is_set(FLAG_RESTRICTED);
    }

    std::string compose_label() const
    {
        std::string label = (writes_selection() ? selection_titles : whole_titles)[method_];
        if (const char* format = name_of_format(buffer_.line_format))
            label.append(" [").append(format).append(" Format]");
        return is_set(FLAG_BACKUP) ? label + " [Backup]" : label;
    }

    Verdict ask_for_name()
    {
        const auto [outcome, function] = run_prompt(MENU_WRITEOUT, answer_, compose_label());
        if (outcome == PROMPT_ANSWERED)
            return save_under_answer();
        if (outcome != PROMPT_FUNCTION) {
            show_plain_message("Cancelled");
            return SaveOutcome::not_saved;
        }
        if (function == cmd_discardbuffer)
            return SaveOutcome::discard;

        // These only change how the file will be written. The empty verdict then brings the prompt
        // back, with a label composed anew.
        if (function == cmd_dosformat || function == cmd_macformat)
            flip_format(function == cmd_dosformat ? FORMAT_DOS : FORMAT_MAC);
        else if (function == cmd_append || function == cmd_prepend)
            flip_method(function == cmd_append ? WRITE_APPEND : WRITE_PREPEND);
        else if (function == cmd_backup)
            option_flags.flip(FLAG_BACKUP);
        return std::nullopt;
    }

    void flip_format(LineFormat format)
    {
        // Choosing the present format again returns to Unix: DOS twice gives Unix, but DOS and
        // then Mac gives Mac. The change is made in the buffer itself, so it outlasts a cancelled
        // dialogue.
        buffer_.line_format = buffer_.line_format == format ? FORMAT_UNIX : format;
    }

    void flip_method(WriteMethod method)
    {
        method_ = method_ == method ? WRITE_OVERWRITE : method;
        // Adding a buffer to its own file would double the text, so its own name does not stay as
        // the ready answer. A different name that was typed is kept.
        if (answer_.text() == buffer_.file_name)
            answer_ = {};
    }

    Verdict save_under_answer()
    {
        // Appending and prepending keep what the file holds, so the questions about overwriting
        // are passed over.
        if (method_ != WRITE_OVERWRITE)
            return write();

        // Both names go through the same steps, so that "./a.txt" and "a.txt" compare equal when
        // they lead to one existing file. Where no absolute path can be made, the expanded name
        // has to do.
        const auto resolved = [](const std::string& name) {
            return make_absolute_path(name).value_or(expand_home_prefix(name));
        };
        const std::string target = resolved(answer_.text());
        const auto status = find_file_status(target);

        // For a buffer without a name, any existing file is somebody else's, while a free name
        // needs no permission.
        const bool name_differs =
            is_named() ? target != resolved(buffer_.file_name) : status.has_value();
        if (name_differs)
            return may_use_other_name(status.has_value()) ? Verdict{write()} : std::nullopt;

        const bool has_changed =
            status && buffer_.disk_stat && has_changed_on_disk(*status, *buffer_.disk_stat);
        if (has_changed)
            show_error_and_pause("File on disk has changed");
        // A buffer that holds only part of its file would cut off the rest, so the question comes
        // even if the file has not changed.
        if (has_changed || buffer_.holds_part_of_file)
            return ask_whether_to_overwrite_own_file();
        return write();
    }

    bool may_use_other_name(bool exists)
    {
        if (is_set(FLAG_RESTRICTED)) {
            show_error_and_pause("File exists -- cannot overwrite");
            return false;
        }
        // Writing a selection elsewhere does not rename the buffer's file, so it needs no such
        // question.
        if (is_named() && !writes_selection() && !other_name_confirmed_) {
            if (ask_yes_no("Save file under DIFFERENT NAME? ") != REPLY_YES)
                return false;
            // Remembered for the whole dialogue: whoever then declines to overwrite and types
            // another name is not asked this again.
            other_name_confirmed_ = true;
        }
        return !exists || ask_about_file(answer_.text(), word_overwrite_question) == REPLY_YES;
    }

    Verdict ask_whether_to_overwrite_own_file()
    {
        const YesNoReply reply =
            ask_yes_no("File was modified since you opened it; continue saving? ");
        erase_status_message();

        if (reply == REPLY_YES)
            return write();
        // No prompt was shown on this way out, so the reply decides alone: No gives up the
        // changes, and cancelling stays in the editor.
        if (exits_unasked())
            return reply == REPLY_NO ? SaveOutcome::discard : SaveOutcome::not_saved;
        // Cancelling an exit that did prompt goes back to that prompt.
        if (reply == REPLY_CANCEL && occasion_ == SaveOccasion::exit)
            return std::nullopt;
        // Nothing has been written here; `settled` only says that the user has decided.
        return SaveOutcome::settled;
    }

    SaveOutcome write() const
    {
        const auto save = writes_selection() ? save_selection_to_file : save_buffer_to_file;
        return save(answer_.text(), method_) ? SaveOutcome::settled : SaveOutcome::not_saved;
    }

    // The order of these members matters. The constructor calls writes_selection() to fill
    // answer_, and that reads buffer_ and occasion_, so both must be declared, and thereby
    // initialised, before it.
    OpenBuffer& buffer_ = *current_buffer;
    SaveOccasion occasion_;
    Answer answer_;
    WriteMethod method_ = WRITE_OVERWRITE;
    bool other_name_confirmed_ = false;
};

void save_or_discard(SaveOccasion occasion)
{
    // Even cmd_savefile() can get here, since a buffer without a name brings up the prompt, which
    // accepts discarding.
    if (ask_and_save_buffer(occasion) == SaveOutcome::discard)
        close_buffer_or_quit();
}

} // namespace

SaveOutcome ask_and_save_buffer(SaveOccasion occasion)
{
    newline_means_nul = false;
    return SaveDialogue{occasion}.run();
}

void cmd_writeout()
{
    save_or_discard(SaveOccasion::write_out);
}

void cmd_savefile()
{
    save_or_discard(SaveOccasion::save);
}

} // namespace vesk
