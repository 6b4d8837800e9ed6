// The front end of a web page: the screen on a canvas, the page's keys, the beep through
// Web Audio. A key script given to the page is typed first, as the program asks.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/animation_changes.h"
#include "core/screen_pixels.h"
#include "core/shown_pixels.h"
#include "session/carried_values.h"
#include "session/front_end.h"

namespace console {

struct BrowserSettings {
    std::vector<Key> keys;

    // From the page's address (its `keys` parameter). Throws KeyScriptError for bad keys.
    static BrowserSettings fromPage();
    // As carried in a hand-over. Throws KeyScriptError for bad keys.
    static BrowserSettings read(const CarriedValues& values);
    void write(CarriedValues& values) const;
};

class BrowserFrontEnd : public FrontEnd {
public:
    explicit BrowserFrontEnd(BrowserSettings settings);

    void present(const Screen& screen) override;
    std::optional<Key> waitForKey() override;
    // The page shows them as keys to tap.
    void offerKeys(std::span<const Key> keys) override;
    // The page's live region and its transcript panel.
    LineSink readerLineSink() override;
    void discardTypeAhead() override;
    void beep() override;
    void prepareHandover(const std::string& nextProgram, Handover& handover) override;
    std::string finish(const Screen& screen, EndReason reason) override;

private:
    // The next key of the script, or else of the page.
    Key nextKey();
    // Hands the picture last shown to the page as a PNG file to download.
    void savePicture();

    // Makes the screen's pixels, if it has changed since they were made, and tells the
    // animation.
    void render(const Screen& screen);
    // Draws the pixels made last on the page's canvas, if they are not there yet.
    void show();

    // How long a slice of a script plays before the page breathes.
    static constexpr double sliceMilliseconds = 40;

    std::deque<Key> scripted_;
    int scriptLength_ = 0;
    double breathed_ = 0;
    // The screen as the canvas is to show it, brought up to date by each present's change.
    ShownPixels shown_;
    // What the canvas has yet to take of it, and the colour around it.
    PixelRect unshown_;
    std::uint32_t borderRgb_ = 0;
    bool canvasBehind_ = false;
    bool painted_ = false;
    // The session's animation, which the page keeps and saves.
    AnimationChanges animation_;
    // The names of the keys offered, as key scripts write them, and those the page shows.
    std::string offered_;
    std::string shownOffer_;
    bool offerShown_ = false;
    // The page writes the key's name here while the program sleeps, so it is not on the stack.
    std::array<char, 64> keyName_{};
};

}  // namespace console
