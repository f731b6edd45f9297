// The commands that change the start of every affected line: indent, unindent and comment.
#pragma once

#include <cstddef>
#include <string>

namespace vesk {

/// What Tab inserts at this column; at column 0, one unit of indentation.
std::string tab_text_at_column(std::size_t column);

void cmd_indent();
void cmd_unindent();

/// Comments the lines, or uncomments them when all that are not blank are commented.
void cmd_comment();

} // namespace vesk
