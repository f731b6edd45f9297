// The commands that define a syntax.
#pragma once

#include "core/model/syntax.hpp"

#include <string>
#include <string_view>

namespace vesk {

/// The first pass over one file, which takes in what is needed to choose a syntax and only
/// checks that the other commands stand where they may.
class SyntaxHeadReader {
public:
    /// False for a command that has nothing to do with syntaxes.
    bool take(const std::string& command, std::string_view arguments);

    /// Ends the open syntax, if any; one without colours is a mistake.
    void check_syntax_has_colours();

private:
    SyntaxDefinition* syntax_being_defined_ = nullptr;
    bool syntax_has_color_rule_ = false;
};

/// The "extendsyntax" command.
void extend_syntax(std::string_view arguments);

/// Applies a command of a syntax's body; false for any other command.
bool dispatch_syntax_keyword(SyntaxDefinition& syntax, const std::string& command,
                             std::string_view arguments);

} // namespace vesk
