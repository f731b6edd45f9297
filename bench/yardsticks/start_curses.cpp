// The least that any full-screen program must do before it can take a key.

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <clocale>

int main()
{
    std::setlocale(LC_ALL, "");
    initscr();
    refresh();

    // The driver knows a wait for a key by its two entries.
    pollfd keyboard[] = {{STDIN_FILENO, POLLIN, 0}, {-1, 0, 0}};
    poll(keyboard, 2, -1);
    endwin();
}
