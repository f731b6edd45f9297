// Curses, without the macros (move, erase, clear, refresh) that collide with the standard library.
#pragma once

#define NCURSES_NOMACROS 1
#include <curses.h>
