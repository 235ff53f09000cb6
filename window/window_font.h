#pragma once

#include <QFont>

// The bold face the window's controls draw with, at a size in points of a 96-dot-per-inch
// screen, so that texts take the room in pixels that the window's layout gives them.
QFont windowFont(double points);
