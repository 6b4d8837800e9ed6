#include "frontends/window/window_front_end.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/printable_text.h"
#include "frontends/window/window_keys.h"
#include "frontends/window/window_x11_picture.h"
#include "png/screenshot.h"
#include "session/output_file.h"

namespace console {

namespace {

static_assert(sizeof(Rgb) == 3, "pictures are compared byte by byte");

constexpr int16_t smallestWindowWidth = 320;
constexpr int16_t smallestWindowHeight = 240;

// Long enough to be seen, short enough never to hold up a student typing on.
constexpr Uint32 flashMillisecondsByDefault = 150;

std::string sdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != 0;
}

WindowPlace defaultPlace() {
    SDL_Rect usable{};
    // Without the display's size, a small laptop's screen is the one to fit.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        usable = {0, 0, 1366, 728};
    const WindowSize size = defaultWindowSize(int16_t(std::min(usable.w, int(INT16_MAX))),
                                              int16_t(std::min(usable.h, int(INT16_MAX))));
    return {int16_t(usable.x + (usable.w - size.width) / 2), int16_t(usable.y + (usable.h - size.height) / 2),
            std::max(size.width, smallestWindowWidth), std::max(size.height, smallestWindowHeight),
            WindowMode::Windowed};
}

// A chained program opens its window just as the last one has closed. A bare X server, with no
// other client such as a window manager, resets when its last client leaves and drops a
// connection made meanwhile; the display answered a moment ago, so it is asked again a while.
bool startVideo(bool chained) {
    constexpr int attempts = 100;
    constexpr Uint32 pauseMilliseconds = 20;
    for (int attempt = 1;; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        if (!chained || attempt == attempts) return false;
        SDL_Delay(pauseMilliseconds);
    }
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(std::optional<WindowPlace> place, std::optional<WindowRehearsal> rehearsal,
                               PixelScaling scaling, DeferredFailures failures)
    : scaling_(scaling), failures_(std::move(failures)), rehearsal_(std::move(rehearsal)) {
    flashMilliseconds_ = rehearsal_ ? rehearsal_->flashMilliseconds().value_or(flashMillisecondsByDefault)
                                    : flashMillisecondsByDefault;
    SDL_SetMainReady();
    // Full screen stays when another window takes the focus, and the desktop keeps its effects.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The frames go straight to the window's own framebuffer, without OpenGL behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Where no Wayland display is named, X alone is tried: after an X display that does not
    // answer, a try at Wayland could only fail, and its library would say so on standard error.
    const bool xAlone = !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER");
    const EndingSignalsHeld heldUntilTaken;
    if (xAlone) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    x11Watch_.start();
    if (!startVideo(place.has_value())) {
        if (!xAlone) throw WindowError(sdlError("cannot open a window"));
        const char* display = std::getenv("DISPLAY");
        throw WindowError("cannot open a window: " +
                          (isSet("DISPLAY") ? "no X display answers at " + printableText(display)
                                            : std::string("DISPLAY is not set")));
    }
    // Where no display answers, SDL falls back to drivers that show nothing; only a test asks
    // for those by name.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !isSet("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw WindowError("cannot open a window: no display to open it on");
    }

    windowedPlace_ = place ? *place : defaultPlace();
    // Hidden until its first picture is drawn, so that it never shows black before it.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (windowedPlace_.mode == WindowMode::FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (windowedPlace_.mode == WindowMode::Maximised) flags |= SDL_WINDOW_MAXIMIZED;
    window_ = SDL_CreateWindow(program_invocation_short_name, windowedPlace_.x, windowedPlace_.y,
                               windowedPlace_.width, windowedPlace_.height, flags);
    if (window_ == nullptr) {
        const std::string failure = sdlError("cannot open a window");
        SDL_Quit();
        throw WindowError(failure);
    }
    report_.title = program_invocation_short_name;
    x11Watch_.watch(window_);
    SDL_SetWindowMinimumSize(window_, smallestWindowWidth, smallestWindowHeight);
    if (windowedPlace_.mode == WindowMode::FullScreen) SDL_ShowCursor(SDL_DISABLE);

    // Every frame is built in memory and copied one to one, so a graphics card adds nothing;
    // and software drawing follows a resized or full-screen window on every driver, where
    // some OpenGL drivers keep drawing at the old size.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        const std::string failure = sdlError("cannot draw in the window");
        closeWindow();
        throw WindowError(failure);
    }
    SDL_StartTextInput();
    takeHangUp();
}

