/*
 * Looks a syntax up by exact name, handing out the list's own element or null.
 */
#include "core/model/syntax.hpp"

#include <algorithm>

namespace vesk {

SyntaxDefinition* find_syntax_named(std::string_view name)
{
    const auto found = std::ranges::find(syntax_list, name, &SyntaxDefinition::name);
    return found == syntax_list.end() ? nullptr : &*found;
}

} // namespace vesk
