// The less-or-equal sign the lessons draw as an image that stands for a character.
#pragma once

#include <cstdint>

#include "core/screen.h"

namespace testing_support {

// The 8 x 8 sign drawn and captured in the top left cell, standing for the character given
// (243, less-or-equal, unless told).
inline console::Image lessOrEqualSign(std::uint8_t character = 243) {
    console::Screen screen;
    screen.setGraphicsMode();
    screen.drawLine(7, 0, 0, 2);
    screen.drawLine(0, 2, 7, 5);
    screen.drawLine(7, 6, 0, 6);
    console::Image sign = screen.capture(0, 0, 7, 7);
    sign.character = character;
    return sign;
}

}  // namespace testing_support
