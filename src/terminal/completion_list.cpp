/*
 * Draws completion candidates row by row in equal columns at the bottom of the edit window, with
 * "(more)" in the last cell when they do not all fit.
 */
#include "terminal/completion_list.hpp"

#include "core/base/options.hpp"
#include "terminal/layout.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/windows.hpp"

#include <algorithm>

namespace vesk {

void draw_completion_list(std::span<const std::string> candidates)
{
    int width = 0;
    for (const std::string& candidate : candidates)
        width = std::max(width, std::min(width_of(candidate), COLS - 1));

    const int count = static_cast<int>(candidates.size());
    const int cell_width = width + 2;
    // The last column needs no gap of two. As width is at most COLS - 1, there is at least one
    // column: 81 / 81 with 80 columns and a width of 79.
    const int columns = (COLS + 1) / cell_width;
    const int last_row = text_rows - (is_set(FLAG_ZERO) && text_rows > 1 ? 2 : 1);
    const int first_row = std::max(last_row - (count + columns - 1) / columns, 0);
    const int last_cell = (last_row - first_row + 1) * columns - 1;

    werase(edit_window);
    for (int cell = 0; cell < count && cell <= last_cell; ++cell) {
        const bool more_follow = cell == last_cell && cell + 1 < count;
        put_text(edit_window, first_row + cell / columns, cell % columns * cell_width,
                 more_follow ? "(more)"
                             : build_screen_text(candidates[cell], 0, width, TextKind::name).text);
    }
    wnoutrefresh(edit_window);
}

} // namespace vesk
