// The window's place, size and state (windowed, maximised or full screen), carried from one program to the
// next so that chaining opens the next window where the last one was.
#pragma once

#include <cstdint>
#include <optional>

#include "session/carried_values.h"

namespace console {

enum class WindowMode : std::uint8_t { Windowed, Maximised, FullScreen };

struct WindowPlace {
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;  // the size when neither maximised nor full screen, in the desktop's units
    int16_t height = 0;
    WindowMode mode = WindowMode::Windowed;
    bool operator==(const WindowPlace&) const = default;
};

constexpr int16_t largestWindowSide = 16384;

// The place carried in a hand-over's front-end values, or nothing when none is carried.
// Throws HandoverError naming a value that is missing or out of range.
std::optional<WindowPlace> readWindowPlace(const CarriedValues& values);
// As the hand-over and the window's test report name it.
const char* windowModeName(WindowMode mode);
void writeWindowPlace(const WindowPlace& place, CarriedValues& values);

}  // namespace console
