#include "frontends/browser/browser_front_end.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/animation_timeline.h"
#include "core/beep_tone.h"
#include "core/key_script.h"
#include "core/screen_pixels.h"
#include "frontends/browser/browser_keys.h"
#include "frontends/browser/browser_page.h"
#include "session/start_failures.h"

namespace console {

namespace {

// The keys of the page's script not yet typed.
const char* const pageKeysSetting = "page-keys";

std::string takeText(char* text) {
    if (text == nullptr) return {};
    std::string copy(text);
    std::free(text);
    return copy;
}

}  // namespace

BrowserSettings BrowserSettings::fromPage() {
    // Named as a failure names them: the kinds of browser_page_start_keys.
    static const char* const sources[] = {"the address's ?keys=", "the recording opened", "the session kept"};
    int source = 0;
    const std::string script = takeText(browser_page_start_keys(&source));
    BrowserSettings settings;
    settings.keys = keysOfPage(script, sources[std::clamp(source, 0, 2)]);
    return settings;
}

BrowserSettings BrowserSettings::read(const CarriedValues& values) {
    BrowserSettings settings;
    if (const auto keys = carriedText(values, pageKeysSetting)) settings.keys = parseKeyScript(*keys);
    return settings;
}

void BrowserSettings::write(CarriedValues& values) const {
    carryFrontEndName(values, "browser");
    if (!keys.empty()) values[pageKeysSetting] = keyScriptOf(keys);
}

BrowserFrontEnd::BrowserFrontEnd(BrowserSettings settings)
    : scripted_(settings.keys.begin(), settings.keys.end()),
      scriptLength_(int(settings.keys.size())),
      animation_({[](const std::string& change) { browser_page_animation_frame(change.c_str()); },
                  [](int milliseconds) { browser_page_animation_time(milliseconds); }}) {
    browser_page_start();
}

void BrowserFrontEnd::present(const Screen& screen) {
    render(screen);
    // While a script plays, the page shows its screens only when it breathes.
    if (scripted_.empty() || !painted_) show();
    // The first screen is shown before anything else is done, such as reading it for the
    // transcript.
    if (!painted_) {
        painted_ = true;
        browser_page_let_paint();
    }
}

void BrowserFrontEnd::render(const Screen& screen) {
    static_assert(sizeof(ScreenPixels) == std::size_t(pixelCount) * 3, "the page reads three bytes a pixel");
    // Only what changed is drawn and compared; the first screen is whole.
    const PixelRect area = shown_.update(screen);
    animation_.show(shown_.pixels(), pictureAreaOf(area));
    // Around the screen as the terminal and the window show it.
    const Rgb& border = paletteColour(surroundColourOf(screen));
    const std::uint32_t borderRgb =
        std::uint32_t(border.red) << 16 | std::uint32_t(border.green) << 8 | border.blue;
    if (area.empty() && borderRgb == borderRgb_ && !canvasBehind_) return;
    unshown_ = joined(unshown_, area);
    borderRgb_ = borderRgb;
    canvasBehind_ = true;
}

void BrowserFrontEnd::show() {
    if (!canvasBehind_) return;
    canvasBehind_ = false;
    browser_page_present(reinterpret_cast<const std::uint8_t*>(shown_.pixels().data()), borderRgb_,
                         unshown_.left, unshown_.top, unshown_.width(), unshown_.height());
    unshown_ = {};
}

std::optional<Key> BrowserFrontEnd::waitForKey() {
    // In the animation a key of the script stands for the key delay, a pause for its length
    // and a person's key for the time taken, as --animation has them. A pause holds nothing
    // here, where the page's script plays at once to the moment its link stands for.
    const bool scripted = !scripted_.empty();
    const double asked = emscripten_get_now();
    // A long script is played in slices, between which the page shows the screen, says how
    // far the script is and answers the person.
    if (scripted && asked - breathed_ >= sliceMilliseconds) {
        show();
        browser_page_breathe(scriptLength_ - int(scripted_.size()), scriptLength_);
        breathed_ = emscripten_get_now();
    }
    const Key key = nextKey();
    const double waited = emscripten_get_now() - asked;
    const int scriptedMilliseconds = key.isPause() ? key.pauseMilliseconds() : defaultKeyDelayMilliseconds;
    // The page keeps the session's keys with the time each screen stood, for a link to this
    // moment, its recording and a reload; a session played again after a reload keeps its
    // times.
    const int stood = browser_page_key_taken(
        keyName(key).c_str(),
        scripted ? scriptedMilliseconds : int(std::clamp(waited, 0.0, double(longestFrameMilliseconds))));
    animation_.stood(stood);
    return key;
}

Key BrowserFrontEnd::nextKey() {
    if (!scripted_.empty()) {
        const Key key = scripted_.front();
        scripted_.pop_front();
        return key;
    }
    if (!offerShown_ || offered_ != shownOffer_) {
        browser_page_offer_keys(offered_.c_str());
        shownOffer_ = offered_;
        offerShown_ = true;
    }
    // Keys the programs never see (Shift alone, a dead key) are passed over, and the
    // picture key is the person's, never the program's.
    for (;;) {
        browser_page_next_key(keyName_.data(), int(keyName_.size()));
        const auto key = keyOfDomKey(keyName_.data());
        if (key && *key == keys::functionKey(12)) {
            savePicture();
            continue;
        }
        if (key) return *key;
    }
}

void BrowserFrontEnd::offerKeys(std::span<const Key> keys) {
    offered_.clear();
    for (const Key key : keys) {
        if (!offered_.empty()) offered_ += ' ';
        offered_ += keyName(key);
    }
}

LineSink BrowserFrontEnd::readerLineSink() {
    return [](const std::string& line) { browser_page_reader_line(line.c_str()); };
}

void BrowserFrontEnd::savePicture() {
    browser_page_save_picture(reinterpret_cast<const std::uint8_t*>(shown_.pixels().data()),
                              int(sizeof(ScreenPixels)));
}

void BrowserFrontEnd::discardTypeAhead() { browser_page_discard_keys(); }

void BrowserFrontEnd::beep() {
    // The next key of a script comes at once and would cut the beep short.
    if (!scripted_.empty()) return;
    browser_page_beep(beepHertz, beepMilliseconds);
}

void BrowserFrontEnd::prepareHandover(const std::string&, Handover& handover) {
    BrowserSettings rest;
    rest.keys.assign(scripted_.begin(), scripted_.end());
    rest.write(handover.carried);
}

std::string BrowserFrontEnd::finish(const Screen& screen, EndReason reason) {
    render(screen);
    show();
    browser_page_finish(int(reason));
    return {};
}

}  // namespace console
