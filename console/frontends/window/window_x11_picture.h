// A window's first showing on X with its picture already in it. The X server keeps nothing
// drawn in a window before it is mapped, and a window mapped before its picture is drawn shows
// black until the program draws; so the first picture becomes the window's background for its
// mapping, which the server paints as it maps it, and is taken off again once it is shown.
#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace console {

// Shows a hidden window with these pixels (ARGB8888, rows of width) as its first picture;
// where the window is not on X, or its pixels are laid out otherwise, it is shown plainly.
void showWithPicture(SDL_Window* window, std::vector<std::uint32_t>& pixels, int width, int height);

}  // namespace console
