// Test-only ways into the window, switched on by environment variables: a script of keys
// and window events replayed through SDL's event queue as if a person typed them
// (WINDOW_TEST_KEYS), the picture read back from the renderer at the end as a PNG file
// (WINDOW_TEST_PICTURE), a short report of what the window did (WINDOW_TEST_REPORT), and how
// long the window's flash for a beep that cannot sound lasts (WINDOW_TEST_FLASH_MS), so that a
// screenshot taken from outside can catch it.
#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/key.h"
#include "frontends/window/window_place.h"
#include "session/carried_values.h"

namespace console {

namespace rehearsal {
struct CloseWindow {};  // <Close>: the window's close button
struct Quit {};         // <Quit>: what SDL makes of Ctrl+C in the terminal
struct AltEnter {};     // <Alt+Enter>
struct Resize {         // <Size=800x600>
    int16_t width, height;
};
struct Move {  // <Place=100,50>
    int16_t x, y;
};
}  // namespace rehearsal

using RehearsalStep = std::variant<Key, rehearsal::CloseWindow, rehearsal::Quit, rehearsal::AltEnter,
                                   rehearsal::Resize, rehearsal::Move>;

// A key script with the extra steps above; throws KeyScriptError naming a bad step.
std::vector<RehearsalStep> parseRehearsalScript(const std::string& script);
std::string rehearsalScriptOf(const std::vector<RehearsalStep>& steps);

// What the window did, for the report.
struct WindowReport {
    WindowPlace place;
    int16_t outputWidth = 0;
    int16_t outputHeight = 0;
    int beeps = 0;
    int pictures = 0;  // frames drawn because the picture or the window changed
    int flashes = 0;   // beeps shown because they could not sound
    Uint32 longestKeyToPictureMilliseconds = 0;
    std::string title;
};

class WindowRehearsal {
public:
    // Nothing when no variable is set. A chained program takes the rest of the script from
    // the hand-over rather than from its inherited environment.
    static std::optional<WindowRehearsal> fromEnvironment(const CarriedValues& carried);

    bool scripted() const { return script_.has_value(); }
    // The flash's length asked for, if any.
    std::optional<Uint32> flashMilliseconds() const { return flashMilliseconds_; }
    // Pushes the events of the next step; false when the script has run out.
    bool pushNextStep(SDL_Window* window);
    // Carries the rest of the script on.
    void write(CarriedValues& values) const;

    // Writes the picture and the report; returns what could not be written, or nothing.
    std::string writeAtEnd(SDL_Renderer* renderer, const WindowReport& report) const;

private:
    std::optional<std::vector<RehearsalStep>> script_;
    std::size_t next_ = 0;
    std::optional<std::string> picturePath_;
    std::optional<std::string> reportPath_;
    std::optional<Uint32> flashMilliseconds_;
};

}  // namespace console
