/*
 * Settles which syntax the current buffer uses, and puts off reading a definition's body until
 * that syntax is chosen. choose_syntax works down from the requested name to the fallback;
 * select_buffer_syntax applies the result, dropping old region states and asking for a redraw just
 * when the syntax changes.
 */
#include "config/syntax_choice.hpp"

#include "config/colors.hpp"
#include "config/rc_files.hpp"
#include "config/region_states.hpp"
#include "core/base/options.hpp"
#include "core/model/open_buffer.hpp"
#include "files/paths.hpp"
#include "terminal/help_viewer.hpp"
#include "terminal/redraw.hpp"
#include "terminal/status_messages.hpp"

namespace vesk {
namespace {

// The member pointer lets one loop serve both kinds of regex. The first hit in list order wins.
SyntaxDefinition* find_syntax_matching(std::vector<Regex> SyntaxDefinition::*regexes,
                                       const std::string& text)
{
    for (SyntaxDefinition& syntax : syntax_list)
        for (const Regex& regex : syntax.*regexes)
            if (regex.matches(text))
                return &syntax;
    return nullptr;
}

SyntaxDefinition* choose_syntax(const OpenBuffer& buffer)
{
    if (requested_syntax) {
        SyntaxDefinition* requested = find_syntax_named(*requested_syntax);
        // In the help viewer an unknown name yields null at once; elsewhere it is reported and the
        // choice goes on by path.
        if (requested || in_help_viewer())
            return requested;
        show_status_message(MESSAGE_ERROR, "Unknown syntax name: %s", requested_syntax->c_str());
    }

    const std::string path = make_absolute_path(buffer.file_name).value_or(buffer.file_name);
    if (auto* syntax = find_syntax_matching(&SyntaxDefinition::file_regexes, path))
        return syntax;
    const std::string& header = buffer.first_line()->text;
    if (auto* syntax = find_syntax_matching(&SyntaxDefinition::header_regexes, header))
        return syntax;
    return find_syntax_named("default");
}

} // namespace

void select_buffer_syntax()
{
    if (syntax_list.empty() || requested_syntax == "none")
        return;

    SyntaxDefinition* syntax = choose_syntax(*current_buffer);
    // The rules come from the body, so it must be read before they get colour pairs.
    if (syntax && syntax->unread_body) {
        read_syntax_body(*syntax);
        assign_rule_color_pairs(*syntax);
    }
    if (syntax == current_buffer->syntax)
        return;

    // Without a syntax, no line has been given states.
    if (current_buffer->syntax)
        forget_region_states();
    current_buffer->syntax = syntax;
    full_redraw_pending = true;
}

} // namespace vesk
