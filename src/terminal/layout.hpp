// How the screen is divided among title bar, text and bottom rows, and keeping that in step with
// the options and the terminal's size.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vesk {

inline int text_rows = 0;

/// The columns between the margin and the indicator; never less than 1.
inline std::size_t text_columns = 1;

inline int line_number_width = 0;
inline int indicator_width = 0;

/// The column at which hard wrapping breaks lines.
inline std::int64_t wrap_column = 0;

int screen_rows();
int screen_columns();

/// Whether the screen is tall enough for the two help rows.
bool help_rows_fit();

/// Whether the status row doubles as something else: the mini bar, or a row of text.
bool status_row_is_shared();

/// Builds the windows anew for the present options and size. They are left blank.
void create_windows();

/// Rebuilds and redraws the screen if the terminal has changed size; tells whether it had.
bool reinit_screen_after_resize();

void update_line_number_margin();

} // namespace vesk
