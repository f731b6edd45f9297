// The three curses windows, the attributes of the interface, and the strokes that all drawing is
// made of. For .cpp files that touch the screen.
#pragma once

#include "core/model/interface_element.hpp"
#include "core/model/syntax.hpp"
#include "terminal/curses.hpp"

#include <array>
#include <string_view>

namespace vesk {

inline WINDOW* title_window = nullptr; ///< Null when there is no title bar.
inline WINDOW* edit_window = nullptr;
inline WINDOW* bottom_window = nullptr; ///< The status row, and the help rows below it.

inline std::array<attr_t, UI_ELEMENT_COUNT> interface_attrs{};

/// Reverse video, or bold for those who prefer it.
attr_t emphasis_attribute();

/// What a colour has besides its pair.
attr_t attributes_of(const ColorSpec& color);

/// Whatever is written to the window while this lives gets the attributes.
class [[nodiscard]] WithAttributes {
public:
    WithAttributes(WINDOW* window, attr_t attributes);
    WithAttributes(WINDOW* window, InterfaceElement element);
    WithAttributes(const WithAttributes&) = delete;
    WithAttributes& operator=(const WithAttributes&) = delete;
    ~WithAttributes();

private:
    WINDOW* window_;
    attr_t attributes_;
};

/// Writes text that is in display form; nothing when the place lies outside the window.
void put_text(WINDOW* window, int row, int column, std::string_view text);
void put_text(WINDOW* window, std::string_view text);

void clear_row(WINDOW* window, int row);

/// Covers the row with spaces in the present attributes.
void fill_row(WINDOW* window, int row);

/// Has the last text row sent again, since a status message may have covered it.
void repaint_last_text_row();

/// Whether curses decodes the terminal's key sequences itself. It never does with
/// FLAG_RAWSEQUENCES.
void set_keypad_mode(bool on);

} // namespace vesk