WindowFrontEnd::~WindowFrontEnd() { closeWindow(); }

void WindowFrontEnd::present(const Screen& screen) {
    if (window_ == nullptr) {
        shown_.keepChange(screen);
        return;
    }
    const PixelRect area = shown_.update(screen);
    const Rgb surround = surroundColour(screen);
    const bool sameSurround = std::memcmp(&surround, &surround_, sizeof surround) == 0;
    const bool unchanged = pictureShown_ && sameSurround && area.empty();
    // Only a key that changes the picture counts for the time from key press to picture.
    const auto keyTypedAt = keyArrivedAt_;
    keyArrivedAt_.reset();
    if (unchanged) return;
    surround_ = surround;
    if (sameSurround && pictureShown_) {
        drawPicture(area);
    } else {
        drawPicture();
    }
    if (keyTypedAt)
        report_.longestKeyToPictureMilliseconds =
            std::max(report_.longestKeyToPictureMilliseconds, SDL_GetTicks() - *keyTypedAt);
}

std::optional<Key> WindowFrontEnd::waitForKey() {
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        beeper_.releaseIfDone();
        endFlashIfDone();
        if (x11Watch_.gone())
            throw ProgramEnd{interruptedStatus, EndReason::Interrupted,
                             "the window was destroyed by another program"};
        if (closeRequested_) throw ProgramEnd{interruptedStatus, EndReason::Interrupted, {}};
        if (!typed_.empty()) {
            const TypedKey typed = typed_.front();
            typed_.pop_front();
            keyArrivedAt_ = typed.typedAt;
            return typed.key;
        }
        if (rehearsal_ && rehearsal_->scripted()) {
            if (!rehearsal_->pushNextStep(window_)) return std::nullopt;
            continue;
        }
        waitForEvent();
    }
}

void WindowFrontEnd::waitForEvent() {
    SDL_Event event;
    // While a beep sounds the wait has a deadline, so that the sound device is let go after it;
    // while the surround flashes, so that the flash ends.
    std::optional<Uint32> deadline = beeper_.millisecondsStillSounding();
    if (flashEndsAt_) {
        const Uint64 now = SDL_GetTicks64();
        const Uint32 showing = *flashEndsAt_ > now ? Uint32(*flashEndsAt_ - now) : 0;
        deadline = std::min(deadline.value_or(showing), showing);
    }
    if (deadline) {
        if (SDL_WaitEventTimeout(&event, int(*deadline) + 1)) handle(event);
        return;
    }
    if (SDL_WaitEvent(&event) == 0)
        throw ProgramEnd{1, EndReason::Failed, sdlError("the window's events cannot be read")};
    handle(event);
}

void WindowFrontEnd::discardTypeAhead() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    typed_.clear();
}

void WindowFrontEnd::beep() {
    ++report_.beeps;
    if (!beeper_.beep()) flash();
}

void WindowFrontEnd::flash() {
    ++report_.flashes;
    flashEndsAt_ = SDL_GetTicks64() + flashMilliseconds_;
    if (pictureShown_) drawPicture();
}

void WindowFrontEnd::endFlashIfDone() {
    if (!flashEndsAt_ || SDL_GetTicks64() < *flashEndsAt_) return;
    flashEndsAt_.reset();
    if (pictureShown_) drawPicture();
}

void WindowFrontEnd::takeScreenshot() {
    const Screenshot picture = console::takeScreenshot(shown_.pixels(), program_invocation_short_name);
    if (!picture.saved) failures_.add(picture.line);
    const std::string note = std::string(program_invocation_short_name) + ": " + picture.line;
    if (window_ != nullptr) SDL_SetWindowTitle(window_, note.c_str());
    report_.title = note;
    // Standard error is not the window's, so it is told there at once too.
    std::fprintf(stderr, "%s\n", note.c_str());
}

