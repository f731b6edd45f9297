// Which parts of a line the rules of the current buffer's syntax colour.
//
// A rule with a start and an end pattern colours regions that may span lines, so each line keeps
// a state for it, from which the next line knows whether it begins inside one. An edit marks its
// lines as stale. States are computed only when a line below is drawn, and the work stops
// spreading as soon as a line ends the way it did before.
#pragma once

#include "core/model/syntax.hpp"
#include "core/model/text_line.hpp"

#include <vector>

namespace vesk {

struct ColoredSpan {
    std::size_t from, to;
    const ColorRule* rule;
};

/// In the order in which they are to be painted, each over the ones before.
std::vector<ColoredSpan> find_colored_spans(TextLine* line);

/// After an edit within the line: whether the lines below it now need other colours.
bool check_multiline_change(TextLine* line);

/// For a buffer that is about to get another syntax.
void forget_region_states();

} // namespace vesk
