/*
 * Runs a command in the user's shell and brings its output into the current buffer. A leading '|'
 * makes it a filter, which gets text from the source buffer as input. The output is collected in
 * full and the exit code examined before any text changes, so a failed command costs nothing but a
 * message. Only a filter on the current buffer replaces text; in the other cases the output is
 * just inserted.
 */
#include "files/shell_command.hpp"

#include "core/app/signals.hpp"
#include "editing/cut_and_paste.hpp"
#include "editing/movement.hpp"
#include "editing/recorded_edit.hpp"
#include "files/child_process.hpp"
#include "files/paths.hpp"
#include "files/reading.hpp"
#include "terminal/status_messages.hpp"

#include <cstdlib>

namespace vesk {
namespace {

// The last line of the output, without the name of the program that it usually begins with.
std::string find_complaint(const LineChain& output)
{
    const TextLine* line = output.last();
    // Output that ends in a line break leaves an empty last line, so the complaint is in the one
    // before.
    if (line->text.empty() && line->previous)
        line = line->previous;
    // Only the first ": " counts: "sh: 1: foo: not found" gives "1: foo: not found". A line
    // without one gives "---".
    const std::size_t colon = line->text.find(": ");
    return colon == std::string::npos ? "---" : line->text.substr(colon + 2);
}

// The command's output if it succeeded; any failure has been reported.
std::optional<DecodedText> run_in_shell(std::string_view command, std::optional<Region> input)
{
    const char* chosen_shell = std::getenv("SHELL");
    const std::string shell = chosen_shell ? chosen_shell : "/bin/sh";

    const CatchingSigint interruptible;
    show_plain_message("Executing...");
    LineDecoder decoder;
    const auto outcome = run_child(
        {.program = shell,
         .arguments = {std::string{find_last_path_component(shell)}, "-c", std::string{command}},
         .input = input,
         .output = [&](std::string_view bytes) { decoder.feed(bytes); }});
    if (!outcome)
        return std::nullopt;

    DecodedText output = std::move(decoder).finish();
    if (!outcome->exit_code)
        show_status_message(MESSAGE_ERROR, "Cancelled");
    else if (*outcome->exit_code != 0)
        show_status_message(MESSAGE_ERROR, "Error: %s", find_complaint(output.lines).c_str());
    else if (!outcome->took_all_input)
        show_status_message(MESSAGE_ERROR, "Piping failed");
    else
        return output;
    return std::nullopt;
}

void replace_by_output(Region region, DecodedText output)
{
    constexpr const char* description = "filtering";
    OpenBuffer& buffer = *current_buffer;
    // Both are noted before the edit: the mark is dropped below, and the cursor's line may be cut
    // away, so its number is kept instead.
    const bool was_marked = buffer.has_mark();
    const LineNumber cursor_line = buffer.cursor_line->number;

    // Nothing taken and nothing given is no edit, which must not take away what could be redone.
    if (region.empty() && output.lines.whole().empty()) {
        buffer.drop_mark();
        insert_read_text(std::move(output));
        return;
    }

    // The cut and the insertion both fall between begin and finish and so form one composite edit;
    // there must be no return in between.
    begin_composite_edit(description);
    buffer.drop_mark();
    cut_away(region, UNDO_CUT);
    if (buffer.lines.is_one_line())
        buffer.first_line()->anchored = false;
    insert_read_text(std::move(output));
    // Without a mark the whole buffer was filtered, and the cursor goes back to the start of the
    // line number it was on. After a marked region it stays where the insertion left it.
    if (!was_marked)
        move_to_line_and_byte({cursor_line, 0});
    finish_composite_edit(description);
}

} // namespace

void run_external_command(std::string_view command, OpenBuffer& source)
{
    std::optional<Region> input;
    if (command.starts_with('|')) {
        command.remove_prefix(1);
        input = source.has_mark() ? source.find_marked_region() : source.lines.whole();
    }

    auto output = run_in_shell(command, input);
    if (!output)
        return;
    if (input && &source == current_buffer) {
        replace_by_output(*input, std::move(*output));
        return;
    }
    // Here the filter read a buffer other than the current one. That buffer loses its mark but
    // keeps its text.
    if (input)
        source.drop_mark();
    insert_read_text(std::move(*output));
}

} // namespace vesk