void WindowFrontEnd::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_SYSWMEVENT:
            x11Watch_.note(event.syswm.msg);
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN: {
            const KeyPress press = fromSdl(event.key);
            // Its text, if any, comes next.
            dropText_ = press.meaning == KeyPressMeaning::KeyInsteadOfText;
            // The screenshot key is the person's, never the program's.
            if (press.meaning == KeyPressMeaning::Key && press.key == screenshotKey) {
                if (pictureShown_) takeScreenshot();
                break;
            }
            if (press.meaning == KeyPressMeaning::Key || press.meaning == KeyPressMeaning::KeyInsteadOfText)
                typed_.push_back({press.key, event.key.timestamp});
            if (press.meaning == KeyPressMeaning::ToggleFullScreen) toggleFullScreen();
            break;
        }
        case SDL_TEXTINPUT:
            if (std::exchange(dropText_, false)) break;
            for (const Key key : fromSdlText(event.text.text)) typed_.push_back({key, event.text.timestamp});
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The frame texture may be lost with the device; it is made anew.
            if (frame_ != nullptr) SDL_DestroyTexture(frame_);
            frame_ = nullptr;
            if (pictureShown_) drawPicture();
            break;
        default:
            break;
    }
}

void WindowFrontEnd::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            keepWindowedPlace();
            if (pictureShown_) drawPicture();
            break;
        case SDL_WINDOWEVENT_MOVED:
            keepWindowedPlace();
            break;

        case SDL_WINDOWEVENT_EXPOSED:
            if (frame_ != nullptr) showFrame();
            break;
        default:
            break;
    }
}

void WindowFrontEnd::toggleFullScreen() {
    const bool leaving = fullScreen();
    keepWindowedPlace();
    SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The mouse pointer has nothing to point at in full screen.
    SDL_ShowCursor(leaving ? SDL_ENABLE : SDL_DISABLE);
}

bool WindowFrontEnd::fullScreen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool WindowFrontEnd::maximised() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
}

void WindowFrontEnd::keepWindowedPlace() {
    if (window_ != nullptr && !fullScreen() && !maximised()) windowedPlace_ = currentPlace();
}

WindowPlace WindowFrontEnd::currentPlace() const {
    // In full screen or maximised the place to come back to is the one the window had before.
    if (window_ == nullptr || fullScreen() || maximised()) {
        WindowPlace place = windowedPlace_;
        if (window_ != nullptr) place.mode = fullScreen() ? WindowMode::FullScreen : WindowMode::Maximised;
        return place;
    }
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &width, &height);
    // The next window is placed by its frame, as window managers do, so the frame's corner
    // is kept; otherwise every chaining would move the window down by its title bar.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) != 0) top = left = 0;
    return {int16_t(std::clamp(x - left, int(INT16_MIN), int(INT16_MAX))),
            int16_t(std::clamp(y - top, int(INT16_MIN), int(INT16_MAX))),
            int16_t(std::clamp(width, 1, int(largestWindowSide))),
            int16_t(std::clamp(height, 1, int(largestWindowSide))), WindowMode::Windowed};
}

std::optional<PixelRect> WindowFrontEnd::buildFrame(std::optional<PixelRect> pictureArea) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
        frameOutOfDate_ = true;
        return std::nullopt;
    }
    width = std::min(width, int(INT16_MAX));
    height = std::min(height, int(INT16_MAX));
    if (frame_ == nullptr || width != frameWidth_ || height != frameHeight_) {
        if (frame_ != nullptr) SDL_DestroyTexture(frame_);
        frameOutOfDate_ = true;
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width,
                                   height);
        if (frame_ == nullptr) return std::nullopt;
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        frameWidth_ = int16_t(width);
        frameHeight_ = int16_t(height);
    }
    const PictureLayout layout = pictureLayout(frameWidth_, frameHeight_);
    // The frame keeps what it showed, so that a change of the picture is composed alone; a new
    // frame, a flash and a picture not composed before are composed whole.
    PixelRect area{0, 0, frameWidth_, frameHeight_};
    if (pictureArea && !frameOutOfDate_ && !flashEndsAt_) area = frameAreaOf(*pictureArea, layout, scaling_);
    if (area.empty()) return area;
    const SDL_Rect locked{area.left, area.top, area.width(), area.height()};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(frame_, &locked, &pixels, &pitch) != 0) {
        frameOutOfDate_ = true;
        return std::nullopt;
    }
    auto* frame = static_cast<std::uint32_t*>(pixels);
    const int pitchPixels = pitch / int(sizeof(std::uint32_t));
    const Rgb surround = flashEndsAt_ ? flashColour(surround_) : surround_;
    composeFrameArea(shown_.pixels(), surround, layout, area, frame, pitchPixels, scaling_);
    if (flashEndsAt_) paintFlashEdge(surround, frameWidth_, frameHeight_, frame, pitchPixels);
    SDL_UnlockTexture(frame_);
    // After a flash the frame is composed whole again.
    frameOutOfDate_ = flashEndsAt_.has_value();
    return area;
}

