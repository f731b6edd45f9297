// What a user would see: a program's output as the terminal emulator libvterm shows it. Rows and
// columns count from 0.
#pragma once

#include "support/key_notation.hpp"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

struct VTerm;

namespace vesk::test {

struct Size {
    int rows = 24;
    int columns = 80;

    bool operator==(const Size&) const = default;
};

struct Position {
    int row = 0;
    int column = 0;

    bool operator==(const Position&) const = default;
};

constexpr int default_colour = -1;

/// Colours are palette numbers: 0 to 7, their bright forms 8 to 15, and on up to 255. White on
/// black is how curses draws text that has no colours, so that pair counts as the default.
struct Style {
    int foreground = default_colour;
    int background = default_colour;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool reverse = false;

    bool operator==(const Style&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Position& position);
std::ostream& operator<<(std::ostream& out, const Style& style);

class Screen {
public:
    explicit Screen(Size size);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    void feed(std::string_view bytes);
    /// Another size leaves the screen blank, for the program to draw again.
    void resize(Size size);

    Size size() const { return size_; }
    /// Without trailing blanks. A negative number counts from the bottom: -1 is the last row.
    std::string row(int number) const;
    /// All rows, each ended by a newline.
    std::string text() const;
    bool contains(std::string_view wanted) const;
    Style style(Position position) const;
    /// The characters of a row that have any colour or attribute, such as a selection.
    std::string highlighted(int number) const;

    Position cursor() const;
    bool cursor_visible() const { return signs_.cursor_visible; }
    int bells() const { return signs_.bells; }
    bool on_alternate_screen() const { return signs_.alternate_screen; }
    bool brackets_pastes() const;
    CursorKeys cursor_keys() const;

    /// Every byte received so far.
    const std::string& raw_output() const { return output_; }
    /// The plain text written outside the alternate screen, that is, before and after curses.
    std::string printed() const;

    /// The screen in a frame, with numbered rows, for a failure message.
    std::string picture() const;

private:
    struct Signs {
        bool cursor_visible = true;
        bool alternate_screen = false;
        int bells = 0;
        std::string reply;
    };

    void switch_on(Size size);
    void connect_signs();
    /// Takes off the end of the bytes what cannot be shown yet.
    std::string write_out_repeats(std::string_view& fresh);

    Size size_;
    std::unique_ptr<VTerm, void (*)(VTerm*)> terminal_{nullptr, nullptr};
    mutable Signs signs_;
    std::string output_;
    std::size_t bytes_shown_ = 0;
    /// The last character printed, which a repeat repeats.
    std::string last_character_;
};

} // namespace vesk::test
