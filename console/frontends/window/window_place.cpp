#include "frontends/window/window_place.h"

#include <charconv>

#include "core/printable_text.h"
#include "session/handover.h"

namespace console {

namespace {

const char* const placeNames[] = {"window-x", "window-y", "window-width", "window-height", "window-mode"};

int16_t numberIn(const CarriedValues& values, const std::string& name, int lowest, int highest) {
    const auto found = values.find(name);
    if (found == values.end()) throw HandoverError("hand-over: " + name + " is missing");
    const std::string& text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < lowest ||
        value > highest)
        throw HandoverError("hand-over: " + name + " '" + printableText(text) + "' is not a number from " +
                            std::to_string(lowest) + " to " + std::to_string(highest));
    return int16_t(value);
}

WindowMode modeIn(const CarriedValues& values) {
    const auto found = values.find("window-mode");
    if (found == values.end()) throw HandoverError("hand-over: window-mode is missing");
    if (found->second == "windowed") return WindowMode::Windowed;
    if (found->second == "maximised") return WindowMode::Maximised;
    if (found->second == "full-screen") return WindowMode::FullScreen;
    throw HandoverError("hand-over: window-mode '" + printableText(found->second) +
                        "' is none of windowed, maximised and full-screen");
}

}  // namespace

const char* windowModeName(WindowMode mode) {
    switch (mode) {
        case WindowMode::Maximised:
            return "maximised";
        case WindowMode::FullScreen:
            return "full-screen";
        default:
            return "windowed";
    }
}

std::optional<WindowPlace> readWindowPlace(const CarriedValues& values) {
    bool anyCarried = false;
    for (const char* name : placeNames) anyCarried = anyCarried || values.count(name) != 0;
    if (!anyCarried) return std::nullopt;
    // A place is carried whole or not at all, so any part of it missing is a broken hand-over.
    WindowPlace place;
    place.x = numberIn(values, "window-x", INT16_MIN, INT16_MAX);
    place.y = numberIn(values, "window-y", INT16_MIN, INT16_MAX);
    place.width = numberIn(values, "window-width", 1, largestWindowSide);
    place.height = numberIn(values, "window-height", 1, largestWindowSide);
    place.mode = modeIn(values);
    return place;
}

void writeWindowPlace(const WindowPlace& place, CarriedValues& values) {
    values["window-x"] = std::to_string(place.x);
    values["window-y"] = std::to_string(place.y);
    values["window-width"] = std::to_string(place.width);
    values["window-height"] = std::to_string(place.height);
    values["window-mode"] = windowModeName(place.mode);
}

}  // namespace console
