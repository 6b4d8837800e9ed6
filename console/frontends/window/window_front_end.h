// A front end in a window of its own: the screen at a 4:3 shape, keys from
// the keyboard, the beep through the sound device or, without one, a flash of the surround.
#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <deque>
#include <memory>
#include <optional>

#include "core/shown_pixels.h"
#include "frontends/window/window_beeper.h"
#include "frontends/window/window_frame.h"
#include "frontends/window/window_module.h"
#include "frontends/window/window_place.h"
#include "frontends/window/window_rehearsal.h"
#include "frontends/window/window_signals.h"
#include "frontends/window/window_x11_watch.h"
#include "session/deferred_failures.h"
#include "session/front_end.h"

namespace console {

class WindowFrontEnd : public FrontEnd {
public:
    // Opens the window at a carried place, or at a default size centred on the display.
    // Throws WindowError when no window can be opened.
    WindowFrontEnd(std::optional<WindowPlace> place, std::optional<WindowRehearsal> rehearsal,
                   PixelScaling scaling = PixelScaling::Even, DeferredFailures failures = {});
    ~WindowFrontEnd() override;
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    void present(const Screen& screen) override;
    std::optional<Key> waitForKey() override;
    void discardTypeAhead() override;
    void beep() override;
    void prepareHandover(const std::string& nextProgram, Handover& handover) override;
    std::string finish(const Screen& screen, EndReason reason) override;
    bool failedAlongTheWay() override { return !failures_.lines().empty(); }

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void toggleFullScreen();
    // Saves a picture of the screen and says at once how that went, in the title and on
    // standard error; one that failed is said again at the end.
    void takeScreenshot();
    void flash();
    // Ends the flash once its time is up.
    void endFlashIfDone();
    bool fullScreen() const;
    bool maximised() const;
    // Notes where the window is while it is not full screen, to go back there and to hand on.
    void keepWindowedPlace();
    WindowPlace currentPlace() const;
    // Waits for the next event, no longer than a beep still sounds or the flash still shows.
    void waitForEvent();
    // Builds the frame for the window's present size from the picture and shows it; where
    // only an area of the picture changed, composes only the part of the frame it reaches.
    void drawPicture(std::optional<PixelRect> pictureArea = std::nullopt);
    // Fills the frame texture from the picture; returns the part of it filled, nothing when
    // the window has no room to show it.
    std::optional<PixelRect> buildFrame(std::optional<PixelRect> pictureArea = std::nullopt);
    // Shows the frame built last, again after the window was uncovered, or a part just built.
    void showFrame(std::optional<PixelRect> area = std::nullopt);
    // Shows the window the first time, with the frame just built in it.
    void showWindow();
    void closeWindow();

    BrokenPipesIgnored brokenPipesIgnored_;  // first, so that it is there before SDL and after it
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    int16_t frameWidth_ = 0;
    int16_t frameHeight_ = 0;

    // The picture as last shown, kept up to date by the screen's changes, and whether it may
    // be shown as it is.
    ShownPixels shown_;
    PixelScaling scaling_ = PixelScaling::Even;
    Rgb surround_{0, 0, 0};
    bool pictureShown_ = false;
    // The frame texture is to be composed whole at its next build.
    bool frameOutOfDate_ = true;

    struct TypedKey {
        Key key;
        Uint32 typedAt;  // SDL's milliseconds
    };
    std::deque<TypedKey> typed_;
    bool dropText_ = false;  // the next text input belongs to a key typed instead
    bool closeRequested_ = false;
    WindowPlace windowedPlace_;  // where the window was when it last was neither full screen nor maximised
    bool windowShown_ = false;
    WindowBeeper beeper_;
    Uint32 flashMilliseconds_ = 0;
    std::optional<Uint64> flashEndsAt_;  // SDL's milliseconds, while the surround flashes
    DeferredFailures failures_;          // pictures that could not be saved, here or before in the chain
    WindowX11Watch x11Watch_;

    std::optional<WindowRehearsal> rehearsal_;
    WindowReport report_;
    std::optional<Uint32> keyArrivedAt_;  // when the key last handed out was typed
};

}  // namespace console