void WindowFrontEnd::drawPicture(std::optional<PixelRect> pictureArea) {
    pictureShown_ = true;
    const std::optional<PixelRect> built = buildFrame(pictureArea);
    if (!built) return;
    // The software renderer draws into the window's own pixels, which keep the rest of the
    // frame: only what was built is copied to them.
    if (built->empty()) return;
    showFrame(*built);
    ++report_.pictures;
}

void WindowFrontEnd::showFrame(std::optional<PixelRect> area) {
    if (area) {
        const SDL_Rect rect{area->left, area->top, area->width(), area->height()};
        SDL_RenderCopy(renderer_, frame_, &rect, &rect);
    } else {
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    if (!windowShown_) showWindow();
    SDL_RenderPresent(renderer_);
}

void WindowFrontEnd::showWindow() {
    windowShown_ = true;
    // The first picture, read back before it reaches the window, which does not keep it yet.
    std::vector<std::uint32_t> pixels(std::size_t(frameWidth_) * std::size_t(frameHeight_));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             frameWidth_ * int(sizeof(std::uint32_t))) != 0)
        pixels.clear();
    showWithPicture(window_, pixels, frameWidth_, frameHeight_);
}

void WindowFrontEnd::prepareHandover(const std::string&, Handover& handover) {
    carryFrontEndName(handover.carried, "window");
    writeWindowPlace(currentPlace(), handover.carried);
    writePixelScaling(scaling_, handover.carried);
    if (rehearsal_) rehearsal_->write(handover.carried);
    failures_.write(handover.carried);
    // The next program opens its own window at once; this one must not linger beside it.
    closeWindow();
}

std::string WindowFrontEnd::finish(const Screen& screen, EndReason) {
    std::string failure;
    // The screen at the end is the screen itself, not a flash that happens to show.
    flashEndsAt_.reset();
    if (rehearsal_) {
        report_.place = currentPlace();
        if (window_ != nullptr) {
            // The screen as it stands at the end, drawn and read back as the person would see it.
            shown_.update(screen);
            surround_ = surroundColour(screen);
            frameOutOfDate_ = true;
            const bool built = buildFrame().has_value();
            report_.outputWidth = frameWidth_;
            report_.outputHeight = frameHeight_;
            if (built) SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
            failure = rehearsal_->writeAtEnd(built ? renderer_ : nullptr, report_);
        } else {
            failure = rehearsal_->writeAtEnd(nullptr, report_);
        }
    }
    closeWindow();
    // The pictures that could not be saved were told on standard error as they failed; they
    // only make the status now.
    return failure;
}

void WindowFrontEnd::closeWindow() {
    if (window_ == nullptr) return;
    windowedPlace_ = currentPlace();
    holdEndingSignalsAndGiveHangUpBack();
    beeper_.release();
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    // Just before, so that nothing in between takes from SDL's queue what the watch puts there.
    x11Watch_.closing();
    SDL_DestroyWindow(window_);
    frame_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
    x11Watch_.stop();
    brokenPipesIgnored_.putBack();
}

FrontEnd* tarvelinMakeWindowFrontEnd(const WindowModuleSettings& settings) {
    const CarriedValues& carried = settings.carried;
    auto place = readWindowPlace(carried);
    auto rehearsal = WindowRehearsal::fromEnvironment(carried);
    const auto& scaling = settings.scaling;
    const PixelScaling chosen = scaling ? (*scaling == "nearest" ? PixelScaling::Nearest : PixelScaling::Even)
                                        : readPixelScaling(carried);
    return new WindowFrontEnd(place, std::move(rehearsal), chosen, DeferredFailures::read(carried));
}

}  // namespace console
