// Reads keys through curses and does nothing with them. At ^D it prints how many there were.

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>

int main()
{
    std::setlocale(LC_ALL, "");
    initscr();
    raw();
    nonl();
    noecho();
    keypad(stdscr, true);
    nodelay(stdscr, true);

    // The driver knows a wait for a key by its two entries.
    pollfd keyboard[] = {{STDIN_FILENO, POLLIN, 0}, {-1, 0, 0}};
    constexpr int control_d = 4;
    long count = 0;
    for (int code = wgetch(stdscr); code != control_d; code = wgetch(stdscr)) {
        if (code == ERR)
            poll(keyboard, 2, -1);
        else
            ++count;
    }
    endwin();
    std::printf("%ld\n", count);
}
